#pragma once

#include <QWidget>

class Forms;

class frmshitsudokei : public QWidget
{
    Q_OBJECT

public:
    explicit frmshitsudokei(Forms &forms);

private:
    Forms &forms_;
};
