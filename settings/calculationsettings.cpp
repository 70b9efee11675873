#include "calculationsettings.h"

#include "frmshitsudo.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "module1.h"
#include "settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString FileName = QStringLiteral("wetra.dat");
const QString NoFileMark = QStringLiteral("9999");
const QString DefaultPressure = QStringLiteral("1007");

// Enough for three lines of the longest length kept, and a bound on what a damaged or foreign
// file in the settings file's place makes the program read.
constexpr qint64 MaxReadBytes = 1 << 20;

QByteArray ReadFileStart()
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(MaxReadBytes);
}

void WriteSettingsFile(const QByteArray &bytes)
{
    // A device or pipe in the file's place is written into, never replaced by a new file; a
    // directory there takes nothing.
    const QFileInfo target(QFileInfo(FileName).canonicalFilePath());
    if (target.exists() && !target.isFile()) {
        QFile device(FileName);
        if (!target.isDir() && device.open(QIODevice::WriteOnly))
            device.write(bytes);
        return;
    }
    // Written beside and renamed, so that a failure part-way leaves the old file whole; where
    // the directory takes no new file but the file is writable, it is written in place.
    QSaveFile file(FileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(bytes) != bytes.size() || !file.flush())
        file.cancelWriting();
    file.commit();
}

// The setting strings are the one source of what the main window shows.
void ShowOnMainWindow(const Module1 &module, frmshitsudo &main)
{
    main.showCalculationSettings(module.hoseikiatsu, module.kanshitsuteisuu,
                                 HygrometerTypeLabel(IsOn(module.shitsudokei)));
}

} // namespace

QString HygrometerTypeLabel(bool aspirated)
{
    return aspirated ? QStringLiteral("(アスマン通風温湿度計用)")
                     : QStringLiteral("(家庭用温湿度計)");
}

QString HygrometerConstant(bool aspirated)
{
    return aspirated ? QStringLiteral("0.000662") : QStringLiteral("0.0008");
}

void LoadCalculationSettings(Module1 &module, frmshitsudo &main, frmteisuu &constants,
                             frmshitsudokei &hygrometer)
{
    SettingsFileLines read = ReadSettingsFile(ReadFileStart());
    if (read.first == NoFileMark) {
        read = {DefaultPressure, HygrometerConstant(true), FlagTrue};
        WriteSettingsFile(SettingsFileBytes(read.first, read.second, read.third));
    }
    module.hoseikiatsu = read.first;
    module.kanshitsuteisuu = read.second;
    module.shitsudokei = FlagText(ReadsAsTrue(read.third));
    ShowOnMainWindow(module, main);
    constants.showSettings(read.first, read.second);
    hygrometer.showType(IsOn(module.shitsudokei));
}

void ConfirmConstants(Module1 &module, frmshitsudo &main, const QString &pressure,
                      const QString &constant)
{
    module.hoseikiatsu = pressure;
    module.kanshitsuteisuu = constant;
    ShowOnMainWindow(module, main);
    SaveCalculationSettings(module);
}

void ConfirmHygrometerType(Module1 &module, frmshitsudo &main, frmteisuu &constants, bool aspirated)
{
    module.shitsudokei = FlagText(aspirated);
    module.kanshitsuteisuu = HygrometerConstant(aspirated);
    ShowOnMainWindow(module, main);
    constants.showConstant(module.kanshitsuteisuu);
    SaveCalculationSettings(module);
}

void SaveCalculationSettings(const Module1 &module)
{
    WriteSettingsFile(
        SettingsFileBytes(module.hoseikiatsu, module.kanshitsuteisuu, module.shitsudokei));
}
