#pragma once

#include "computed.h"

#include <QString>

// What a window's result label shows after a tick of the recalculation cycle, and a cell of
// wetra-calc's humidity table, from the texts of the two inputs and of the pressure and constant
// as the calculation settings hold them:
// - the empty text when either input is the empty text (a blank is not empty);
// - otherwise HumidityText of the relative humidity ("63.3", "100", "-19.8");
// - FaultNotice() when the formulas fault, so the user sees why no figure appears.
QString ResultText(const QString &dry, const QString &wet, const QString &pressure,
                   const QString &constant);

// The pressure and the constant read as numbers once, where their texts change, rather than at
// every tick: a long text then costs a tick no more than a short one. Each is the number
// NumberFromText gives, or the fault reading it raised.
struct SettingFigures
{
    Computed<double> pressure = 0.0;
    Computed<double> constant = 0.0;
};
SettingFigures SettingFiguresOf(const QString &pressure, const QString &constant);

// ResultText with the pressure and the constant read already.
QString ResultText(const QString &dry, const QString &wet, const SettingFigures &settings);

// What a result label shows for a humidity already computed: HumidityText of its figure, or
// FaultNotice() when the formulas or the rounding fault.
QString ResultTextOf(const Computed<double> &h);

// What a result label shows for a computed relative humidity h: the label first holds h to 15
// significant digits, and the rounding works on that text read back, not on h itself, so
// -199.95000000000002 shows "-199.9" (its text "-199.95" rounds up), not "-200". The window and
// wetra-calc both show a humidity through this. Throws CalcFault where Round does.
QString HumidityText(double h);

// The short notice shown in place of a result that the formulas could not compute.
QString FaultNotice();
