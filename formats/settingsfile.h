#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The bytes of "wetra.dat" and what they say, apart from any file or window: three lines of
// text (pressure, psychrometer constant, hygrometer type), each followed by CR LF.

// The first three lines as read. A line missing from the file keeps its starting value: "9999"
// for the first (the mark that the defaults must be written), the empty text for the others.
struct SettingsFileLines
{
    QString first = QStringLiteral("9999");
    QString second;
    QString third;
};

// Reads the first three lines of a file's bytes; never fails. CR LF or a lone CR ends a line,
// a lone LF stays inside it, nothing is trimmed, and whatever follows the third line is not
// looked at. The three lines are decoded together (UTF-8 when valid, else CP932). NUL
// characters are dropped, bytes that cannot be decoded show as U+FFFD, and a line longer than
// MaxSettingsLineCharacters characters is cut there.
SettingsFileLines ReadSettingsFile(QByteArrayView bytes);

// The file's bytes for three texts, each line followed by CR LF: CP932, or UTF-8 after a
// byte-order mark where the CP932 bytes would read as UTF-8 (see DecodeTextFile).
QByteArray SettingsFileBytes(const QString &first, const QString &second, const QString &third);

// The truth rule of the hygrometer-type line: true for the word True in any letter case or for
// a number other than 0; false for everything else, the empty text included.
bool ReadsAsTrue(const QString &text);

// A settings line is a short number or word; this keeps a damaged file from filling the
// windows with megabytes of text. Counted in characters (UTF-16 code units).
constexpr qsizetype MaxSettingsLineCharacters = 4096;
