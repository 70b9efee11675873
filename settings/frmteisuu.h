#pragma once

#include <QWidget>

class Forms;

class frmteisuu : public QWidget
{
    Q_OBJECT

public:
    explicit frmteisuu(Forms &forms);

private:
    Forms &forms_;
};
