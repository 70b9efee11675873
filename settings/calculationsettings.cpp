#include "calculationsettings.h"

#include "filesave.h"
#include "frmshitsudo.h"
#include "module1.h"
#include "regularfile.h"
#include "settingsfile.h"

namespace {

// Resolved by the kernel against the current directory at each open, whatever bytes that
// directory's name holds.
const QByteArray FileName = QByteArrayLiteral("wetra.dat");
const QString NoFileMark = QStringLiteral("9999");
const QString DefaultPressure = QStringLiteral("1007");

// Enough for three lines of the longest length kept, and a bound on what a damaged or foreign
// file in the settings file's place makes the program read.
constexpr qint64 MaxReadBytes = 1 << 20;

// A FIFO, socket or device in the file's place is no file: nothing is read, and start-up then
// writes the defaults, which a save never puts into such a thing.
QByteArray ReadFileStart()
{
    return ReadRegularFile(FileName, MaxReadBytes).bytes;
}

// The old whole file or the new whole one, with the old file's owner, group and mode.
void WriteSettingsFile(const QByteArray &bytes)
{
    SaveFileBytes(FileName, bytes);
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

void LoadCalculationSettings(Module1 &module, frmshitsudo &main)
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
}

void ConfirmConstants(Module1 &module, frmshitsudo &main, const QString &pressure,
                      const QString &constant)
{
    module.hoseikiatsu = pressure;
    module.kanshitsuteisuu = constant;
    ShowOnMainWindow(module, main);
    SaveCalculationSettings(module);
}

void ConfirmHygrometerType(Module1 &module, frmshitsudo &main, bool aspirated)
{
    module.shitsudokei = FlagText(aspirated);
    module.kanshitsuteisuu = HygrometerConstant(aspirated);
    ShowOnMainWindow(module, main);
    SaveCalculationSettings(module);
}

void SaveCalculationSettings(const Module1 &module)
{
    WriteSettingsFile(
        SettingsFileBytes(module.hoseikiatsu, module.kanshitsuteisuu, module.shitsudokei));
}
