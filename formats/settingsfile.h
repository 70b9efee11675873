#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// The bytes of "wetra.dat" and what they say, apart from any file or window: three lines of
// text (pressure, psychrometer constant, hygrometer type), each followed by CR LF.

// The first three lines as read. A line missing from the file keeps its starting value: "9999"
// for the first (the mark that the defaults must be written), the empty text for the others.
struct SettingsFileLines
{
    QString first = QStringLiteral("9999");
    QString second;
    QString third;
    // Whether each line was longer than MaxSettingsLineCharacters and is cut there: its text is
    // then not the value the file holds.
    std::array<bool, 3> cut{};
};

// A line is a short number or word; this keeps a damaged file from filling the windows with
// megabytes of text. Counted in characters (UTF-16 code units). As long as a temperature input
// takes, so that whatever the constants dialog takes reads back whole.
constexpr qsizetype MaxSettingsLineCharacters = 50000;

// Takes a settings file's bytes in the pieces in which they are read, keeping of each of the
// first three lines no more than the longest length kept: a line of gigabytes costs no memory,
// and the lines after it are read all the same.
class SettingsFileReader
{
public:
    // The next bytes of the file. False once the third line has ended: nothing after it is
    // looked at.
    bool take(QByteArrayView bytes);
    // The lines as ReadSettingsFile gives them.
    SettingsFileLines lines() const;

private:
    // Four bytes are the most any character takes, in UTF-8; CP932 takes two. One more tells a
    // line that is longer.
    static constexpr qsizetype MaxLineBytes = 4 * MaxSettingsLineCharacters;

    std::array<QByteArray, 3> kept_;
    std::array<bool, 3> over_{};
    // The line being read, and whether any byte of it (its CR included) has come.
    int line_ = 0;
    bool begun_ = false;
    // The last byte was a CR, so an LF now belongs to that line end.
    bool afterCr_ = false;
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
