#include "frmshitsudo.h"

#include "forms.h"
#include "frmshitsudo2.h"
#include "layoutfont.h"
#include "resulttext.h"
#include "twips.h"
#include "wetra_version.h"
#include "windowing.h"
#include "windowpreferences.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

const QColor PaleCyan(192, 255, 255);
const QColor LightAqua(128, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Teal(0, 128, 128);

QLabel *MakeLabel(QWidget *parent, const QString &text, const QRect &twips, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(twips);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

frmshitsudo::frmshitsudo(Forms &forms) : forms_(forms)
{
    setObjectName(QStringLiteral("frmshitsudo"));
    setWindowTitle(QStringLiteral("湿度計算 ( Wetra )"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PaleCyan);
    setPalette(palette);
    setFont(LayoutFont(QStringLiteral("System"), 13.5));

    createControls();
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setGeometry(QRect(TwipsPoint(435, 1005), sizeHint()));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmshitsudo::Timer1_Timer);
    Timer1->start();
}

void frmshitsudo::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(TwipsSize(3870, 4185));
    setCentralWidget(client);

    const QFont boldSystem = LayoutFont(QStringLiteral("System"), 13.5, true);

    txtkankyu = new QLineEdit(client);
    txtkankyu->setObjectName(QStringLiteral("txtkankyu"));
    txtkankyu->setGeometry(TwipsRect(1920, 240, 735, 405));
    txtkankyu->setToolTip(QStringLiteral("乾球湿度（℃）を入力"));
    txtkankyu->setAccessibleName(QStringLiteral("乾球温度"));

    txtshittukyu = new QLineEdit(client);
    txtshittukyu->setObjectName(QStringLiteral("txtshittukyu"));
    txtshittukyu->setGeometry(TwipsRect(1920, 840, 735, 405));
    txtshittukyu->setToolTip(QStringLiteral("湿球湿度（℃）を入力"));
    txtshittukyu->setAccessibleName(QStringLiteral("湿球温度"));

    lblshitsudo = MakeResultLabel(client, TwipsRect(1920, 1440, 735, 390));

    Command3 = new QPushButton(QStringLiteral("リセット"), client);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(TwipsRect(840, 3480, 975, 495));
    Command3->setFont(LayoutFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    Command3->setToolTip(QStringLiteral("乾球湿度と湿球湿度を空白にする。"));
    Command3->setAutoDefault(false);
    connect(Command3, &QPushButton::clicked, this, &frmshitsudo::Command3_Click);

    Command2 = new QPushButton(QStringLiteral("終了"), client);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwipsRect(2040, 3480, 975, 495));
    Command2->setToolTip(QStringLiteral("Wetraを終了"));
    Command2->setAutoDefault(false);
    {
        QPalette p = Command2->palette();
        p.setColor(QPalette::Button, p.color(QPalette::Base));
        Command2->setPalette(p);
    }
    connect(Command2, &QPushButton::clicked, this, &frmshitsudo::Command2_Click);
    // Exit is the window's cancel button: Escape anywhere in the window presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, Command2, &QPushButton::click);

    lblkankyu = MakeLabel(client, QStringLiteral("乾球温度："), TwipsRect(600, 360, 1335, 375),
                          Qt::AlignRight);
    lblkankyu->setObjectName(QStringLiteral("lblkankyu"));
    lblkankyu->setFont(boldSystem);
    SetTextColour(lblkankyu, Blue);

    lblshittukyu = MakeLabel(client, QStringLiteral("湿球温度："), TwipsRect(600, 960, 1335, 375),
                             Qt::AlignRight);
    lblshittukyu->setObjectName(QStringLiteral("lblshittukyu"));
    lblshittukyu->setFont(boldSystem);
    SetTextColour(lblshittukyu, Blue);

    Label1 = MakeLabel(client, QStringLiteral("℃"), TwipsRect(2760, 360, 375, 375), Qt::AlignLeft);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldSystem);

    lbl2shitsudo = MakeLabel(client, QStringLiteral("相対湿度："), TwipsRect(600, 1560, 1335, 375),
                             Qt::AlignRight);
    lbl2shitsudo->setObjectName(QStringLiteral("lbl2shitsudo"));
    lbl2shitsudo->setFont(boldSystem);
    SetTextColour(lbl2shitsudo, Teal);

    Label2 = MakeLabel(client, QStringLiteral("℃"), TwipsRect(2760, 960, 375, 375), Qt::AlignLeft);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(boldSystem);

    Label3 =
        MakeLabel(client, QStringLiteral("％"), TwipsRect(2760, 1560, 375, 375), Qt::AlignLeft);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(boldSystem);

    lblshitsudokei = MakeLabel(client, QStringLiteral("(アスマン通風温湿度計用)"),
                               TwipsRect(360, 2040, 3135, 495), Qt::AlignHCenter);
    lblshitsudokei->setObjectName(QStringLiteral("lblshitsudokei"));
    lblshitsudokei->setToolTip(QStringLiteral("湿度計の種類"));
    SetBackground(lblshitsudokei, LightAqua);

    Label4 = MakeLabel(client, QStringLiteral("補正気圧："), TwipsRect(360, 2520, 1455, 375),
                       Qt::AlignRight);
    Label4->setObjectName(QStringLiteral("Label4"));
    SetBackground(Label4, LightAqua);

    lblhoseikiatsu = MakeLabel(client, QStringLiteral("1007"), TwipsRect(1800, 2520, 1335, 375),
                               Qt::AlignHCenter);
    lblhoseikiatsu->setObjectName(QStringLiteral("lblhoseikiatsu"));
    lblhoseikiatsu->setToolTip(QStringLiteral("補正気圧通常は、1007mb"));
    SetBackground(lblhoseikiatsu, LightAqua);

    Label6 = MakeLabel(client, QStringLiteral("乾湿定数："), TwipsRect(360, 2880, 1455, 375),
                       Qt::AlignRight);
    Label6->setObjectName(QStringLiteral("Label6"));
    SetBackground(Label6, LightAqua);

    lblkanshitsuteisuu = MakeLabel(client, QStringLiteral("0.000662"),
                                   TwipsRect(1800, 2880, 1695, 375), Qt::AlignHCenter);
    lblkanshitsuteisuu->setObjectName(QStringLiteral("lblkanshitsuteisuu"));
    lblkanshitsuteisuu->setToolTip(QStringLiteral(
        "乾湿定数（風速などから変わる）通常ｱｽﾏﾝは、0.000662、家庭用は、0.0008くらい"));
    SetBackground(lblkanshitsuteisuu, LightAqua);

    // Created last, so it lies over the right end of the pressure label.
    Label5 =
        MakeLabel(client, QStringLiteral("ｍｂ"), TwipsRect(3000, 2520, 495, 375), Qt::AlignLeft);
    Label5->setObjectName(QStringLiteral("Label5"));
    SetBackground(Label5, LightAqua);

    // The caption "相対湿度：" reaches one pixel into the result box. With the opaque result
    // above it, a new result repaints the result alone instead of the caption as well.
    lblshitsudo->raise();

    setTabOrder(txtkankyu, txtshittukyu);
    setTabOrder(txtshittukyu, Command3);
    setTabOrder(Command3, Command2);
    txtkankyu->setFocus();
}

