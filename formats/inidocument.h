#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

// The bytes of an INI file as Qt's settings library writes them ("[Section]", then "Key=Value"
// lines, values in UTF-8 with its quoting and backslash escapes), apart from any file. Every
// value is read as the text it is: "Top=3000,5" is the text 3000,5, not a list. A document
// written back keeps every line it did not change, so sections and keys that are not the
// program's own, comments included, survive a save. Each line keeps its own line end (a CR LF
// file stays CR LF), and a value set in place of an old one keeps the old one's trailing
// comment.
class IniDocument
{
public:
    // Never fails: lines that are neither a section, a key nor a comment are kept as they are.
    static IniDocument FromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    // The value of the key's last line in the section (the one that counts), if there is one.
    std::optional<QString> value(QByteArrayView section, QByteArrayView key) const;
    // Replaces the value of the key's last line, or adds a line at the end of the section (the
    // section at the end of the document when there is none yet).
    void setValue(QByteArrayView section, QByteArrayView key, const QString &value);

    // A value's text as it is written after "Key=", and the text such bytes read as. A boolean
    // the library wrote as a variant ("@Variant(\0\0\0\x1\x1)") reads as "True" or "False",
    // the texts of the program's flags; any other variant as the empty text.
    static QByteArray EscapedValue(const QString &value);
    static QString UnescapedValue(QByteArrayView raw);

private:
    struct Line
    {
        QByteArray raw;     // the whole line without its line end, continuations included
        QByteArray end;     // its line end as read; empty for the last line without one
        QByteArray section; // the section the line belongs to, or the one it opens
        QByteArray key;     // empty unless the line is "Key=Value"
        bool opensSection = false;
        bool inNamedSection = false; // false before any header and under a header never closed
    };

    std::optional<qsizetype> lastLineOf(QByteArrayView section, QByteArrayView key) const;
    qsizetype endOfSection(QByteArrayView section) const;
    QByteArray newLineEnd(QByteArrayView written, QByteArrayView raw) const;

    std::vector<Line> lines_;
    // What a new line ends with: the first line end of the document, LF when it has none.
    QByteArray lineEnd_ = QByteArrayLiteral("\n");
    bool byteOrderMark_ = false;
};
