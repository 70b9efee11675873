#pragma once

#include "casedirectories.h"
#include "runningforms.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class GuiTestEnvironment;

// The type labels of the main window, as the user reads them.
inline const QString Aspirated = QStringLiteral("(アスマン通風温湿度計用)");
inline const QString Household = QStringLiteral("(家庭用温湿度計)");

// What the settings tests share: each test runs in a fresh working directory of its own, so that
// "wetra.dat" starts as the test makes it and a test's permissions do not reach the next.
class SettingsFixture
{
public:
    explicit SettingsFixture(GuiTestEnvironment &environment);

    // A new, empty working directory; the previous test's directory stays behind, unused.
    void enterFreshDirectory() { cases_.enterNext(); }
    // Removes every test's directory, whatever the tests left in them.
    void removeDirectories() { cases_.removeAll(); }
    // Gives the working directory its permissions back, so that the next test can remove it.
    static void RestoreDirectory();

    // Starts the program as it starts for a user, its end of the process only counted.
    void start() { running_.start(); }
    // Ends the test's program; no step of the settings may have asked to end the process.
    void stop();

    RunningForms &running() { return running_; }
    AppForms &forms() { return running_.forms(); }
    frmshitsudo &main() { return running_.main(); }
    void nextTick();

    static void WriteFile(const QByteArray &bytes,
                          const QString &name = QStringLiteral("wetra.dat"));
    // "(no file)" when there is none to read.
    static QByteArray FileBytes();
    // What the working directory holds; a save must not leave a half-done file beside it.
    static QStringList Entries();

    static inline const QByteArray DefaultFile = QByteArrayLiteral("1007\r\n0.000662\r\nTrue\r\n");

private:
    CaseDirectories cases_;
    RunningForms running_;
};
