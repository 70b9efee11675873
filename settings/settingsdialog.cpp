#include "settingsdialog.h"

#include "twips.h"

#include <QCloseEvent>

SettingsDialog::SettingsDialog(const char *name, const QString &title, const TwipsBox &frame)
    : QDialog(nullptr)
{
    setObjectName(QLatin1String(name));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    const QSize size = TwipsSize(frame.width, frame.height);
    setGeometry(QRect(TwipsPoint(frame.left, frame.top), size));
    setFixedSize(size);
}

void SettingsDialog::reject()
{
    hide();
}

void SettingsDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

ControlRow SettingsDialog::OkButtonRow(const char *name, const TwipsBox &box)
{
    // In a dialog every button also takes Enter while it has the focus.
    return {.name = name,
            .kind = ControlKind::Button,
            .text = u"ＯＫ",
            .box = box,
            .font = {u"System", 13.5},
            .tooltip = u"設定を保存",
            .defaultButton = true,
            .enterWhenFocused = true};
}

ControlRow SettingsDialog::CancelButtonRow(const char *name, const TwipsBox &box)
{
    return {.name = name,
            .kind = ControlKind::Button,
            .text = u"ｷｬﾝｾﾙ",
            .box = box,
            .enterWhenFocused = true};
}
