#pragma once

#include "formtable.h"
#include "readingrows.h"

#include <QMainWindow>
#include <span>

class Forms;
class QAction;
class QLabel;
class QTimer;

// The main window: the two temperature inputs, the result, the calculation settings on show,
// and the menus that reach every other window. Its timer drives the recalculation.
class frmshitsudo : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmshitsudo(Forms &forms);

    // The window's controls as they are made.
    static std::span<const ControlRow> controlTable();

    // Start-up; runs once, before the window is first shown: the owner's startUp.
    void Form_Load();

    // The two inputs and the result: the main window's half of a tick, and its reset.
    Reading &reading() { return reading_; }

    // Shows the calculation settings, as the owner holds them.
    void showCalculationSettings(const QString &pressure, const QString &constant,
                                 const QString &hygrometerType);

    // Puts the check mark of the always-on-top item and the window's stacking in line with the
    // mode, and shows the window.
    void setAlwaysOnTop(bool on);
    // The same for a window that is to stay hidden for now; the mode takes effect when it is
    // shown.
    void setAlwaysOnTopWhenShown(bool on);

public Q_SLOTS:
    void Command3_Click();
    void Command2_Click();
    void mnushitsudokei_Click();
    void mnuteisuu_Click();
    void mnusyuuryo_Click();
    void mnuzenmen_Click();
    void mnulittle_Click();
    void mnuhelp_Click();
    void mnuver_Click();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createMenus();

    Forms &forms_;
    Reading reading_;
    QLabel *lblshitsudokei = nullptr;
    QLabel *lblhoseikiatsu = nullptr;
    QLabel *lblkanshitsuteisuu = nullptr;
    QAction *mnuzenmen = nullptr;
    QTimer *Timer1 = nullptr;
};
