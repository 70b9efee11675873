#include "calculationsettings.h"

#include "filesave.h"
#include "frmshitsudo.h"
#include "loadedsettings.h"
#include "module1.h"
#include "regularfile.h"
#include "settingsfile.h"

namespace {

// Resolved by the kernel against the current directory at each open, whatever bytes that
// directory's name holds.
const QByteArray FileName = QByteArrayLiteral("wetra.dat");

// A FIFO, socket or device in the file's place is no file: nothing is read, and start-up then
// writes the defaults, which a save never puts into such a thing.
QByteArray ReadFileStart()
{
    return ReadRegularFile(FileName, MaxSettingsFileBytes).bytes;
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

void LoadCalculationSettings(Module1 &module, frmshitsudo &main)
{
    const LoadedSettings loaded = SettingsFromFileBytes(ReadFileStart());
    module.hoseikiatsu = loaded.pressure;
    module.kanshitsuteisuu = loaded.constant;
    module.shitsudokei = FlagText(loaded.aspirated);
    if (loaded.defaults)
        SaveCalculationSettings(module);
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
    module.kanshitsuteisuu = TypeConstant(aspirated);
    ShowOnMainWindow(module, main);
    SaveCalculationSettings(module);
}

void SaveCalculationSettings(const Module1 &module)
{
    WriteSettingsFile(
        SettingsFileBytes(module.hoseikiatsu, module.kanshitsuteisuu, module.shitsudokei));
}
