#pragma once

#include <QDialog>

class Forms;
class QLabel;
class QLineEdit;
class QPushButton;

// The constants dialog: the pressure and the psychrometer constant, typed freely. OK puts them
// into the main window and the settings file; Cancel only hides, keeping what was typed.
class frmteisuu : public QDialog
{
    Q_OBJECT

public:
    explicit frmteisuu(Forms &forms);

    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *txthoseikiatsu;
    QLineEdit *txtkanshitsuteisuu;
    QLabel *Label3;
    QPushButton *Command1;
    QPushButton *cmdteisuuCAN;

    void Command1_Click();
    void cmdteisuuCAN_Click();

    // Escape and the frame's close command only hide the dialog, as Cancel does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Forms &forms_;
};
