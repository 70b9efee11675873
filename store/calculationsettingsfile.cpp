#include "calculationsettingsfile.h"

#include "flagtext.h"
#include "settingsfile.h"

QString DefaultPressure()
{
    return QStringLiteral("1007");
}

QString TypeConstant(bool aspirated)
{
    return aspirated ? QStringLiteral("0.000662") : QStringLiteral("0.0008");
}

SettingsFileRead SettingsFromFileLines(const SettingsFileLines &read)
{
    SettingsFileRead file;
    if (!read.cut[0] && read.first == QLatin1String("9999")) {
        file.defaults = true;
        return file;
    }
    const CalculationSettings defaults;
    file.settings.pressure = read.cut[0] ? defaults.pressure : read.first;
    file.settings.constant = read.cut[1] ? defaults.constant : read.second;
    file.settings.aspirated = read.cut[2] ? defaults.aspirated : ReadsAsTrue(read.third);
    return file;
}

SettingsFileRead SettingsFromFileBytes(QByteArrayView bytes)
{
    return SettingsFromFileLines(ReadSettingsFile(bytes));
}

SettingsFileRead ReadCalculationSettingsFile(const QByteArray &path, Links links)
{
    SettingsFileReader reader;
    const RegularFileRead read = ReadRegularFileInPieces(
        path, [&reader](QByteArrayView piece) { return reader.take(piece); }, links);
    SettingsFileRead file =
        SettingsFromFileLines(read.readable ? reader.lines() : SettingsFileLines());
    file.readable = read.readable;
    file.missing = PathIsMissing(path);
    return file;
}

FileSaveResult SaveCalculationSettingsFile(const CalculationSettings &settings,
                                           const QByteArray &path)
{
    return SaveFileBytes(path, SettingsFileBytes(settings.pressure, settings.constant,
                                                 FlagText(settings.aspirated)));
}
