#include "runningforms.h"

#include "controls.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

void RunningForms::start()
{
    ended_ = 0;
    forms_ = std::make_unique<AppForms>([this] { ++ended_; });
    forms_->mainWindow().Form_Load();
}

void RunningForms::stop()
{
    forms_.reset();
}

void RunningForms::forget()
{
    QSettings().clear();
}

frmshitsudo &RunningForms::main()
{
    return forms_->mainWindow();
}

frmshitsudo2 &RunningForms::compact()
{
    return forms_->compactWindow();
}

QPoint RunningForms::mainClientArea()
{
    return main().centralWidget()->mapToGlobal(QPoint(0, 0));
}

bool RunningForms::nextTick()
{
    QSignalSpy tick(Find<QTimer>(main(), "Timer1"), &QTimer::timeout);
    return tick.wait(1000);
}
