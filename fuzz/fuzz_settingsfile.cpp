#include "ansitext.h"
#include "settingsfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The bytes of a settings file, read as start-up reads them, then saved and read again as the
// next start would, and the same bytes taken as the texts of the three labels, saved and read.
// Nothing may crash; a line never holds a line end or a NUL, nor more than a
// label can sensibly show; and what a save writes reads back as the same three lines, but for
// the characters the code page lacks, which a save writes as "?".
namespace {

// Code points, so that control characters and replacement marks show.
void Print(const char *name, const QString &line)
{
    std::fprintf(stderr, "%s:", name);
    for (QChar c : line)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n");
}

[[noreturn]] void Fail(const char *what, const QString &read, const QString &again)
{
    std::fprintf(stderr, "%s\n", what);
    Print("read", read);
    Print("read after a save", again);
    std::abort();
}

// What a line must read back as after a save: itself, but for each character that the code
// page lacks, which a save writes as "?" (a surrogate pair counts as one character).
QString Saveable(const QString &line)
{
    QString kept;
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype length =
            line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString one = line.mid(i, length);
        i += length;
        kept += one == u"?" || EncodeAnsi(one) != "?" ? one : QStringLiteral("?");
    }
    return kept;
}

// A save of three texts, then a start: each line reads back as Saveable says.
void CheckRoundTrip(const QString &first, const QString &second, const QString &third)
{
    const SettingsFileLines again = ReadSettingsFile(SettingsFileBytes(first, second, third));
    if (again.first != Saveable(first))
        Fail("the first line does not read back", first, again.first);
    if (again.second != Saveable(second))
        Fail("the second line does not read back", second, again.second);
    if (again.third != Saveable(third))
        Fail("the third line does not read back", third, again.third);
}

// The input as the texts a user typed into the constants dialog: any characters but line ends,
// and the NUL and SUB that reading drops or marks, of at most the longest length kept.
QString TypedLine(QStringView text)
{
    QString line = text.left(MaxSettingsLineCharacters).toString();
    if (line.size() == MaxSettingsLineCharacters && line.back().isHighSurrogate())
        line.chop(1);
    line.remove(QChar(u'\0'));
    line.remove(QChar(u'\x1a'));
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SettingsFileLines read =
        ReadSettingsFile(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString *line : {&read.first, &read.second, &read.third}) {
        if (line->contains(u'\r') || line->contains(QChar(u'\0')))
            Fail("a line end or NUL inside a line", *line, QString());
        if (line->size() > MaxSettingsLineCharacters)
            Fail("a line longer than the limit", *line, QString());
    }

    CheckRoundTrip(read.first, read.second, read.third);

    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QStringView> parts = QStringView(typed).split(u'\r');
    CheckRoundTrip(TypedLine(parts.value(0)), TypedLine(parts.value(1)), TypedLine(parts.value(2)));
    return 0;
}
