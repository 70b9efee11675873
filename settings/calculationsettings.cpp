#include "calculationsettings.h"

#include "forms.h"
#include "frmshitsudo.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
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

void ShowHygrometerType(Forms &forms, bool aspirated)
{
    frmshitsudokei &dialog = forms.hygrometerDialog();
    (aspirated ? dialog.optasuman : dialog.opttsuujyo)->setChecked(true);
    forms.mainWindow().lblshitsudokei->setText(HygrometerTypeLabel(aspirated));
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

void LoadCalculationSettings(Forms &forms)
{
    frmshitsudo &main = forms.mainWindow();
    frmteisuu &constants = forms.constantsDialog();

    const SettingsFileLines read = ReadSettingsFile(ReadFileStart());
    main.lblhoseikiatsu->setText(read.first);
    main.lblkanshitsuteisuu->setText(read.second);
    ShowHygrometerType(forms, ReadsAsTrue(read.third));
    constants.txthoseikiatsu->setText(read.first);
    constants.txtkanshitsuteisuu->setText(read.second);

    if (read.first == NoFileMark) {
        const QString constant = HygrometerConstant(true);
        WriteSettingsFile(SettingsFileBytes(DefaultPressure, constant, FlagTrue));
        main.lblhoseikiatsu->setText(DefaultPressure);
        main.lblkanshitsuteisuu->setText(constant);
        constants.txthoseikiatsu->setText(DefaultPressure);
        constants.txtkanshitsuteisuu->setText(constant);
        ShowHygrometerType(forms, true);
    }

    Module1 &module = forms.module1();
    module.hoseikiatsu = main.lblhoseikiatsu->text();
    module.kanshitsuteisuu = main.lblkanshitsuteisuu->text();
    module.shitsudokei = FlagText(forms.hygrometerDialog().optasuman->isChecked());
}

void SaveCalculationSettings(const Module1 &module)
{
    WriteSettingsFile(
        SettingsFileBytes(module.hoseikiatsu, module.kanshitsuteisuu, module.shitsudokei));
}
