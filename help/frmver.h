#pragma once

#include "formtable.h"

#include <QWidget>
#include <span>

class Forms;

// The version dialog: the version text inside a green frame, and OK. Modeless and ownerless;
// it reads the version text of the build when it is made.
class frmver : public QWidget
{
    Q_OBJECT

public:
    explicit frmver(Forms &forms);

    // The window's controls as they are made.
    static std::span<const ControlRow> controlTable();

public Q_SLOTS:
    void cmdok_Click();

private:
    Forms &forms_;
};
