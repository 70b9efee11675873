#include "frmteisuu.h"

#include "calculationsettings.h"
#include "dialogbuttons.h"
#include "forms.h"
#include "frmshitsudo.h"
#include "frmshitsudokei.h"
#include "layoutfont.h"
#include "twips.h"
#include "windowing.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace {

QLabel *MakeLabel(QWidget *parent, const QString &text, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(LayoutFont(QStringLiteral("System"), 13.5, true));
    return label;
}

QLineEdit *MakeBox(QWidget *parent, const QString &text, const char *name, const QRect &geometry,
                   const QString &tooltip)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFont(LayoutFont(QStringLiteral("System"), 13.5, true));
    box->setToolTip(tooltip);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

} // namespace

frmteisuu::frmteisuu(Forms &forms) : QDialog(nullptr), forms_(forms)
{
    setObjectName(QStringLiteral("frmteisuu"));
    // A fixed dialog frame: a title and a close command only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("補正気圧・乾湿定数入力"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setGeometry(QRect(TwipsPoint(5055, 3030), TwipsSize(3630, 2490)));
    setFixedSize(TwipsSize(3630, 2490));

    Label1 =
        MakeLabel(this, QStringLiteral("補正気圧："), "Label1", TwipsRect(360, 360, 1335, 375));
    Label2 =
        MakeLabel(this, QStringLiteral("乾湿定数："), "Label2", TwipsRect(360, 960, 1335, 375));
    txthoseikiatsu =
        MakeBox(this, QStringLiteral("1007"), "txthoseikiatsu", TwipsRect(1680, 360, 855, 405),
                QStringLiteral("補正気圧（通常は、1007mb）"));
    txtkanshitsuteisuu = MakeBox(
        this, QStringLiteral("0.000662"), "txtkanshitsuteisuu", TwipsRect(1680, 960, 1455, 405),
        QStringLiteral("乾湿定数（風速などで変わる\u3000通常ｱｽﾏﾝは、0.000662、家庭用は、"
                       "0.0008くらい\u3000）"));
    Label3 = MakeLabel(this, QStringLiteral("ｍｂ"), "Label3", TwipsRect(2640, 480, 615, 375));

    Command1 = MakeOkButton(this, "Command1", TwipsRect(840, 1800, 975, 495));
    connect(Command1, &QPushButton::clicked, this, &frmteisuu::Command1_Click);
    cmdteisuuCAN = MakeCancelButton(this, "cmdteisuuCAN", TwipsRect(2040, 1800, 975, 495));
    connect(cmdteisuuCAN, &QPushButton::clicked, this, &frmteisuu::cmdteisuuCAN_Click);

    setTabOrder(txthoseikiatsu, txtkanshitsuteisuu);
    setTabOrder(txtkanshitsuteisuu, Command1);
    setTabOrder(Command1, cmdteisuuCAN);
    txthoseikiatsu->setFocus();
}

void frmteisuu::Command1_Click()
{
    ShowModeless(forms_.mainWindow());
    forms_.hygrometerDialog().hide();
    hide();
    Module1 &module = forms_.module1();
    module.hoseikiatsu = txthoseikiatsu->text();
    module.kanshitsuteisuu = txtkanshitsuteisuu->text();
    frmshitsudo &main = forms_.mainWindow();
    main.lblkanshitsuteisuu->setText(module.kanshitsuteisuu);
    main.lblhoseikiatsu->setText(module.hoseikiatsu);
    SaveCalculationSettings(module);
}

void frmteisuu::cmdteisuuCAN_Click()
{
    hide();
}

void frmteisuu::reject()
{
    cmdteisuuCAN_Click();
}

void frmteisuu::closeEvent(QCloseEvent *event)
{
    event->ignore();
    cmdteisuuCAN_Click();
}
