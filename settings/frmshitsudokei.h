#pragma once

#include <QDialog>

class Forms;
class QRadioButton;

// The hygrometer-type dialog: aspirated psychrometer or household thermo-hygrometer. OK sets the
// type and its standard constant on the main window and in the settings file; Cancel only
// hides, keeping the selection.
class frmshitsudokei : public QDialog
{
    Q_OBJECT

public:
    explicit frmshitsudokei(Forms &forms);

    // Selects the type as loaded at start-up.
    void showType(bool aspirated);

    // Escape and the frame's close command only hide the dialog, as Cancel does.
    void reject() override;

public Q_SLOTS:
    void cmdok_Click();
    void cmdshitsudokeiCAN_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Forms &forms_;
    QRadioButton *optasuman = nullptr;
    QRadioButton *opttsuujyo = nullptr;
};
