#include "inputaccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

// QLineEdit::cursorRect is protected; reached through a member pointer of a class that makes it
// visible, on the line edit itself.
struct CursorRectOf : QLineEdit
{
    using QLineEdit::cursorRect;
};

// What Qt's own interface of a line edit tells, on QLineEdit's public API, but for the two
// answers below that Qt 6.4 gets wrong.
class InputAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit InputAccessible(QLineEdit *input) : QAccessibleWidget(input, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value && shown())
            return input()->text();
        return QAccessibleWidget::text(which);
    }

    void setText(QAccessible::Text which, const QString &text) override
    {
        if (which == QAccessible::Value)
            input()->setText(text);
        else
            QAccessibleWidget::setText(which, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = input()->isReadOnly();
        state.editable = !input()->isReadOnly();
        state.passwordEdit = !shown();
        state.selectable = true;
        state.selected = input()->hasSelectedText();
        state.hasPopup = input()->contextMenuPolicy() != Qt::NoContextMenu &&
                         input()->contextMenuPolicy() != Qt::PreventContextMenu;
        return state;
    }

    // No attributes, in one run from the first character to the last.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        const bool inside = offset >= 0 && offset <= count;
        *startOffset = inside ? 0 : offset;
        *endOffset = inside ? count : offset;
        return QString();
    }

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !input()->hasSelectedText())
            return;
        *startOffset = input()->selectionStart();
        *endOffset = input()->selectionEnd();
    }
    int selectionCount() const override { return input()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            input()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            input()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return input()->cursorPosition(); }
    void setCursorPosition(int position) override { input()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || !shown())
            return QString();
        return input()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(input()->text().size()); }

    // A masked input tells nothing of its text, piece by piece either.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        if (!shown())
            return nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        if (!shown())
            return nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        if (!shown())
            return nothing(startOffset, endOffset);
        // Qt 6.4 looks for the end of the word or sentence at the text's end (-1 names it)
        // for ever, and the program stops answering: a screen reader asks for the word at the
        // insertion point, which after typing stands there. The last one is the one meant.
        const int count = characterCount();
        const bool item =
            type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary;
        if (item && count > 0 && (offset == -1 || offset == count))
            offset = count - 1;
        return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override
    {
        return input()->cursorPositionAt(input()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        input()->setCursorPosition(endIndex);
        input()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        input()->setText(input()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        input()->setText(input()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        input()->setText(input()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *input() const { return static_cast<QLineEdit *>(widget()); }
    bool shown() const { return input()->echoMode() == QLineEdit::Normal; }

    static QString nothing(int *startOffset, int *endOffset)
    {
        *startOffset = *endOffset = -1;
        return QString();
    }
};

// The character's box on the screen, measured from the insertion point, whose place the line
// edit knows whatever it has scrolled.
QRect InputAccessible::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return QRect();
    const QFontMetrics metrics(input()->font());
    const QString value = input()->text();
    const QRect cursor = (input()->*(&CursorRectOf::cursorRect))();
    const int x = cursor.center().x() + metrics.horizontalAdvance(value.left(offset)) -
                  metrics.horizontalAdvance(value.left(input()->cursorPosition()));
    const QRect box(x, cursor.top(), metrics.horizontalAdvance(character), cursor.height());
    return QRect(input()->mapToGlobal(box.topLeft()), box.size());
}

// Asked for every class of an object, most derived first; it answers for QLineEdit, so an input
// of a class of its own gets this interface too unless that class has one.
QAccessibleInterface *InputInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto *input = qobject_cast<QLineEdit *>(object);
    return input ? new InputAccessible(input) : nullptr;
}

} // namespace

void InstallInputAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(InputInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
