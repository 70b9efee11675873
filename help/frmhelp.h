#pragma once

#include <QWidget>

class Forms;
class HelpTextBox;
class QComboBox;
class QLabel;
class QPushButton;

// The help window: the help text in a read-only box, the list of its headings above it. The
// help command fills both; picking a heading brings it into view.
class frmhelp : public QWidget
{
    Q_OBJECT

public:
    explicit frmhelp(Forms &forms);

    QComboBox *cmbhelp;
    QLabel *Label1;
    HelpTextBox *txthelp;
    QPushButton *cmdclose;

    // The heading search: runs when the user picks an entry of cmbhelp.
    void cmbhelp_Click();
    void cmdclose_Click();
};
