#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

// The help window's text box. The help text ends every line with CR LF, and the heading scan
// and search count positions in it with CR LF as two characters; QPlainTextEdit keeps a line
// break as one paragraph separator instead, and the box cuts a very long line into paragraphs
// of its own. The box therefore keeps the help text as it was given and translates every
// position between the two, so that a position names the same character for searching and for
// selecting.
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
    void findSeparators();
    void fillDocument();
    int toDocument(qsizetype position) const;
    qsizetype fromDocument(int position) const;

    QString text_;
    // Where the document and the help text part: a CR LF pair, one separator in the document,
    // or a separator the box put into a long line, which the help text does not hold.
    struct Separator
    {
        // The first position of the help text that lies after the separator: after the CR of
        // a pair (a position between CR and LF is the end of its line), at a cut.
        qsizetype textAt;
        // The separator's own position in the document.
        qsizetype documentAt;
        // Document position less help text position after it.
        qsizetype offset;
        bool cut;
    };
    // In increasing order of both positions.
    QList<Separator> separators_;
};
