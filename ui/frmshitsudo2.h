#pragma once

#include <QWidget>

class Forms;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The compact window: the same two inputs and result as the main window, an always-on-top
// check box, Reset, Exit and the way back. It computes with the main window's pressure and
// constant, and its result stays current while it is hidden.
class frmshitsudo2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmshitsudo2(Forms &forms);

    QLineEdit *txtkankyu;
    QLineEdit *txtshittukyu;
    QPushButton *cmdreset;
    QPushButton *cmdend;
    QPushButton *cmdreturn;
    QLabel *lbl2shitsudo;
    QLabel *lblshittukyu;
    QLabel *lblkankyu;
    QLabel *lblshitsudo;
    QCheckBox *chkzenmen;

    void cmdreturn_Click();
    void chkzenmen_Click();
    void cmdreset_Click();
    void cmdend_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Forms &forms_;
};
