#include "quantities.h"

#include "calcfault.h"
#include "checkedarithmetic.h"
#include "psychrometrics.h"

#include <cmath>

namespace {

double WaterVapourDensity(double pressure, double dry)
{
    return Divide(Finite(100000.0 * pressure), Finite(461.5 * Finite(dry + 273.15)));
}

// Just above the formula's own absolute zero of -273.16.
constexpr double AbsoluteZero = -273.15;

// The saturation formula adds 0.00014 t^2, so below about -45 degrees it rises again towards
// absolute zero. Dew points are sought above its lowest point, where it rises with t.
double LowestPointOfCurve()
{
    double lo = AbsoluteZero, hi = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (SaturationPressure(a) < SaturationPressure(b))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2;
}

// The root of SaturationPressure(t) = e between lo and hi, where the curve rises (or falls)
// from below e to above it, to the last bit that bisection can tell.
double Bisect(double e, double lo, double hi, bool rising)
{
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            return mid;
        ((SaturationPressure(mid) < e) == rising ? lo : hi) = mid;
    }
}

} // namespace

std::optional<double> DewPoint(double e, double near)
{
    static const double lowest = LowestPointOfCurve();
    if (!(e > 0.0) || e < SaturationPressure(lowest))
        return std::nullopt;
    double hi = 100.0;
    while (SaturationPressure(hi) < e) {
        hi *= 2;
        if (hi > 1e6)
            throw CalcFault(CalcFault::Kind::Overflow);
    }
    const double rising = Bisect(e, lowest, hi, true);
    if (e > SaturationPressure(AbsoluteZero))
        return rising;
    const double falling = Bisect(e, AbsoluteZero, lowest, false);
    return std::abs(falling - near) < std::abs(rising - near) ? falling : rising;
}

Quantities ComputeQuantities(double dry, double wet, double K, double p)
{
    const double e = VapourPressure(dry, wet, K, p);
    Quantities q;
    q.vapourPressure = e;
    q.dewPoint = DewPoint(e, wet);
    q.absoluteHumidity = WaterVapourDensity(e, dry);
    q.humidityDeficit = WaterVapourDensity(Finite(SaturationPressure(dry) - e), dry);
    return q;
}
