#include "settingsfile.h"

#include "ansitext.h"

#include <QLocale>
#include <cmath>

namespace {

// Backs a cut off from inside a UTF-8 sequence, so that a valid UTF-8 file stays valid once its
// long line is cut. A CP932 line loses at most its last character or two.
qsizetype CutAtCharacter(QByteArrayView line, qsizetype cut)
{
    qsizetype at = cut;
    while (at > 0 && cut - at < 3 && (uchar(line[at]) & 0xC0) == 0x80)
        --at;
    return (uchar(line[at]) & 0xC0) == 0x80 ? cut : at;
}

// Four bytes are the most any character takes, in UTF-8; CP932 takes two.
constexpr qsizetype MaxLineBytes = 4 * MaxSettingsLineCharacters;

// Cuts a line to the longest length kept, never between the halves of a surrogate pair.
void CutToLength(QString &line)
{
    if (line.size() <= MaxSettingsLineCharacters)
        return;
    qsizetype cut = MaxSettingsLineCharacters;
    if (line.at(cut - 1).isHighSurrogate() && line.at(cut).isLowSurrogate())
        --cut;
    line.truncate(cut);
}

} // namespace

SettingsFileLines ReadSettingsFile(QByteArrayView bytes)
{
    // Split on bytes before decoding: CR never occurs inside a CP932 or UTF-8 character, and
    // only the three lines read decide the encoding, not what follows them.
    QByteArray kept;
    int lines = 0;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (lines < 3 && start < size) {
        qsizetype end = bytes.indexOf('\r', start);
        if (end < 0)
            end = size;
        QByteArrayView line = bytes.sliced(start, end - start);
        // Cut generously before decoding, only to bound the work; the line's length is cut in
        // characters after it, so that a line reads back whole whichever encoding a save chose.
        if (line.size() > MaxLineBytes)
            line = line.first(CutAtCharacter(line, MaxLineBytes));
        kept.append(line);
        kept.append("\r\n");
        ++lines;
        start = end + 1;
        if (start < size && bytes[start] == '\n')
            ++start;
    }

    const QStringList texts = SplitLines(DecodeTextFile(kept));
    SettingsFileLines read;
    QString *targets[] = {&read.first, &read.second, &read.third};
    for (qsizetype i = 0; i < texts.size() && i < 3; ++i) {
        *targets[i] = texts.at(i);
        targets[i]->remove(QChar(u'\0'));
        CutToLength(*targets[i]);
        // The CP932 decoder marks a byte it cannot read with SUB, which no label shows; the
        // replacement character shows it, and a later save writes it as "?".
        targets[i]->replace(QChar(u'\x1a'), QChar::ReplacementCharacter);
    }
    return read;
}

QByteArray SettingsFileBytes(const QString &first, const QString &second, const QString &third)
{
    // The three lines together, since reading decides the encoding on all three at once.
    const QString crlf = QStringLiteral("\r\n");
    return AnsiOrMarkedUtf8(first + crlf + second + crlf + third + crlf);
}

bool ReadsAsTrue(const QString &text)
{
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool isNumber = false;
    const double number = c.toDouble(word, &isNumber);
    // "inf" and "nan" are words here, not numbers.
    return isNumber && std::isfinite(number) && number != 0;
}
