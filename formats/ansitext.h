#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the program (the settings file, the help file) are Shift-JIS (CP932), as the
// Windows program that started them wrote them. A file edited in a Linux editor is UTF-8, so
// reading takes bytes that are valid UTF-8 (with or without a byte-order mark) as UTF-8 and
// anything else as CP932.
QString DecodeTextFile(const QByteArray &bytes);

// CP932 bytes of text; a character CP932 cannot represent is written as "?".
QByteArray EncodeAnsi(const QString &text);

// The lines of a text: CR LF or a lone CR ends a line and is not part of it; a lone LF stays
// inside its line. A last line without a terminator is a line; an empty text has no lines.
QStringList SplitLines(const QString &text);
