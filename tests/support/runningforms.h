#pragma once

#include "appforms.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"

#include <QPoint>
#include <memory>

// The program's windows as a window test runs them: an owner whose end of the process is only
// counted, started through the main window's load handler as the program starts.
class RunningForms
{
public:
    // Starts afresh from the window preferences in the store; forget() empties it first.
    void start();
    void stop();

    // An exit saves the preferences, and one from the compact window would start the next run
    // in compact mode.
    static void forget();

    AppForms &forms() { return *forms_; }
    frmshitsudo &main();
    frmshitsudo2 &compact();
    int ended() const { return ended_; }

    // Where the main window's client area below the menu bar stands on the screen; its design
    // position puts it 435 twips from the left and 1005 twips from the top.
    QPoint mainClientArea();

    // Waits for the next tick of the main window's timer; its handler has run when it returns.
    [[nodiscard]] bool nextTick();

private:
    std::unique_ptr<AppForms> forms_;
    int ended_ = 0;
};
