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
#ifdef _WIN32
    // The program's store on Windows is the registry key its settings have there, not the
    // toolkit's default one.
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Wetra"),
              QSettings::NativeFormat)
        .remove(QString());
#else
    QSettings().clear();
#endif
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
