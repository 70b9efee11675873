#pragma once

#include "calculationsettings.h"
#include "module1.h"

#include <QString>

class frmshitsudo;
class frmshitsudo2;

// The owner of every window. Each window is created hidden the first time it is asked for and
// then lives until the program ends; hiding never discards it. Windows reach one another only
// through here, together with the shared window modes and the calculation settings.
class Forms
{
public:
    enum class Dialog
    {
        Hygrometer,
        Constants,
        Version
    };

    virtual ~Forms() = default;

    Module1 &module1() { return module1_; }

    // The calculation settings as last loaded or confirmed: the one source that the windows
    // show and every tick computes with.
    virtual const CalculationSettings &calculationSettings() const = 0;

    virtual frmshitsudo &mainWindow() = 0;
    virtual frmshitsudo2 &compactWindow() = 0;

    // Shows a dialog modeless and without an owner; one already on screen comes to the front.
    virtual void showDialog(Dialog dialog) = 0;
    virtual void hideDialog(Dialog dialog) = 0;

    // Start-up, once, before any window is first shown: the window preferences, the window the
    // last run ended in, the calculation settings, empty inputs. Leaves the main window hidden
    // when the compact window was in use at the last exit.
    virtual void startUp() = 0;
    // A tick of the recalculation cycle: each window's result from its own inputs and the kept
    // pressure and constant, the compact window's also while it is hidden.
    virtual void tick() = 0;

    virtual void helpCommand() = 0;

    // What a settings dialog's OK confirms: the calculation settings, the main window and the
    // settings file take the new values.
    virtual void confirmConstants(const QString &pressure, const QString &constant) = 0;
    virtual void confirmHygrometerType(bool aspirated) = 0;

    // The main window comes back on screen, as after a dialog's OK.
    virtual void showMainWindow() = 0;
    // The switches between the two windows: the one shown takes the always-on-top mode over,
    // and the other is hidden.
    virtual void switchToCompact() = 0;
    virtual void switchToMain() = 0;

    // The exit sequence of every exit command of both windows: records the compact mode
    // ("True" when the compact window was in use), saves the window preferences and ends the
    // process at once, with status 1 when the save failed.
    virtual void exitSequence(const QString &compactMode) = 0;

    // Ends the process at once with the given status: no window is asked to close, nothing else
    // runs.
    virtual void endProcess(int status) = 0;

private:
    Module1 module1_;
};
