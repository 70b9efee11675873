#include "numbertext.h"

#include "calcfault.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// The half-width form of a character a Japanese input method may type in a number, or the
// character itself.
char16_t Narrow(char16_t c)
{
    if (c >= u'\uFF01' && c <= u'\uFF5E')
        return static_cast<char16_t>(c - 0xFEE0);
    if (c == u'\u2212') // minus sign
        return u'-';
    return c;
}

bool IsDropped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double NumberFromText(QStringView text)
{
    // On the stack for any text a control holds on an ordinary tick ("63.2824900719722" and
    // longer do not fit a std::string's own buffer).
    QVarLengthArray<char, 64> narrow;
    narrow.reserve(text.size());
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (IsDropped(c))
            continue;
        const char16_t n = Narrow(c);
        narrow.push_back(n < 0x80 ? static_cast<char>(n) : '\x7f');
    }

    // The longest leading decimal number: [sign] digits [. digits] [E [sign] digits].
    const auto size = static_cast<std::size_t>(narrow.size());
    std::size_t i = 0;
    bool negative = false;
    if (i < size && (narrow[i] == '+' || narrow[i] == '-'))
        negative = narrow[i++] == '-';
    const std::size_t mantissaBegin = i;
    bool seenPoint = false;
    long long intDigits = 0, fracDigits = 0;
    // Where the first non-zero digit stands, to tell an overflow from an underflow.
    long long firstNonZeroInt = -1, firstNonZeroFrac = -1;
    for (; i < size; ++i) {
        const char c = narrow[i];
        if (IsDigit(c)) {
            if (seenPoint) {
                ++fracDigits;
                if (c != '0' && firstNonZeroInt < 0 && firstNonZeroFrac < 0)
                    firstNonZeroFrac = fracDigits;
            } else {
                ++intDigits;
                if (c != '0' && firstNonZeroInt < 0)
                    firstNonZeroInt = intDigits;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (intDigits + fracDigits == 0)
        return 0.0;
    const std::size_t mantissaEnd = i;

    long long exponent = 0;
    if (i < size && (narrow[i] == 'E' || narrow[i] == 'e')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < size && (narrow[j] == '+' || narrow[j] == '-'))
            expNegative = narrow[j++] == '-';
        const std::size_t expBegin = j;
        for (; j < size && IsDigit(narrow[j]); ++j) {
            if (exponent < 1'000'000'000) // far beyond any double; keeps the sum below exact
                exponent = exponent * 10 + (narrow[j] - '0');
        }
        if (j == expBegin)
            exponent = 0; // "1e" or "1e+": the number ends before the letter
        else if (expNegative)
            exponent = -exponent;
    }
    if (firstNonZeroInt < 0 && firstNonZeroFrac < 0)
        return negative ? -0.0 : 0.0;

    // Every tick reads five numbers per window; most have no exponent, and their mantissa is
    // read where it stands instead of being copied with an "e0" behind it.
    double value = 0.0;
    std::from_chars_result result;
    if (exponent == 0) {
        result = std::from_chars(narrow.data() + mantissaBegin, narrow.data() + mantissaEnd, value);
    } else {
        std::string number(narrow.data() + mantissaBegin, mantissaEnd - mantissaBegin);
        number += 'e' + std::to_string(exponent);
        result = std::from_chars(number.data(), number.data() + number.size(), value);
    }
    if (result.ec == std::errc::result_out_of_range) {
        const long long leadingPower =
            firstNonZeroInt >= 0 ? intDigits - firstNonZeroInt : -firstNonZeroFrac;
        if (leadingPower + exponent > 0)
            throw CalcFault(CalcFault::Kind::Overflow);
        value = 0.0;
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

namespace {

// Appends what [begin, end) holds to out and returns the new end.
char *Append(char *out, const char *begin, const char *end)
{
    return std::copy(begin, end, out);
}

} // namespace

QString TextFromNumber(double x)
{
    if (!std::isfinite(x))
        throw CalcFault(CalcFault::Kind::Overflow);
    if (x == 0.0)
        return QStringLiteral("0");

    // Fifteen significant digits, correctly rounded: d.dddddddddddddde±X. Built in buffers on
    // the stack: every tick writes two of these.
    char scientific[48];
    const bool negative = x < 0;
    const double magnitude = std::fabs(x);
    auto result = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                std::chars_format::scientific, 14);
    // Just below the largest double the 15-digit text lies beyond the double range and would
    // not read back; there the shortest text that reads back exactly serves instead.
    if (std::string_view(scientific, result.ptr) == "1.79769313486232e+308")
        result = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                               std::chars_format::scientific);
    const char *const e = std::find(scientific, result.ptr, 'e');
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, result.ptr, exponent);

    char digits[32];
    char *digitsEnd = digits;
    *digitsEnd++ = scientific[0];
    for (const char *p = scientific + 1; p < e; ++p) {
        if (*p != '.')
            *digitsEnd++ = *p;
    }
    while (digitsEnd - digits > 1 && digitsEnd[-1] == '0')
        --digitsEnd;
    const auto count = static_cast<int>(digitsEnd - digits);

    char text[64];
    char *out = text;
    if (negative)
        *out++ = '-';
    if (exponent >= 15 || exponent < -5) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = Append(out, digits + 1, digitsEnd);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int power = std::abs(exponent);
        if (power < 10)
            *out++ = '0';
        out = std::to_chars(out, text + sizeof text, power).ptr;
    } else if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = Append(out, digits, digitsEnd);
    } else if (count <= exponent + 1) {
        out = Append(out, digits, digitsEnd);
        out = std::fill_n(out, exponent + 1 - count, '0');
    } else {
        out = Append(out, digits, digits + exponent + 1);
        *out++ = '.';
        out = Append(out, digits + exponent + 1, digitsEnd);
    }
    return QString::fromLatin1(text, static_cast<qsizetype>(out - text));
}

bool StartsWithNumber(QStringView text)
{
    bool signSeen = false, pointSeen = false;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (IsDropped(c))
            continue;
        const char16_t n = Narrow(c);
        if (n >= u'0' && n <= u'9')
            return true;
        if (n == u'.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if ((n == u'+' || n == u'-') && !signSeen && !pointSeen) {
            signSeen = true;
            continue;
        }
        return false;
    }
    return false;
}
