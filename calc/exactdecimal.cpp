#include "exactdecimal.h"

#include "numberchars.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::int64_t UnitsBound = 100'000'000'000'000'000; // 10^17

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

} // namespace

std::optional<ExactDecimal> ExactDecimalFromText(QStringView text)
{
    qsizetype i = 0, end = text.size();
    while (i < end && IsBlank(text[i].unicode()))
        ++i;
    while (end > i && IsBlank(text[end - 1].unicode()))
        --end;
    bool negative = false;
    if (i < end) {
        const char16_t sign = NarrowSignChar(text[i].unicode());
        if (sign == u'-' || sign == u'+') {
            negative = sign == u'-';
            ++i;
        }
    }
    ExactDecimal value;
    bool point = false, digits = false;
    for (; i < end; ++i) {
        const char16_t c = NarrowNumberChar(text[i].unicode());
        if (c >= u'0' && c <= u'9') {
            digits = true;
            if (point && ++value.decimals > 15)
                return std::nullopt;
            value.units = value.units * 10 + (c - u'0');
            if (value.units >= UnitsBound)
                return std::nullopt;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (negative)
        value.units = -value.units;
    return value;
}

std::optional<ExactDecimal> WithDecimals(ExactDecimal value, int decimals)
{
    for (; value.decimals < decimals; ++value.decimals) {
        if (value.units >= UnitsBound / 10 || value.units <= -UnitsBound / 10)
            return std::nullopt;
        value.units *= 10;
    }
    return value;
}

std::optional<ExactDecimal> Difference(ExactDecimal a, ExactDecimal b)
{
    const int decimals = std::max(a.decimals, b.decimals);
    const std::optional<ExactDecimal> x = WithDecimals(a, decimals), y = WithDecimals(b, decimals);
    if (!x || !y)
        return std::nullopt;
    const std::int64_t units = x->units - y->units;
    if (units >= UnitsBound || units <= -UnitsBound)
        return std::nullopt;
    return ExactDecimal{units, decimals};
}

QString TextFromExactDecimal(ExactDecimal value)
{
    const bool negative = value.units < 0;
    std::string digits = std::to_string(negative ? -value.units : value.units);
    if (int(digits.size()) <= value.decimals)
        digits.insert(0, std::size_t(value.decimals + 1 - int(digits.size())), '0');
    std::string text = digits.substr(0, digits.size() - std::size_t(value.decimals));
    std::string fraction = digits.substr(digits.size() - std::size_t(value.decimals));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += '.' + fraction;
    if (negative && text != "0")
        text.insert(0, 1, '-');
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
