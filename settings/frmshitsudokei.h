#pragma once

#include "settingsdialog.h"

#include <span>

class Forms;
class QRadioButton;

// The hygrometer-type dialog: aspirated psychrometer or household thermo-hygrometer. OK confirms
// the type to the owner, which keeps it with its standard constant, shows both on the main
// window and saves the settings file; Cancel only hides, keeping the selection.
class frmshitsudokei : public SettingsDialog
{
    Q_OBJECT

public:
    explicit frmshitsudokei(Forms &forms);

    // The dialog's controls as they are made.
    static std::span<const ControlRow> controlTable();

    // Selects the type as loaded at start-up.
    void showType(bool aspirated);

public Q_SLOTS:
    void cmdok_Click();
    void cmdshitsudokeiCAN_Click();

private:
    Forms &forms_;
    QRadioButton *optasuman = nullptr;
    QRadioButton *opttsuujyo = nullptr;
};
