#pragma once

#include "csvconverter.h"
#include "options.h"

// Converts the files of the options (standard input for "-" or none) to standard output, one
// after the other. Returns the exit status: 0, or 1 when a row, a file or the output failed.
// Throws UsageError for a column name that an input's first line lacks.
int ConvertFiles(const CalcOptions &options, const CalculationSettings &settings);
