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

// Cuts a line to the longest length kept, never between the halves of a surrogate pair; true
// when it was longer.
bool CutToLength(QString &line)
{
    if (line.size() <= MaxSettingsLineCharacters)
        return false;
    qsizetype cut = MaxSettingsLineCharacters;
    if (line.at(cut - 1).isHighSurrogate() && line.at(cut).isLowSurrogate())
        --cut;
    line.truncate(cut);
    return true;
}

} // namespace

bool SettingsFileReader::take(QByteArrayView bytes)
{
    // Split on bytes before decoding: CR never occurs inside a CP932 or UTF-8 character, and
    // only the three lines read decide the encoding, not what follows them. NUL never occurs
    // inside one either, so dropping it here is dropping the character.
    qsizetype at = 0;
    while (at < bytes.size() && line_ < 3) {
        if (afterCr_) {
            afterCr_ = false;
            if (bytes[at] == '\n') {
                ++at;
                continue;
            }
        }
        qsizetype end = bytes.indexOf('\r', at);
        if (end < 0)
            end = bytes.size();
        if (end > at)
            begun_ = true;
        // Kept generously in bytes, only to bound the work; the line's length is cut in
        // characters after decoding, so that a line reads back whole whichever encoding a save
        // chose.
        QByteArray &kept = kept_[line_];
        for (const char byte : bytes.sliced(at, end - at)) {
            if (byte == '\0')
                continue;
            if (kept.size() > MaxLineBytes) {
                over_[line_] = true;
                break;
            }
            kept.append(byte);
        }
        at = end;
        if (at < bytes.size()) {
            ++line_;
            begun_ = false;
            afterCr_ = true;
            ++at;
        }
    }
    return line_ < 3;
}

SettingsFileLines SettingsFileReader::lines() const
{
    const int count = line_ + (begun_ && line_ < 3 ? 1 : 0);
    QByteArray kept;
    std::array<bool, 3> cut = over_;
    for (int i = 0; i < count; ++i) {
        QByteArrayView line = kept_[i];
        if (line.size() > MaxLineBytes) {
            line = line.first(CutAtCharacter(line, MaxLineBytes));
            cut[i] = true;
        }
        kept.append(line);
        kept.append("\r\n");
    }
    const QStringList texts = SplitLines(DecodeTextFile(kept));
    SettingsFileLines read;
    QString *targets[] = {&read.first, &read.second, &read.third};
    for (qsizetype i = 0; i < texts.size() && i < 3; ++i) {
        *targets[i] = texts.at(i);
        read.cut[i] = CutToLength(*targets[i]) || cut[i];
        // The CP932 decoder marks a byte it cannot read with SUB, which no label shows; the
        // replacement character shows it, and a later save writes it as "?".
        targets[i]->replace(QChar(u'\x1a'), QChar::ReplacementCharacter);
    }
    return read;
}

SettingsFileLines ReadSettingsFile(QByteArrayView bytes)
{
    SettingsFileReader reader;
    reader.take(bytes);
    return reader.lines();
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
