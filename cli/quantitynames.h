#pragma once

// The five figures wetra-calc gives for a reading, in the order it gives them: the names of
// the columns a conversion adds and of the lines of a single reading, and their units.
struct QuantityName
{
    const char *name;
    const char *unit;
};

inline constexpr QuantityName QuantityNames[] = {
    {"relative_humidity", "%"},    {"vapour_pressure", "hPa"},   {"dew_point", "°C"},
    {"absolute_humidity", "g/m³"}, {"humidity_deficit", "g/m³"},
};
