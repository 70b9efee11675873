#pragma once

#include "formtable.h"
#include "readingrows.h"

#include <QWidget>
#include <span>

class Forms;
class QCheckBox;

// The compact window: the same two inputs and result as the main window, an always-on-top
// check box, Reset, Exit and the way back. It computes with the pressure and constant the owner
// keeps, as the main window does, and its result stays current while it is hidden.
class frmshitsudo2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmshitsudo2(Forms &forms);

    // The window's controls as they are made.
    static std::span<const ControlRow> controlTable();

    // The two inputs and the result: the compact window's half of a tick, and its reset.
    Reading &reading() { return reading_; }

    // Puts the check box and the window's stacking in line with the mode, and shows the window.
    void setAlwaysOnTop(bool on);

public Q_SLOTS:
    void cmdreturn_Click();
    void chkzenmen_Click();
    void cmdreset_Click();
    void cmdend_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Forms &forms_;
    Reading reading_;
    QCheckBox *chkzenmen = nullptr;
};
