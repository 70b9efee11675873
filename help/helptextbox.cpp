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
// text costs its whole layout at once: a line of 10 MB took seconds and hundreds of megabytes
// to show. A line longer than this is therefore cut into paragraphs of the document, after a
// blank where there is one near the cut, so that the cut looks like any other wrap.
constexpr qsizetype LongestParagraph = 4096;
constexpr qsizetype BlankSought = 512;

// Wrapping at word boundaries, or anywhere in a word too long for a line, seeks the end of the
// word for every line it makes; in a stretch without any place to break, that search runs to
// the stretch's end on each line, so the stretch costs its length squared over the line's.
// Wrapped anywhere, such a stretch breaks at the same places in linear time, so a help text
// that holds one is wrapped anywhere throughout. Only where lines break on screen changes:
// positions, the selection and Page Down count the help text's characters and the box's own
// lines, and stay exact.
constexpr qsizetype LongestWordWrapped = 1000;

// Where a line of text that has run from lineStart to at reaches the longest paragraph is cut:
// after the last blank before it, or at it, never inside a surrogate pair.
qsizetype CutBefore(const QString &text, qsizetype lineStart, qsizetype at)
{
    for (qsizetype i = at; i > at - BlankSought && i > lineStart + 1; --i) {
        if (text.at(i - 1) == u' ')
            return i;
    }
    return text.at(at).isLowSurrogate() ? at - 1 : at;
}

} // namespace

void HelpTextBox::setHelpText(const QString &text)
{
    // The old text goes first, so that changing the wrap lays out nothing.
    setPlainText(QString());
    setWordWrapMode(HoldsUnbreakableRun(text, LongestWordWrapped)
                        ? QTextOption::WrapAnywhere
                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_ = text;
    findSeparators();
    fillDocument();
}

void HelpTextBox::findSeparators()
{
    separators_.clear();
    qsizetype offset = 0, lineStart = 0;
    const qsizetype size = text_.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text_.at(i);
        if (c == u'\r' && i + 1 < size && text_.at(i + 1) == u'\n') {
            separators_.append({i + 1, i + offset, offset - 1, false});
            --offset;
            lineStart = ++i + 1;
        } else if (c == u'\n' || c == QChar::ParagraphSeparator) {
            lineStart = i + 1;
        } else if (i - lineStart >= LongestParagraph) {
            const qsizetype cut = CutBefore(text_, lineStart, i);
            separators_.append({cut, cut + offset, offset + 1, true});
            ++offset;
            lineStart = cut;
        }
    }
}

void HelpTextBox::fillDocument()
{
    // In pieces, so that the document's own copy is the only other one of the text; a piece
    // never ends between CR and LF, which would make two separators of one.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    qsizetype from = 0;
    const auto insertUpTo = [&](qsizetype to) {
        while (from < to) {
            qsizetype end = qMin(to, from + 65536);
            if (end < to && text_.at(end - 1) == u'\r')
                ++end;
            cursor.insertText(text_.sliced(from, end - from));
            from = end;
        }
    };
    for (const Separator &separator : std::as_const(separators_)) {
        if (separator.cut) {
            insertUpTo(separator.textAt);
            cursor.insertBlock();
        }
    }
    insertUpTo(text_.size());
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document()));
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
    // A position between CR and LF lands at the end of its line; one at a cut, at the start of
    // the paragraph after it.
    const auto after = std::upper_bound(
        separators_.cbegin(), separators_.cend(), position,
        [](qsizetype p, const Separator &separator) { return p < separator.textAt; });
    return int(position + (after == separators_.cbegin() ? 0 : (after - 1)->offset));
}

qsizetype HelpTextBox::fromDocument(int position) const
{
    // The end of a paragraph, just before its separator, is the end of its line or the cut.
    const auto after = std::lower_bound(
        separators_.cbegin(), separators_.cend(), qsizetype(position),
        [](const Separator &separator, qsizetype p) { return separator.documentAt < p; });
    return position - (after == separators_.cbegin() ? 0 : (after - 1)->offset);
}
