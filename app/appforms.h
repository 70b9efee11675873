#pragma once

#include "forms.h"
#include "settingskeeper.h"
#include "windowpreferences.h"

#include <QIcon>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class frmhelp;
class frmshitsudokei;
class frmteisuu;
class frmver;

// The program's one owner of windows. Each window is made on first use, hidden, and kept until
// the owner goes; the process normally ends through the exit sequence before that.
class AppForms final : public Forms
{
public:
    // endProcess ends the process; tests pass one that only records the call (the status is
    // kept in exitStatus()). Without one, the process ends at once.
    explicit AppForms(std::function<void()> endProcess = {});
    ~AppForms() override;

    // The calculation settings as last loaded or confirmed: the one source that the windows
    // show and every tick computes with.
    const CalculationSettings &calculationSettings() const;
    const Module1 &module1() const override { return module1_; }
    void setAlwaysOnTopMode(bool on) override;
    frmshitsudo &mainWindow() override;
    frmshitsudo2 &compactWindow() override;
    frmshitsudokei &hygrometerDialog();
    frmteisuu &constantsDialog();
    frmver &versionDialog();
    frmhelp &helpWindow();

    void showDialog(Dialog dialog) override;
    void hideDialog(Dialog dialog) override;
    void startUp() override;
    void tick() override;
    void helpCommand() override;
    void confirmConstants(const QString &pressure, const QString &constant) override;
    void confirmHygrometerType(bool aspirated) override;
    void showMainWindow() override;
    void switchToCompact() override;
    void switchToMain() override;
    void exitSequence(const QString &compactMode) override;
    // Ends the process at once with the given status: no window is asked to close, nothing else
    // runs.
    void endProcess(int status);
    // An end that no exit command makes (a signal, the session's end): the exit sequence of the
    // window in use, as its own exit command runs it.
    void endOfRun();
    // The exit sequence's save for the window in use, without an end: the session manager's
    // request to keep the data before a logout, which may still be called off.
    bool saveForEndOfSession();
    // Start-up has placed the windows, or one has moved: keeps where they stand, for an end
    // after which they can no longer be asked.
    void seeWindowPlaces();
    // The display is gone and the windows can no longer be asked where they stand: saves the
    // places last seen, with the mode in use. False when not saved, also before start-up.
    bool saveLastSeen();
    // The status of the last exit, 0 before any.
    int exitStatus() const { return exitStatus_; }

    // Exits with the status without running any close handler or destructor.
    [[noreturn]] static void EndProcessAtOnce(int status);

private:
    QWidget &dialog(Dialog dialog);
    void loadCalculationSettings();
    // The main window shows the settings the keeper holds.
    void showCalculationSettings();
    // A confirmed dialog's save; a failure is told.
    void saveCalculationSettings();

    std::function<void()> endProcess_;
    int exitStatus_ = 0;
    // The application icon of every window but the compact one.
    const QIcon icon_;
    // Declared in the order they are destroyed last to first: dialogs go before the windows.
    std::unique_ptr<frmshitsudo> main_;
    std::unique_ptr<frmshitsudo2> compact_;
    std::unique_ptr<frmshitsudokei> hygrometer_;
    std::unique_ptr<frmteisuu> constants_;
    std::unique_ptr<frmver> version_;
    std::unique_ptr<frmhelp> help_;
    SettingsKeeper settings_;
    bool settingsLoaded_ = false;
    Module1 module1_;
    // The compact window was switched to last (at start-up or by its switch).
    bool compactInUse_ = false;
    // The windows' places as last seen.
    std::optional<WindowPlaces> lastSeen_;
};
