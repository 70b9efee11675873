#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// A plain decimal held exactly, as a whole number of units of 10^-decimals: "-10.25" is -1025
// units at 2 decimals. The table's labels are made of these, so that a step of 0.1 gives
// "-0.8" and not the binary neighbour that repeated double additions drift to.
struct ExactDecimal
{
    std::int64_t units = 0;
    int decimals = 0;
};

// The text as an exact decimal: the whole-field rule of WholeNumberFromText without an
// exponent, at most 15 decimals and fewer than 10^17 units. nullopt for anything else.
std::optional<ExactDecimal> ExactDecimalFromText(QStringView text);

// The same value with more decimals; nullopt when its units would pass 10^17.
std::optional<ExactDecimal> WithDecimals(ExactDecimal value, int decimals);

// a - b, exactly, at the larger of their decimals; nullopt beyond 10^17 units.
std::optional<ExactDecimal> Difference(ExactDecimal a, ExactDecimal b);

// The text of the value as TextFromNumber writes a number: "-0.8", "12", "0.05"; no trailing
// zeros, no point without digits after it, and "0", never "-0".
QString TextFromExactDecimal(ExactDecimal value);
