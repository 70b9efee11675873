#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

// The help window's text box. The help text ends every line with CR LF, and the heading scan
// and search count positions in it with CR LF as two characters; QPlainTextEdit keeps a line
// break as one paragraph separator instead. The box therefore keeps the help text as it was
// given and translates every position between the two, so that a position names the same
// character for searching and for selecting.
class HelpTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit HelpTextBox(QWidget *parent = nullptr);

    void setHelpText(const QString &text);
    const QString &helpText() const { return text_; }

    // Selects length characters from start (counted from 0); a length that is not positive
    // leaves an empty selection at start. The box scrolls just far enough to show the
    // insertion point at the end of the selection.
    void select(qsizetype start, qsizetype length);
    qsizetype selectionStart() const;
    qsizetype selectionLength() const;
    // The selected characters of the help text, a line end within them as CR LF.
    QString selectedText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void turnPage(QTextCursor::MoveOperation direction, QTextCursor::MoveMode mode);
    int fullyVisibleLines() const;
    int toDocument(qsizetype position) const;
    qsizetype fromDocument(int position) const;

    QString text_;
    // The positions in text_ of every CR that starts a CR LF pair, in increasing order.
    QList<qsizetype> pairs_;
};
