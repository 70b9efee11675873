#pragma once

#include <QString>

// The values a new settings file holds, and the constants of the two hygrometer types.
QString DefaultPressure();
QString TypeConstant(bool aspirated);

// The three calculation settings, the one shape in which the program keeps them. The pressure
// and the constant are texts, as the settings file holds them and the windows show them; they
// are read as numbers only for the figures (by the keeper at each change, as SettingFigures,
// and by wetra-calc where it computes). A new one holds what a new settings file holds, which
// is also what the windows show before anything is loaded.
struct CalculationSettings
{
    QString pressure = DefaultPressure();
    QString constant = TypeConstant(true);
    // The aspirated psychrometer (true) or the household thermo-hygrometer (false).
    bool aspirated = true;
};
