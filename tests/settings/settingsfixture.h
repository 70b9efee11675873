#pragma once

#include "guitest.h"
#include "runningforms.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

// The type labels of the main window, as the user reads them.
inline const QString Aspirated = QStringLiteral("(アスマン通風温湿度計用)");
inline const QString Household = QStringLiteral("(家庭用温湿度計)");

// What the settings tests share: each test runs in a fresh working directory of its own, so that
// "wetra.dat" starts as the test makes it and a test's permissions do not reach the next.
class SettingsFixture
{
public:
    explicit SettingsFixture(GuiTestEnvironment &environment) : environment_(environment) {}

    // A new, empty working directory; the previous test's directory stays behind, unused.
    void enterFreshDirectory()
    {
        const QString name = QStringLiteral("case%1").arg(++cases_);
        QDir(environment_.path()).mkdir(name);
        QDir::setCurrent(QDir(environment_.path()).filePath(name));
    }

    // Starts the program as it starts for a user, its end of the process only counted.
    void start() { running_.start(); }
    // Ends the test's program; no step of the settings may have asked to end the process.
    void stop()
    {
        running_.stop();
        QCOMPARE(running_.ended(), 0);
    }

    AppForms &forms() { return running_.forms(); }
    frmshitsudo &main() { return running_.main(); }
    void nextTick() { QVERIFY(running_.nextTick()); }

    static void WriteFile(const QByteArray &bytes)
    {
        QFile file(QStringLiteral("wetra.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static QByteArray FileBytes()
    {
        QFile file(QStringLiteral("wetra.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // What the working directory holds; a save must not leave a half-done file beside it.
    static QStringList Entries()
    {
        return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
    }

    static bool RunningAsRoot() { return geteuid() == 0; }

    static inline const QByteArray DefaultFile = QByteArrayLiteral("1007\r\n0.000662\r\nTrue\r\n");

private:
    GuiTestEnvironment &environment_;
    RunningForms running_;
    int cases_ = 0;
};
