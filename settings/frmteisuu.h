#pragma once

#include <QDialog>

class Forms;
class QLineEdit;

// The constants dialog: the pressure and the psychrometer constant, typed freely. OK puts them
// into the main window and the settings file; Cancel only hides, keeping what was typed.
class frmteisuu : public QDialog
{
    Q_OBJECT

public:
    explicit frmteisuu(Forms &forms);

    // The settings as loaded at start-up.
    void showSettings(const QString &pressure, const QString &constant);
    // The standard constant of a newly confirmed hygrometer type; a pressure typed and not yet
    // confirmed stays.
    void showConstant(const QString &constant);

    // Escape and the frame's close command only hide the dialog, as Cancel does.
    void reject() override;

public Q_SLOTS:
    void Command1_Click();
    void cmdteisuuCAN_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Forms &forms_;
    QLineEdit *txthoseikiatsu = nullptr;
    QLineEdit *txtkanshitsuteisuu = nullptr;
};
