#pragma once

// The formula as it was before LOG10(1013.246) was formed once: the same steps, with that
// constant recomputed in every saturation pressure, so four logarithms per humidity instead of
// two. Kept only to measure the difference; its results are the same, bit for bit.
double RelativeHumidityRecomputingConstant(double dry, double wet, double K, double p);
