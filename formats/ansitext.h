#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the program (the settings file, the help file) are Shift-JIS (CP932), as the
// Windows program that started them wrote them. A file edited in a Linux editor is UTF-8, so
// reading takes bytes that are valid UTF-8 (with or without a byte-order mark) as UTF-8 and
// anything else as CP932.
//
// Some bytes are both valid UTF-8 and valid CP932, and reading alone cannot tell which was
// meant. Such bytes are read as UTF-8: UTF-8 Japanese text is very often valid CP932 as well
// ("あい" is), while CP932 text is valid UTF-8 only by accident, when half-width katakana fall
// into place after certain characters ("1013ﾃｽ" is C3 BD, UTF-8 for "1013ý"). The program never
// leaves such an accident to the reader: where its own CP932 bytes would read as UTF-8, it
// writes the file as UTF-8 with a byte-order mark instead (AnsiOrMarkedUtf8), which CP932 text
// never begins with. So every file the program writes reads back as its text, and every UTF-8
// file reads as UTF-8. The one file still misread is an ambiguous one from another program
// that wrote CP932, such as the old Windows program.
QString DecodeTextFile(const QByteArray &bytes);

// CP932 bytes decoded as CP932, whatever else they might also be.
QString DecodeAnsi(const QByteArray &bytes);

// Bytes of text that DecodeTextFile reads back as the text EncodeAnsi keeps of it: CP932, or,
// where those bytes would read as UTF-8, the same text as UTF-8 after a byte-order mark.
QByteArray AnsiOrMarkedUtf8(const QString &text);

// CP932 bytes of text; a character CP932 cannot represent is written as "?".
QByteArray EncodeAnsi(const QString &text);

// The lines of a text: CR LF or a lone CR ends a line and is not part of it; a lone LF stays
// inside its line. A last line without a terminator is a line; an empty text has no lines.
QStringList SplitLines(const QString &text);
