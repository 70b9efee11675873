#include "calculationsettingsfile.h"

#include "flagtext.h"
#include "settingsfile.h"

#include <cerrno>
#include <sys/stat.h>

QString DefaultPressure()
{
    return QStringLiteral("1007");
}

QString TypeConstant(bool aspirated)
{
    return aspirated ? QStringLiteral("0.000662") : QStringLiteral("0.0008");
}

SettingsFileRead SettingsFromFileBytes(QByteArrayView bytes)
{
    const SettingsFileLines read = ReadSettingsFile(bytes);
    SettingsFileRead file;
    if (read.first == QLatin1String("9999")) {
        file.defaults = true;
        return file;
    }
    file.settings.pressure = read.first;
    file.settings.constant = read.second;
    file.settings.aspirated = ReadsAsTrue(read.third);
    return file;
}

SettingsFileRead ReadCalculationSettingsFile(const QByteArray &path, Links links)
{
    const RegularFileRead read = ReadRegularFile(path, MaxSettingsFileBytes, links);
    SettingsFileRead file = SettingsFromFileBytes(read.readable ? read.bytes : QByteArray());
    file.readable = read.readable;
    struct stat status
    {
    };
    file.missing = ::lstat(path.constData(), &status) != 0 && errno == ENOENT;
    return file;
}

FileSaveResult SaveCalculationSettingsFile(const CalculationSettings &settings,
                                           const QByteArray &path)
{
    return SaveFileBytes(path, SettingsFileBytes(settings.pressure, settings.constant,
                                                 FlagText(settings.aspirated)));
}
