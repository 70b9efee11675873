#include "calculationsettingsfile.h"

#include "flagtext.h"
#include "loadedsettings.h"
#include "settingsfile.h"

#include <cerrno>
#include <sys/stat.h>

SettingsFileRead ReadCalculationSettingsFile(const QByteArray &path, Links links)
{
    const RegularFileRead read = ReadRegularFile(path, MaxSettingsFileBytes, links);
    const LoadedSettings loaded = SettingsFromFileBytes(read.readable ? read.bytes : QByteArray());
    SettingsFileRead file;
    file.settings = {loaded.pressure, loaded.constant, loaded.aspirated};
    file.defaults = loaded.defaults;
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
