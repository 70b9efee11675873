#pragma once

#include <optional>

// What a reading gives besides the relative humidity, from the same formulas.
struct Quantities
{
    double vapourPressure;          // hPa
    std::optional<double> dewPoint; // degrees Celsius; none when e <= 0
    double absoluteHumidity;        // g/m3
    double humidityDeficit;         // g/m3
};

// e = VapourPressure(dry, wet, K, p), the e of the relative humidity; the absolute humidity 100000
// e / (461.5 (dry + 273.15)); the deficit the same with SaturationPressure(dry) - e for e. Throws
// CalcFault as the formulas do.
Quantities ComputeQuantities(double dry, double wet, double K, double p);

// The temperature whose SaturationPressure is e (e > 0), to the last bit that bisection can
// tell. The formula's 0.00014 t^2 makes the curve fall again below about -44.7 degrees, so
// below its lowest point (about 0.395 hPa) there is none, and where it has two the one nearer
// to near (the wet bulb) is taken.
std::optional<double> DewPoint(double e, double near);
