#include "settingsshown.h"

#include "calculationsettingsfile.h"

#include <QMessageBox>
#include <cerrno>
#include <cstring>

namespace {

// Why a save failed, as the clause before "ため" in the message.
QString ReasonClause(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込みが許可されていない");
    case ENOSPC:
#ifdef EDQUOT // not on Windows
    case EDQUOT:
#endif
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

} // namespace

void ReportFailedSettingsSave(const FileSaveResult &result, QWidget *owner)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("wetra"),
                    ReasonClause(result.error) + QStringLiteral("ため、設定を ") +
                        QString::fromLatin1(SettingsFileName) +
                        QStringLiteral(" に保存できません。"),
                    QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString HygrometerTypeLabel(bool aspirated)
{
    return aspirated ? QStringLiteral("(アスマン通風温湿度計用)")
                     : QStringLiteral("(家庭用温湿度計)");
}
