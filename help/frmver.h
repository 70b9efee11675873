#pragma once

#include <QWidget>

class Forms;

class frmver : public QWidget
{
    Q_OBJECT

public:
    explicit frmver(Forms &forms);

private:
    Forms &forms_;
};
