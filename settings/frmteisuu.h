#pragma once

#include "settingsdialog.h"

#include <span>

class Forms;
class QLineEdit;

// The constants dialog: the pressure and the psychrometer constant, typed freely. OK confirms
// them to the owner, which keeps them, shows them on the main window and saves the settings
// file; Cancel only hides, keeping what was typed.
class frmteisuu : public SettingsDialog
{
    Q_OBJECT

public:
    explicit frmteisuu(Forms &forms);

    // The dialog's controls as they are made.
    static std::span<const ControlRow> controlTable();

    // The settings as loaded at start-up.
    void showSettings(const QString &pressure, const QString &constant);
    // The standard constant of a newly confirmed hygrometer type; a pressure typed and not yet
    // confirmed stays.
    void showConstant(const QString &constant);

public Q_SLOTS:
    void Command1_Click();
    void cmdteisuuCAN_Click();

private:
    Forms &forms_;
    QLineEdit *txthoseikiatsu = nullptr;
    QLineEdit *txtkanshitsuteisuu = nullptr;
};
