#include "numbertext.h"

#include "calcfault.h"

#include <charconv>
#include <cmath>
#include <string>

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
    std::string narrow;
    narrow.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (IsDropped(c))
            continue;
        const char16_t n = Narrow(c);
        narrow.push_back(n < 0x80 ? static_cast<char>(n) : '\x7f');
    }

    // The longest leading decimal number: [sign] digits [. digits] [E [sign] digits].
    const std::size_t size = narrow.size();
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

    std::string number(narrow, mantissaBegin, mantissaEnd - mantissaBegin);
    number += 'e' + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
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

QString TextFromNumber(double x)
{
    if (!std::isfinite(x))
        throw CalcFault(CalcFault::Kind::Overflow);
    if (x == 0.0)
        return QStringLiteral("0");

    // Fifteen significant digits, correctly rounded: d.dddddddddddddde±X.
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    std::string scientific(buffer, result.ptr);
    const bool negative = scientific.front() == '-';
    // Just below the largest double the 15-digit text lies beyond the double range and would
    // not read back; there the shortest text that reads back exactly serves instead.
    if (scientific.compare(negative ? 1 : 0, std::string::npos, "1.79769313486232e+308") == 0) {
        result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
        scientific.assign(buffer, result.ptr);
    }
    if (negative)
        scientific.erase(0, 1);
    const auto ePos = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text;
    if (exponent >= 15 || exponent < -5) {
        text = digits.substr(0, 1);
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto intCount = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= intCount) {
            text = digits + std::string(intCount - digits.size(), '0');
        } else {
            text = digits.substr(0, intCount) + '.' + digits.substr(intCount);
        }
    }
    if (negative)
        text.insert(0, 1, '-');
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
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
