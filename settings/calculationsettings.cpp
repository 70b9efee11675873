#include "calculationsettings.h"

#include "filesave.h"
#include "frmshitsudo.h"
#include "loadedsettings.h"
#include "module1.h"
#include "regularfile.h"
#include "settingsfile.h"

#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Resolved by the kernel against the current directory at each open, whatever bytes that
// directory's name holds.
const QByteArray FileName = QByteArrayLiteral("wetra.dat");

// A file that is there but cannot be read (no read permission, another user's link, a FIFO,
// socket or device in its place) gives the defaults for this run and is left as it is: it may
// hold the user's settings, which a start-up must not replace.
struct FileStart
{
    QByteArray bytes;
    bool replaceable = false;
};

FileStart ReadFileStart()
{
    const RegularFileRead read = ReadRegularFile(FileName, MaxSettingsFileBytes, Links::OwnOnly);
    struct stat status
    {
    };
    const bool missing = ::lstat(FileName.constData(), &status) != 0 && errno == ENOENT;
    return {read.bytes, read.readable || missing};
}

// Why a save failed, as the clause before "ため" in the message.
QString ReasonClause(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込みが許可されていない");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクに空きがない");
    case EROFS:
        return QStringLiteral("読み取り専用の場所にある");
    case EIO:
        return QStringLiteral("ディスクへの書き込みに失敗した");
    case ELOOP:
        return QStringLiteral("他のユーザーのリンクである");
    case EINVAL:
    case EISDIR:
        return QStringLiteral("通常のファイルではない");
    case EWOULDBLOCK:
        return QStringLiteral("ほかの保存が終わらない");
    default:
        return QStringLiteral("エラー（%1）が起きた")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// An OK whose save failed: the settings hold for this run only, and the user must know that.
void ReportFailedSave(const FileSaveResult &result)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("wetra"),
                    ReasonClause(result.error) + QStringLiteral("ため、設定を ") +
                        QString::fromLatin1(FileName) + QStringLiteral(" に保存できません。"),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void SaveConfirmed(const Module1 &module)
{
    const FileSaveResult result = SaveCalculationSettings(module);
    if (!result)
        ReportFailedSave(result);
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
    const FileStart start = ReadFileStart();
    const LoadedSettings loaded = SettingsFromFileBytes(start.bytes);
    module.hoseikiatsu = loaded.pressure;
    module.kanshitsuteisuu = loaded.constant;
    module.shitsudokei = FlagText(loaded.aspirated);
    if (loaded.defaults && start.replaceable)
        SaveCalculationSettings(module);
    ShowOnMainWindow(module, main);
}

void ConfirmConstants(Module1 &module, frmshitsudo &main, const QString &pressure,
                      const QString &constant)
{
    module.hoseikiatsu = pressure;
    module.kanshitsuteisuu = constant;
    ShowOnMainWindow(module, main);
    SaveConfirmed(module);
}

void ConfirmHygrometerType(Module1 &module, frmshitsudo &main, bool aspirated)
{
    module.shitsudokei = FlagText(aspirated);
    module.kanshitsuteisuu = TypeConstant(aspirated);
    ShowOnMainWindow(module, main);
    SaveConfirmed(module);
}

FileSaveResult SaveCalculationSettings(const Module1 &module)
{
    // The old whole file or the new whole one, with the old file's owner, group and mode.
    return SaveFileBytes(FileName, SettingsFileBytes(module.hoseikiatsu, module.kanshitsuteisuu,
                                                     module.shitsudokei));
}
