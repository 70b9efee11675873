#include "calcfault.h"
#include "numbertext.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// The input is UTF-16LE text, so that full-width forms, ideographic spaces and lone surrogate
// halves are as reachable as ASCII. NumberFromText must never crash; a finite result must come
// back from its own text to the same 15 significant digits, and that text must be stable.
namespace {

std::string FifteenDigits(double x)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    return std::string(buffer, result.ptr);
}

[[noreturn]] void Fail(const char *what, double x, const QString &text)
{
    fprintf(stderr, "%s: %s gives \"%s\"\n", what, FifteenDigits(x).c_str(),
            text.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);

    double x = 0;
    try {
        x = NumberFromText(text);
    } catch (const CalcFault &) {
        return 0; // beyond the double range: the one fault the parse may signal
    }
    if (x != x || x - x != 0)
        Fail("not finite", x, text);

    const QString written = TextFromNumber(x);
    if (written == u"-0" || written.startsWith(u' ') || written.startsWith(u'+'))
        Fail("sign", x, written);
    double back = 0;
    try {
        back = NumberFromText(written);
    } catch (const CalcFault &) {
        Fail("its own text overflows", x, written);
    }
    if (FifteenDigits(back) != FifteenDigits(x) && !(back == 0 && x == 0))
        Fail("does not read back", x, written);
    if (TextFromNumber(back) != written)
        Fail("text not stable", x, written);
    return 0;
}
