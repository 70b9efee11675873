#include "frmshitsudo.h"

#include "formbuilder.h"
#include "forms.h"
#include "layoutfont.h"
#include "stacking.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

const QColor LightAqua(128, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Teal(0, 128, 128);

// For rows that need bold; a row without a face inherits the regular System font the constructor
// sets on the window.
const TableFont BoldSystem{u"System", 13.5, true};
const QList<RoleColour> BlueText{{.role = QPalette::WindowText, .colour = Blue}};
// Needs opaque set in the same row, since a label otherwise lets the window show through and this
// colour is not painted.
const QList<RoleColour> AquaBackground{{.role = QPalette::Window, .colour = LightAqua}};
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignTop;

// The temperature rows come first, so the focus starts there and Tab goes on to reset and then
// exit. Boxes are in twips: {1920, 240, 735, 405} is 49 by 27 pixels at (128, 16). The texts
// "1007" and "0.000662" stand only until showCalculationSettings replaces them. The pressure label
// ends at 1800 + 1335 = 3135 and the unit label starts at 3000, so they overlap by 9 pixels.
const ControlRow Controls[] = {
    TemperatureInputRow(Bulb::Dry, {1920, 240, 735, 405}),
    TemperatureInputRow(Bulb::Wet, {1920, 840, 735, 405}),
    ResultLabelRow({1920, 1440, 735, 390}),
    {.name = "Command3",
     .kind = ControlKind::Button,
     .text = u"リセット",
     .box = {840, 3480, 975, 495},
     .font = {u"ＭＳ ゴシック", 9.75},
     .tooltip = u"乾球湿度と湿球湿度を空白にする。",
     .enterWhenFocused = true},
    {.name = "Command2",
     .kind = ControlKind::Button,
     .text = u"終了",
     .box = {2040, 3480, 975, 495},
     .colours = {{.role = QPalette::Button, .from = QPalette::Base}},
     .tooltip = u"Wetraを終了",
     .enterWhenFocused = true},
    {.name = "lblkankyu",
     .text = u"乾球温度：",
     .box = {600, 360, 1335, 375},
     .font = BoldSystem,
     .colours = BlueText,
     .align = Right},
    {.name = "lblshittukyu",
     .text = u"湿球温度：",
     .box = {600, 960, 1335, 375},
     .font = BoldSystem,
     .colours = BlueText,
     .align = Right},
    {.name = "Label1",
     .text = u"℃",
     .box = {2760, 360, 375, 375},
     .font = BoldSystem,
     .align = Left},
    {.name = "lbl2shitsudo",
     .text = u"相対湿度：",
     .box = {600, 1560, 1335, 375},
     .font = BoldSystem,
     .colours = {{.role = QPalette::WindowText, .colour = Teal}},
     .align = Right},
    {.name = "Label2",
     .text = u"℃",
     .box = {2760, 960, 375, 375},
     .font = BoldSystem,
     .align = Left},
    {.name = "Label3",
     .text = u"％",
     .box = {2760, 1560, 375, 375},
     .font = BoldSystem,
     .align = Left},
    {.name = "lblshitsudokei",
     .text = u"(アスマン通風温湿度計用)",
     .box = {360, 2040, 3135, 495},
     .colours = AquaBackground,
     .opaque = true,
     .tooltip = u"湿度計の種類",
     .align = Centre},
    {.name = "Label4",
     .text = u"補正気圧：",
     .box = {360, 2520, 1455, 375},
     .colours = AquaBackground,
     .opaque = true,
     .align = Right},
    {.name = "lblhoseikiatsu",
     .text = u"1007",
     .box = {1800, 2520, 1335, 375},
     .colours = AquaBackground,
     .opaque = true,
     .tooltip = u"補正気圧通常は、1007mb",
     .align = Centre},
    {.name = "Label6",
     .text = u"乾湿定数：",
     .box = {360, 2880, 1455, 375},
     .colours = AquaBackground,
     .opaque = true,
     .align = Right},
    {.name = "lblkanshitsuteisuu",
     .text = u"0.000662",
     .box = {1800, 2880, 1695, 375},
     .colours = AquaBackground,
     .opaque = true,
     .tooltip = u"乾湿定数（風速などから変わる）通常ｱｽﾏﾝは、0.000662、家庭用は、0.0008くらい",
     .align = Centre},
    // Last, so it lies over the right end of the pressure label.
    {.name = "Label5",
     .text = u"ｍｂ",
     .box = {3000, 2520, 495, 375},
     .colours = AquaBackground,
     .opaque = true,
     .align = Left},
};

} // namespace

// The span points at a table with static storage, so it stays valid for the whole run and needs no
// window to exist.
std::span<const ControlRow> frmshitsudo::controlTable()
{
    return Controls;
}

