#include "fastfigures.h"

#include "calcfault.h"
#include "numbertext.h"
#include "resulttext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Tenths as the 15-digit text of y / 10 for a whole y below 1e15 in magnitude: every such
// quotient has at most 15 significant digits, and the double nearest to it gives them back.
char *WriteTenths(char *out, double y)
{
    if (y == 0) {
        *out = '0';
        return out + 1;
    }
    const bool negative = y < 0;
    std::uint64_t n = std::uint64_t(negative ? -y : y);
    char buffer[24];
    char *const end = buffer + sizeof buffer;
    char *p = end;
    const unsigned tenth = unsigned(n % 10);
    n /= 10;
    if (tenth != 0) {
        *--p = char('0' + tenth);
        *--p = '.';
    }
    do {
        *--p = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (negative)
        *--p = '-';
    const std::size_t length = std::size_t(end - p);
    std::memcpy(out, p, length);
    return out + length;
}

char *WriteText(char *out, const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    const std::size_t length = std::min(std::size_t(bytes.size()), MaxFigureBytes);
    std::memcpy(out, bytes.constData(), length);
    return out + length;
}

} // namespace

// A field of at most 15 digits with an optional minus sign and point, and nothing else: its
// digits as a whole number and the power of ten are both exact doubles, so one division gives
// the correctly rounded value, as the library's parse inside NumberFromText does.
bool ReadPlainDecimal(std::string_view field, bool commaIsPoint, double &value)
{
    if (field.empty())
        return false;
    std::size_t i = 0;
    const bool negative = field[0] == '-';
    if (negative)
        i = 1;
    std::uint64_t digits = 0;
    int count = 0, fraction = -1;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + std::uint64_t(c - '0');
            if (++count > 15)
                return false;
            if (fraction >= 0)
                ++fraction;
        } else if ((c == '.' || (commaIsPoint && c == ',')) && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    const double magnitude = double(digits) / PowersOfTen[fraction < 0 ? 0 : fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

FieldKind ReadFieldText(QStringView text, double &value, bool commaIsPoint)
{
    const std::optional<double> number = WholeNumberFromText(text, commaIsPoint);
    if (!number)
        return FieldKind::NotANumber;
    value = *number;
    return FieldKind::Number;
}

char *WriteRoundedText(char *out, double x)
{
    // Round(x, 1) step by step, without its general power of ten: 10^1 is exactly 10.
    const double scaled = x * 10.0;
    if (!std::isfinite(scaled))
        throw CalcFault(CalcFault::Kind::Overflow);
    const double tenths = std::floor(scaled + 0.5);
    if (std::fabs(tenths) < 1e15)
        return WriteTenths(out, tenths);
    return WriteText(out, TextFromNumber(tenths / 10.0));
}

char *WriteHumidityText(char *out, double h)
{
    // Writing h to 15 digits moves it by less than 5e-13 below 1000, which can change the
    // rounding only when h * 10 + 0.5 lies that close to a whole number.
    if (std::fabs(h) < 1000.0) {
        const double z = h * 10.0 + 0.5;
        const double f = z - std::floor(z);
        if (f > 1e-9 && f < 1.0 - 1e-9)
            return WriteRoundedText(out, h);
    }
    return WriteText(out, HumidityText(h));
}

void AppendRoundedText(std::string &out, double x)
{
    char text[MaxFigureBytes];
    out.append(text, WriteRoundedText(text, x));
}

void AppendHumidityText(std::string &out, double h)
{
    char text[MaxFigureBytes];
    out.append(text, WriteHumidityText(text, h));
}
