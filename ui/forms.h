#pragma once

#include "module1.h"

#include <QString>

class frmshitsudo;
class frmshitsudo2;

// What the windows ask of their owner, which makes every window hidden the first time it is
// asked for and keeps it until the program ends; hiding never discards it. Windows reach one
// another, the window modes and the calculation settings only through here.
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

    // The window modes, the owner's: always on top and the compact window in use at exit. They
    // change only through setAlwaysOnTopMode, the exit sequence and start-up.
    virtual const Module1 &module1() const = 0;
    // What the always-on-top item or check box of the window in use has just been set to; the
    // other window takes the mode over when it is switched to.
    virtual void setAlwaysOnTopMode(bool on) = 0;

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
};
