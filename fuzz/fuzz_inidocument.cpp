#include "inidocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The bytes of a preferences store, read, given new values and saved as an exit saves it, then
// read again as the next start would. Nothing may crash; every value set reads back as the
// very text that was set, whatever the lines around it; the values not set read as before the
// save; and any text, taken from the same bytes as UTF-16, survives its escape.
namespace {

[[noreturn]] void Fail(const char *what, const QString &wanted, const QString &got)
{
    std::fprintf(stderr, "%s\nwanted: %s\ngot:    %s\n", what, qPrintable(wanted), qPrintable(got));
    std::abort();
}

QString TextOf(const uint8_t *data, size_t size)
{
    return QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = TextOf(data, size);
    if (IniDocument::UnescapedValue(IniDocument::EscapedValue(text)) != text)
        Fail("an escaped text reads back otherwise", text, QString());

    IniDocument document = IniDocument::FromBytes(bytes);
    const std::optional<QString> zenmen = document.value("Option", "Zenmen");
    document.setValue("Option", "Top", text);
    document.setValue("Option", "Left", QStringLiteral("435"));
    document.setValue("New", "Top", text);
    const IniDocument again = IniDocument::FromBytes(document.toBytes());
    if (again.value("Option", "Top") != std::optional<QString>(text))
        Fail("a value set reads back otherwise", text, again.value("Option", "Top").value_or("-"));
    if (again.value("Option", "Left") != std::optional<QString>(QStringLiteral("435")))
        Fail("a second value set reads back otherwise", "435",
             again.value("Option", "Left").value_or("-"));
    if (again.value("New", "Top") != std::optional<QString>(text))
        Fail("a value in a new section reads back otherwise", text,
             again.value("New", "Top").value_or("-"));
    if (again.value("Option", "Zenmen") != zenmen)
        Fail("a value not set changed", zenmen.value_or("-"),
             again.value("Option", "Zenmen").value_or("-"));
    return 0;
}
