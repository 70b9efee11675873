#pragma once

#include "formtable.h"

#include <QWidget>
#include <span>

class Forms;
class QLabel;

// The version dialog: the version text inside a green frame, and OK. Modeless and ownerless;
// the version text is set once at start-up and kept for every later showing.
class frmver : public QWidget
{
    Q_OBJECT

public:
    explicit frmver(Forms &forms);

    // The window's controls as they are made.
    static std::span<const ControlRow> controlTable();

    // Puts the version text in place; the label grows to fit it.
    void setVersionText(const QString &text);

public Q_SLOTS:
    void cmdok_Click();

private:
    Forms &forms_;
    QLabel *lblversion = nullptr;
};