void frmshitsudo::createMenus()
{
    const auto addMenu = [this](const QString &title, const char *name) {
        QMenu *menu = menuBar()->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto addItem = [this](QMenu *menu, const QString &text, const char *name,
                                void (frmshitsudo::*handler)()) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    mnusettutei = addMenu(QStringLiteral("設定"), "mnusettutei");
    mnushitsudokei = addItem(mnusettutei, QStringLiteral("湿度計選択"), "mnushitsudokei",
                             &frmshitsudo::mnushitsudokei_Click);
    mnuteisuu = addItem(mnusettutei, QStringLiteral("乾湿定数・補正気圧入力"), "mnuteisuu",
                        &frmshitsudo::mnuteisuu_Click);
    mnusyuuryo =
        addItem(mnusettutei, QStringLiteral("終了"), "mnusyuuryo", &frmshitsudo::mnusyuuryo_Click);

    mnusonota = addMenu(QStringLiteral("その他"), "mnusonota");
    mnuzenmen = addItem(mnusonota, QStringLiteral("常に前面表示"), "mnuzenmen",
                        &frmshitsudo::mnuzenmen_Click);
    mnuzenmen->setCheckable(true);
    mnulittle =
        addItem(mnusonota, QStringLiteral("縮小版"), "mnulittle", &frmshitsudo::mnulittle_Click);

    mnuhlp = addMenu(QStringLiteral("ヘルプ"), "mnuhlp");
    mnuhelp = addItem(mnuhlp, QStringLiteral("ヘルプ"), "mnuhelp", &frmshitsudo::mnuhelp_Click);
    mnuver = addItem(mnuhlp, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), "mnuver", &frmshitsudo::mnuver_Click);
}

