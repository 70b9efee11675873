#include "settingskeeper.h"

#include "calculationsettingsfile.h"

void SettingsKeeper::load()
{
    const SettingsFileRead file = ReadCalculationSettingsFile(SettingsFileName, Links::OwnOnly);
    settings_ = file.settings;
    if (file.defaults && (file.readable || file.missing))
        save();
}

void SettingsKeeper::setConstants(const QString &pressure, const QString &constant)
{
    settings_.pressure = pressure;
    settings_.constant = constant;
}

void SettingsKeeper::setHygrometerType(bool aspirated)
{
    settings_.aspirated = aspirated;
    settings_.constant = TypeConstant(aspirated);
}

FileSaveResult SettingsKeeper::save() const
{
    return SaveCalculationSettingsFile(settings_);
}
