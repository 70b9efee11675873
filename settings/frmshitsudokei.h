#pragma once

#include <QDialog>

class Forms;
class QPushButton;
class QRadioButton;

// The hygrometer-type dialog: aspirated psychrometer or household thermo-hygrometer. OK sets the
// type and its standard constant on the main window and in the settings file; Cancel only
// hides, keeping the selection.
class frmshitsudokei : public QDialog
{
    Q_OBJECT

public:
    explicit frmshitsudokei(Forms &forms);

    QRadioButton *optasuman;
    QRadioButton *opttsuujyo;
    QPushButton *cmdok;
    QPushButton *cmdshitsudokeiCAN;

    void cmdok_Click();
    void cmdshitsudokeiCAN_Click();

    // Escape and the frame's close command only hide the dialog, as Cancel does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Forms &forms_;
};
