#pragma once

#include <QMainWindow>

class Forms;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

// The main window: the two temperature inputs, the result, the calculation settings on show,
// and the menus that reach every other window. Its timer drives the recalculation.
class frmshitsudo : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmshitsudo(Forms &forms);

    // Start-up; runs once, before the window is first shown. Leaves the window hidden when the
    // compact window was in use at the last exit.
    void Form_Load();

    // The exit sequence of every exit command: records the compact mode, saves the window
    // preferences and ends the process at once.
    void ExitSequence(const QString &compactMode);

    QLineEdit *txtkankyu;
    QLineEdit *txtshittukyu;
    QLabel *lblshitsudo;
    QPushButton *Command3;
    QPushButton *Command2;
    QLabel *lblkankyu;
    QLabel *lblshittukyu;
    QLabel *Label1;
    QLabel *lbl2shitsudo;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *lblshitsudokei;
    QLabel *Label4;
    QLabel *lblhoseikiatsu;
    QLabel *Label6;
    QLabel *lblkanshitsuteisuu;
    QLabel *Label5;
    QTimer *Timer1;

    QMenu *mnusettutei;
    QAction *mnushitsudokei;
    QAction *mnuteisuu;
    QAction *mnusyuuryo;
    QMenu *mnusonota;
    QAction *mnuzenmen;
    QAction *mnulittle;
    QMenu *mnuhlp;
    QAction *mnuhelp;
    QAction *mnuver;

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
};
