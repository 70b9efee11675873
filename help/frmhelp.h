#pragma once

#include <QWidget>

class Forms;

class frmhelp : public QWidget
{
    Q_OBJECT

public:
    explicit frmhelp(Forms &forms);

private:
    Forms &forms_;
};
