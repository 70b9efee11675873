#include "helptextbox.h"

#include "helptext.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

HelpTextBox::HelpTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read-only alone would take away the keyboard: the user still moves through the text
    // and selects in it with the keys, and Page Down moves the view and the insertion point.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
}

namespace {

// The box lays out only the paragraphs it shows, but each of them whole, so one line of the help
// text costs its whole layout at once. Wrapping at word boundaries, or anywhere in a word too
// long for a line, seeks the end of the word for every line it makes; in a stretch without any
// place to break, that search runs to the stretch's end on each line, so the stretch costs its
// length squared over the line's: a line of 1 MB without a blank held the window for about a
// minute. Wrapped anywhere, such a stretch breaks at the same places in linear time (about a
// third of a second for 1 MB), so a help text that holds one is wrapped anywhere throughout.
// Only where lines break on screen changes: positions, the selection and Page Down count the
// help text's characters and the box's own lines, and stay exact.
constexpr qsizetype LongestWordWrapped = 1000;

} // namespace

void HelpTextBox::setHelpText(const QString &text)
{
    // The old text goes first, so that changing the wrap lays out nothing.
    setPlainText(QString());
    setWordWrapMode(HoldsUnbreakableRun(text, LongestWordWrapped)
                        ? QTextOption::WrapAnywhere
                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_ = text;
    pairs_.clear();
    for (qsizetype i = text_.indexOf(u'\r'); i >= 0 && i + 1 < text_.size();
         i = text_.indexOf(u'\r', i + 1)) {
        if (text_.at(i + 1) == u'\n')
            pairs_.append(i);
    }
    setPlainText(text_);
}

void HelpTextBox::select(qsizetype start, qsizetype length)
{
    start = std::clamp<qsizetype>(start, 0, text_.size());
    const qsizetype end = length > 0 ? qMin(start + length, text_.size()) : start;
    QTextCursor cursor(document());
    cursor.setPosition(toDocument(start));
    cursor.setPosition(toDocument(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

qsizetype HelpTextBox::selectionStart() const
{
    return fromDocument(textCursor().selectionStart());
}

qsizetype HelpTextBox::selectionLength() const
{
    const QTextCursor cursor = textCursor();
    return fromDocument(cursor.selectionEnd()) - fromDocument(cursor.selectionStart());
}

QString HelpTextBox::selectedText() const
{
    return text_.mid(selectionStart(), selectionLength());
}

void HelpTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::MoveToNextPage)
        turnPage(QTextCursor::Down, QTextCursor::MoveAnchor);
    else if (event == QKeySequence::MoveToPreviousPage)
        turnPage(QTextCursor::Up, QTextCursor::MoveAnchor);
    else if (event == QKeySequence::SelectNextPage)
        turnPage(QTextCursor::Down, QTextCursor::KeepAnchor);
    else if (event == QKeySequence::SelectPreviousPage)
        turnPage(QTextCursor::Up, QTextCursor::KeepAnchor);
    else
        return QPlainTextEdit::keyPressEvent(event);
    event->accept();
}

void HelpTextBox::turnPage(QTextCursor::MoveOperation direction, QTextCursor::MoveMode mode)
{
    // A page keeps the last line in view, so that a line on the bottom line of the box stands
    // on its top line after Page Down (QPlainTextEdit would scroll it out of view). The
    // insertion point moves by as many lines as the view.
    const int lines = qMax(1, fullyVisibleLines() - 1);
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + (direction == QTextCursor::Down ? lines : -lines));
    QTextCursor cursor = textCursor();
    cursor.movePosition(direction, mode, lines);
    setTextCursor(cursor);
}

int HelpTextBox::fullyVisibleLines() const
{
    const qreal height = viewport()->height();
    const QPointF offset = contentOffset();
    int lines = 0;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QPointF blockTop = blockBoundingGeometry(block).translated(offset).topLeft();
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect().translated(blockTop);
            if (line.bottom() > height)
                return lines;
            if (line.top() >= 0)
                ++lines;
        }
    }
    return lines;
}

int HelpTextBox::toDocument(qsizetype position) const
{
    // A CR LF pair before the position is one character shorter in the document; a position
    // between CR and LF lands at the end of its line.
    const auto before = std::lower_bound(pairs_.cbegin(), pairs_.cend(), position);
    return int(position - (before - pairs_.cbegin()));
}

qsizetype HelpTextBox::fromDocument(int position) const
{
    // The pair with index k stands at pairs_[k] - k in the document.
    qsizetype low = 0;
    qsizetype high = pairs_.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (pairs_.at(middle) - middle < position)
            low = middle + 1;
        else
            high = middle;
    }
    return position + low;
}
