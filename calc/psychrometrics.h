#pragma once

// The psychrometer formula and the saturation pressure it is built on. Every function either
// returns a finite double or throws CalcFault; the order of operations is part of the result,
// down to the last bit, so keep it as written.

// Base-10 logarithm as ln x / ln 10 (a library log10 can differ in the last bit).
double LOG10(double x);

// Decimal rounding floor(x * 10^n + 0.5) / 10^n: halves go towards plus infinity.
double Round(double x, int n);

// The intermediate values of SaturationPressure, in the order they are formed.
struct SaturationSteps
{
    double T, r, a, b, q, c, d, s, powerOfS, squareTerm, result;
};

SaturationSteps SaturationPressureSteps(double t);

// Saturation pressure over water in millibars at t degrees Celsius.
double SaturationPressure(double t);

// The vapour pressure e in millibars: the wet bulb's saturation pressure less the drop
// K p (dry - wet), the product K p formed first. Throws the first fault in this order: K p, the
// wet bulb's saturation pressure, the drop, e. The relative humidity is e over the dry bulb's
// saturation pressure, and the other quantities of a reading start from this same e.
double VapourPressure(double dry, double wet, double K, double p);

// Relative humidity in percent from the dry-bulb and wet-bulb temperatures (degrees Celsius),
// the psychrometer constant K (per degree) and the air pressure p (millibars). Nothing is
// clamped: a wet bulb above the dry bulb gives more than 100.
double RelativeHumidity(double dry, double wet, double K, double p);
