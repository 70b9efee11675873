#include "frmshitsudokei.h"

#include "calculationsettings.h"
#include "dialogbuttons.h"
#include "forms.h"
#include "frmshitsudo.h"
#include "frmteisuu.h"
#include "layoutfont.h"
#include "twips.h"
#include "windowing.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRadioButton *MakeOption(QWidget *parent, const QString &text, const char *name,
                         const QRect &geometry, const QString &tooltip)
{
    auto *option = new QRadioButton(text, parent);
    option->setObjectName(QLatin1String(name));
    option->setGeometry(geometry);
    option->setFont(LayoutFont(QStringLiteral("System"), 13.5, true));
    option->setToolTip(tooltip);
    return option;
}

} // namespace

frmshitsudokei::frmshitsudokei(Forms &forms) : QDialog(nullptr), forms_(forms)
{
    setObjectName(QStringLiteral("frmshitsudokei"));
    // A fixed dialog frame: a title and a close command only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("湿度計選択"));
    setGeometry(QRect(TwipsPoint(4920, 2865), TwipsSize(3660, 2475)));
    setFixedSize(TwipsSize(3660, 2475));

    // Both options start cleared; start-up selects the stored type.
    optasuman = MakeOption(this, QStringLiteral("アスマン通風温湿度計"), "optasuman",
                           TwipsRect(480, 360, 2895, 375),
                           QStringLiteral("ｱｽﾏﾝ通風温湿度計にセット（乾湿定数を0.000662にする）"));
    opttsuujyo = MakeOption(this, QStringLiteral("家庭用温湿度計"), "opttsuujyo",
                            TwipsRect(480, 960, 3015, 495),
                            QStringLiteral("家庭用温湿度計にセット（乾湿定数を0.0008にする）"));

    cmdok = MakeOkButton(this, "cmdok", TwipsRect(840, 1920, 975, 495));
    connect(cmdok, &QPushButton::clicked, this, &frmshitsudokei::cmdok_Click);
    cmdshitsudokeiCAN =
        MakeCancelButton(this, "cmdshitsudokeiCAN", TwipsRect(2040, 1920, 975, 495));
    connect(cmdshitsudokeiCAN, &QPushButton::clicked, this,
            &frmshitsudokei::cmdshitsudokeiCAN_Click);

    setTabOrder(optasuman, opttsuujyo);
    setTabOrder(opttsuujyo, cmdok);
    setTabOrder(cmdok, cmdshitsudokeiCAN);
    optasuman->setFocus();
}

void frmshitsudokei::cmdok_Click()
{
    const bool aspirated = optasuman->isChecked();
    frmshitsudo &main = forms_.mainWindow();
    main.lblshitsudokei->setText(HygrometerTypeLabel(aspirated));
    main.lblkanshitsuteisuu->setText(HygrometerConstant(aspirated));
    forms_.constantsDialog().txtkanshitsuteisuu->setText(HygrometerConstant(aspirated));
    Module1 &module = forms_.module1();
    module.shitsudokei = FlagText(aspirated);
    module.kanshitsuteisuu = main.lblkanshitsuteisuu->text();
    SaveCalculationSettings(module);
    ShowModeless(main);
    hide();
}

void frmshitsudokei::cmdshitsudokeiCAN_Click()
{
    hide();
}

void frmshitsudokei::reject()
{
    cmdshitsudokeiCAN_Click();
}

void frmshitsudokei::closeEvent(QCloseEvent *event)
{
    event->ignore();
    cmdshitsudokeiCAN_Click();
}
