/*
 * Turns a settings file's bytes into calculation settings, the first line choosing between the
 * defaults and the file's own texts.
 */
#include "loadedsettings.h"

#include "settingsfile.h"

LoadedSettings SettingsFromFileBytes(QByteArrayView bytes)
{
    const SettingsFileLines read = ReadSettingsFile(bytes);
    LoadedSettings settings;
    // Empty bytes match too, since ReadSettingsFile then leaves first at its starting value.
    if (read.first == QLatin1String("9999")) {
        settings.pressure = DefaultPressure();
        settings.constant = TypeConstant(true);
        settings.aspirated = true;
        settings.defaults = true;
        return settings;
    }
    settings.pressure = read.first;
    settings.constant = read.second;
    // A missing third line gives false here, not the member's initial true.
    settings.aspirated = ReadsAsTrue(read.third);
    return settings;
}

QString DefaultPressure()
{
    return QStringLiteral("1007");
}

QString TypeConstant(bool aspirated)
{
    return aspirated ? QStringLiteral("0.000662") : QStringLiteral("0.0008");
}
