#include "psychrometrics.h"

#include "calcfault.h"

#include <cmath>

namespace {

double Finite(double v)
{
    if (!std::isfinite(v))
        throw CalcFault(CalcFault::Kind::Overflow);
    return v;
}

double Divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw CalcFault(CalcFault::Kind::DivisionByZero);
    return Finite(numerator / denominator);
}

} // namespace

double LOG10(double x)
{
    if (!(x > 0.0))
        throw CalcFault(CalcFault::Kind::InvalidArgument);
    return Finite(std::log(x) / std::log(10.0));
}

double Round(double x, int n)
{
    const double m = Finite(std::pow(10.0, n));
    const double y = std::floor(Finite(x * m) + 0.5);
    return Divide(y, m);
}

SaturationSteps SaturationPressureSteps(double t)
{
    SaturationSteps s{};
    s.T = Finite(t + 273.16);
    s.r = Divide(373.16, s.T);
    s.a = Finite((s.r - 1.0) * -7.90298);
    s.b = 5.02808 * LOG10(s.r);
    s.q = Finite(std::pow(10.0, -3.49149) * s.r) - 1.0;
    s.c = (std::pow(10.0, -3) * 8.1328) * s.q;
    s.d = LOG10(1013.246);
    s.s = Finite(((s.a + s.b) + s.c) + s.d);
    s.powerOfS = Finite(std::pow(10.0, s.s));
    s.squareTerm = Finite(0.00014 * Finite(std::pow(t, 2)));
    s.result = Finite(s.powerOfS + s.squareTerm);
    return s;
}

double SaturationPressure(double t)
{
    return SaturationPressureSteps(t).result;
}

double RelativeHumidity(double dry, double wet, double K, double p)
{
    const double Kp = Finite(K * p);
    const double e = Finite(SaturationPressure(wet) - Finite(Kp * Finite(dry - wet)));
    return Finite(Divide(e, SaturationPressure(dry)) * 100.0);
}