void frmshitsudo::Form_Load()
{
    Module1 &module = forms_.module1();
    forms_.setVersionText(QString::fromUtf8(WETRA_VERSION_COMMENT));
    LoadWindowPreferences(forms_);

    const bool onTop = IsOn(module.zenmen);
    mnuzenmen->setChecked(onTop);
    if (!IsOn(module.syukusyo)) {
        SetTopmost(*this, onTop);
    } else {
        // The main window is not shown only to be hidden again: a window manager would flash
        // its frame on the screen. It takes the mode over when it is shown.
        SetStaysOnTop(*this, onTop);
        frmshitsudo2 &compact = forms_.compactWindow();
        ShowModeless(compact);
        compact.chkzenmen->setChecked(onTop);
        SetTopmost(compact, onTop);
    }

    forms_.loadCalculationSettings();
    txtkankyu->setText(QString());
    txtshittukyu->setText(QString());
}

void frmshitsudo::ExitSequence(const QString &compactMode)
{
    forms_.module1().syukusyo = compactMode;
    SaveWindowPreferences(forms_);
    forms_.endProcess();
}

void frmshitsudo::Command3_Click()
{
    txtkankyu->setText(QString());
    txtshittukyu->setText(QString());
    lblshitsudo->setText(QString());
    txtkankyu->setFocus();
}

void frmshitsudo::Command2_Click()
{
    ExitSequence(FlagFalse);
}

void frmshitsudo::mnushitsudokei_Click()
{
    forms_.showDialog(Forms::Dialog::Hygrometer);
}

void frmshitsudo::mnuteisuu_Click()
{
    forms_.showDialog(Forms::Dialog::Constants);
}

void frmshitsudo::mnusyuuryo_Click()
{
    ExitSequence(FlagFalse);
}

void frmshitsudo::mnuzenmen_Click()
{
    // The item is checkable, so Qt has already moved the check mark when this runs: a mark
    // that is now set was off before the click.
    const bool onTop = mnuzenmen->isChecked();
    forms_.module1().zenmen = FlagText(onTop);
    SetTopmost(*this, onTop);
}

void frmshitsudo::mnulittle_Click()
{
    frmshitsudo2 &compact = forms_.compactWindow();
    const bool onTop = IsOn(forms_.module1().zenmen);
    compact.chkzenmen->setChecked(onTop);
    SetTopmost(compact, onTop);
    hide();
    ShowModeless(compact);
}

void frmshitsudo::mnuhelp_Click()
{
    forms_.helpCommand();
}

void frmshitsudo::mnuver_Click()
{
    forms_.showDialog(Forms::Dialog::Version);
}

void frmshitsudo::Timer1_Timer()
{
    const QString pressure = lblhoseikiatsu->text();
    const QString constant = lblkanshitsuteisuu->text();
    ShowResult(*lblshitsudo,
               ResultText(txtkankyu->text(), txtshittukyu->text(), pressure, constant));
    frmshitsudo2 &compact = forms_.compactWindow();
    ShowResult(*compact.lblshitsudo, ResultText(compact.txtkankyu->text(),
                                                compact.txtshittukyu->text(), pressure, constant));
}

void frmshitsudo::closeEvent(QCloseEvent *event)
{
    // Closing the window through its frame is its exit command; the process ends in there.
    event->ignore();
    Command2_Click();
}
