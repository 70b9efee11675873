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

// e = SaturationPressure(wet) - K * p * (dry - wet), the product K * p formed first as in the
// relative humidity; the absolute humidity 100000 e / (461.5 (dry + 273.15)); the deficit the
// same with SaturationPressure(dry) - e for e. Throws CalcFault as the formulas do.
Quantities ComputeQuantities(double dry, double wet, double K, double p);

// The temperature whose SaturationPressure is e (e > 0), to the last bit that bisection can
// tell, on the rising branch of the curve; none when e lies below the curve's lowest point.
std::optional<double> DewPoint(double e);