frmshitsudo::frmshitsudo(Forms &forms) : forms_(forms)
{
    setObjectName(QStringLiteral("frmshitsudo"));
    setWindowTitle(QStringLiteral("湿度計算 ( Wetra )"));
    PaintGround(*this, PaleCyan, false);
    setFont(LayoutFont(QStringLiteral("System"), 13.5));

    createControls();
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The design position is that of the client area below the menu bar, so the window starts
    // the menu bar's height above it. A geometry, unlike a move, leaves the frame out.
    const QRect design(TwipsPoint(435, 1005), sizeHint());
    setGeometry(design);
    layout()->activate();
    setGeometry(design.translated(0, -centralWidget()->y()));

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
    BuildControls(*client, Controls);

    reading_ = Reading(*this, *client);
    lblshitsudokei = FormControl<QLabel>(*client, "lblshitsudokei");
    lblhoseikiatsu = FormControl<QLabel>(*client, "lblhoseikiatsu");
    lblkanshitsuteisuu = FormControl<QLabel>(*client, "lblkanshitsuteisuu");
    auto *reset = FormControl<QPushButton>(*client, "Command3");
    auto *exit = FormControl<QPushButton>(*client, "Command2");
    connect(reset, &QPushButton::clicked, this, &frmshitsudo::Command3_Click);
    connect(exit, &QPushButton::clicked, this, &frmshitsudo::Command2_Click);
    // Exit is the window's cancel button: Escape anywhere in the window presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, exit, &QPushButton::click);

    // The caption "相対湿度：" reaches one pixel into the result box. With the opaque result
    // above it, a new result repaints the result alone instead of the caption as well.
    FormControl<QLabel>(*client, "lblshitsudo")->raise();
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

    // The titles stand on the window's ground; a style draws them in the button text colour.
    PaintRoles(*menuBar(), {{.role = QPalette::ButtonText, .colour = Qt::black}}, false);
    QMenu *settings = addMenu(QStringLiteral("設定"), "mnusettutei");
    // F10 opens the menu bar at its first menu with its first item marked, as on the desktops
    // the program runs on, so that a screen reader says where the keys now are; Alt alone
    // only marks the titles.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this, settings] {
        menuBar()->setActiveAction(settings->menuAction());
        settings->setActiveAction(settings->actions().constFirst());
    });
    addItem(settings, QStringLiteral("湿度計選択"), "mnushitsudokei",
            &frmshitsudo::mnushitsudokei_Click);
    addItem(settings, QStringLiteral("乾湿定数・補正気圧入力"), "mnuteisuu",
            &frmshitsudo::mnuteisuu_Click);
    addItem(settings, QStringLiteral("終了"), "mnusyuuryo", &frmshitsudo::mnusyuuryo_Click);

    QMenu *others = addMenu(QStringLiteral("その他"), "mnusonota");
    mnuzenmen =
        addItem(others, QStringLiteral("常に前面表示"), "mnuzenmen", &frmshitsudo::mnuzenmen_Click);
    mnuzenmen->setCheckable(true);
    addItem(others, QStringLiteral("縮小版"), "mnulittle", &frmshitsudo::mnulittle_Click);

    QMenu *help = addMenu(QStringLiteral("ヘルプ"), "mnuhlp");
    addItem(help, QStringLiteral("ヘルプ"), "mnuhelp", &frmshitsudo::mnuhelp_Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), "mnuver", &frmshitsudo::mnuver_Click);
}

void frmshitsudo::Form_Load()
{
    forms_.startUp();
}

// Changes the display only. The calculation never reads these labels; recalculate gets pressure
// and constant as arguments.
void frmshitsudo::showCalculationSettings(const QString &pressure, const QString &constant,
                                          const QString &hygrometerType)
{
    lblhoseikiatsu->setText(pressure);
    lblkanshitsuteisuu->setText(constant);
    lblshitsudokei->setText(hygrometerType);
}

void frmshitsudo::setAlwaysOnTop(bool on)
{
    // setChecked does not emit triggered, so mnuzenmen_Click does not run and the shared mode in
    // Module1 is not written from here.
    mnuzenmen->setChecked(on);
    SetTopmost(*this, on);
}

void frmshitsudo::setAlwaysOnTopWhenShown(bool on)
{
    mnuzenmen->setChecked(on);
    SetTopmostWhenShown(*this, on);
}

void frmshitsudo::Command3_Click()
{
    reading_.reset();
}

void frmshitsudo::Command2_Click()
{
    // FlagFalse is the compact mode to record: leaving from this window means the compact one was
    // not in use. The menu's exit item and the frame's close button end the same way.
    forms_.exitSequence(FlagFalse);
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
    forms_.exitSequence(FlagFalse);
}

void frmshitsudo::mnuzenmen_Click()
{
    // The item is checkable, so Qt has already moved the check mark when this runs: a mark
    // that is now set was off before the click.
    const bool onTop = mnuzenmen->isChecked();
    forms_.setAlwaysOnTopMode(onTop);
    SetTopmost(*this, onTop);
}

void frmshitsudo::mnulittle_Click()
{
    // The owner does the whole switch, including hiding this window and passing on the
    // always-on-top mode.
    forms_.switchToCompact();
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
    // Does not compute here: the owner's tick serves both windows and supplies the pressure and
    // constant that recalculate needs.
    forms_.tick();
}

void frmshitsudo::closeEvent(QCloseEvent *event)
{
    // Closing the window through its frame is its exit command; the process ends in there.
    event->ignore();
    Command2_Click();
}
