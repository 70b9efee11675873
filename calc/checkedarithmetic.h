#pragma once

#include "calcfault.h"

#include <cmath>

// The checks the formulas make of the values they form: a value beyond the double range, or a
// division by zero, is a fault, so that no infinity or not-a-number is ever handed on.

inline double Finite(double v)
{
    if (!std::isfinite(v))
        throw CalcFault(CalcFault::Kind::Overflow);
    return v;
}

inline double Divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw CalcFault(CalcFault::Kind::DivisionByZero);
    return Finite(numerator / denominator);
}
