#include "ansitext.h"
#include "settingsfile.h"

#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The bytes of a settings file, read as start-up reads them, then saved and read again as the
// next start would. Nothing may crash; a line never holds a line end or a NUL, nor more than a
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

bool ValidUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    (void)utf8(bytes);
    return !utf8.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SettingsFileLines read =
        ReadSettingsFile(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString *line : {&read.first, &read.second, &read.third}) {
        if (line->contains(u'\r') || line->contains(QChar(u'\0')))
            Fail("a line end or NUL inside a line", *line, QString());
        if (line->size() > MaxSettingsLineBytes)
            Fail("a line longer than the limit", *line, QString());
    }

    const QByteArray saved = SettingsFileBytes(read.first, read.second, read.third);
    // Saved bytes that are also valid UTF-8 beyond ASCII (a run of half-width katakana can be)
    // are read back as UTF-8: the reading prefers UTF-8 wherever the bytes allow it.
    bool ascii = true;
    for (char byte : saved)
        ascii = ascii && uchar(byte) < 0x80;
    if (!ascii && ValidUtf8(saved))
        return 0;
    const SettingsFileLines again = ReadSettingsFile(saved);
    if (again.first != Saveable(read.first))
        Fail("the first line does not read back", read.first, again.first);
    if (again.second != Saveable(read.second))
        Fail("the second line does not read back", read.second, again.second);
    if (again.third != Saveable(read.third))
        Fail("the third line does not read back", read.third, again.third);
    return 0;
}
