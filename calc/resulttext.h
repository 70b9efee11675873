#pragma once

#include <QString>

// What one window's result label shows after a tick of the recalculation cycle, from the texts
// of its two inputs and of the main window's pressure and constant labels:
// - the empty text when either input is the empty text (a blank is not empty);
// - otherwise the relative humidity written to 15 significant digits, read back and rounded to
//   one decimal ("63.3", "100", "-19.8");
// - FaultNotice() when the formulas fault, so the user sees why no figure appears.
QString ResultText(const QString &dry, const QString &wet, const QString &pressure,
                   const QString &constant);

// The short notice shown in place of a result that the formulas could not compute.
QString FaultNotice();
