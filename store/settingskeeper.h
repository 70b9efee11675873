#pragma once

#include "calculationsettings.h"
#include "filesave.h"
#include "resulttext.h"

// The one source of the calculation settings while the program runs: what start-up loaded from
// "wetra.dat" and each confirmed dialog changed since. The windows show what it holds and every
// tick computes with it.
class SettingsKeeper
{
public:
    const CalculationSettings &settings() const { return settings_; }
    // The pressure and the constant as the tick computes with them, read once at each change.
    const SettingFigures &figures() const { return figures_; }

    // Start-up: reads "wetra.dat" from the current directory, and writes the defaults when the
    // file is missing or says so. A file that is there but cannot be read (no read permission,
    // another user's link, a FIFO, socket or device in its place) gives the defaults for this
    // run and is left as it is: it may hold the user's settings. Never fails.
    void load();

    // A confirmed constants dialog: the new pressure and constant.
    void setConstants(const QString &pressure, const QString &constant);
    // A confirmed hygrometer dialog: the type, and with it its standard constant.
    void setHygrometerType(bool aspirated);

    // Writes the settings as "wetra.dat".
    FileSaveResult save() const;

private:
    void settingsChanged();

    CalculationSettings settings_;
    SettingFigures figures_ = SettingFiguresOf(settings_.pressure, settings_.constant);
};
