#pragma once

#include "appforms.h"
#include "controls.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

// The program's windows as a window test runs them: an owner whose end of the process is only
// counted, started through the main window's load handler as the program starts.
class RunningForms
{
public:
    // Starts afresh from the window preferences in the store; forget() empties it first.
    void start()
    {
        ended_ = 0;
        forms_ = std::make_unique<AppForms>([this] { ++ended_; });
        forms_->mainWindow().Form_Load();
    }
    void stop() { forms_.reset(); }

    // An exit saves the preferences, and one from the compact window would start the next run
    // in compact mode.
    static void forget() { QSettings().clear(); }

    AppForms &forms() { return *forms_; }
    frmshitsudo &main() { return forms_->mainWindow(); }
    frmshitsudo2 &compact() { return forms_->compactWindow(); }
    int ended() const { return ended_; }

    // Where the main window's client area below the menu bar stands on the screen; its design
    // position puts it 435 twips from the left and 1005 twips from the top.
    QPoint mainClientArea() { return main().centralWidget()->mapToGlobal(QPoint(0, 0)); }

    // Waits for the next tick of the main window's timer; its handler has run when it returns.
    [[nodiscard]] bool nextTick()
    {
        QSignalSpy tick(Find<QTimer>(main(), "Timer1"), &QTimer::timeout);
        return tick.wait(1000);
    }

private:
    std::unique_ptr<AppForms> forms_;
    int ended_ = 0;
};
