#include "settingskeeper.h"

#include "calculationsettingsfile.h"

void SettingsKeeper::load()
{
    const SettingsFileRead file = ReadCalculationSettingsFile(SettingsFileName, Links::OwnOnly);
    settings_ = file.settings;
    settingsChanged();
    if (file.defaults && (file.readable || file.missing))
        save();
}

void SettingsKeeper::setConstants(const QString &pressure, const QString &constant)
{
    settings_.pressure = pressure;
    settings_.constant = constant;
    settingsChanged();
}

void SettingsKeeper::setHygrometerType(bool aspirated)
{
    settings_.aspirated = aspirated;
    settings_.constant = TypeConstant(aspirated);
    settingsChanged();
}

FileSaveResult SettingsKeeper::save() const
{
    return SaveCalculationSettingsFile(settings_);
}

void SettingsKeeper::settingsChanged()
{
    figures_ = SettingFiguresOf(settings_.pressure, settings_.constant);
}
