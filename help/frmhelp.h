#pragma once

#include "formtable.h"

#include <QWidget>
#include <span>

class HeadingList;
class HelpTextBox;
class QComboBox;

// The help window: the help text in a read-only box, the list of its headings above it. The
// help command fills both; picking a heading brings it into view.
class frmhelp : public QWidget
{
    Q_OBJECT

public:
    frmhelp();

    // The window's controls as they are made.
    static std::span<const ControlRow> controlTable();

    // Puts a help text into the window and lists its headings, the first of them in the entry
    // field; the window is neither shown nor hidden.
    void showHelpText(const QString &helpText);

public Q_SLOTS:
    // The heading search: runs when the user picks an entry of cmbhelp.
    void cmbhelp_Click();
    void cmdclose_Click();

private:
    QComboBox *cmbhelp = nullptr;
    HeadingList *headings = nullptr;
    HelpTextBox *txthelp = nullptr;
};
