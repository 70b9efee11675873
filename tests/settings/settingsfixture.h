#pragma once

#include "appforms.h"
#include "frmshitsudo.h"
#include "guitest.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <memory>
#include <unistd.h>

// What the settings tests share: each test runs in a fresh working directory of its own, so that
// "wetra.dat" starts as the test makes it and a test's permissions do not reach the next.
// The type labels of the main window, as the user reads them.
inline const QString Aspirated = QStringLiteral("(アスマン通風温湿度計用)");
inline const QString Household = QStringLiteral("(家庭用温湿度計)");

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

    // Starts the program as it starts for a user: a new set of windows and the main window's
    // load handler, whose end-process call is only recorded.
    void start()
    {
        ended_ = 0;
        forms_ = std::make_unique<AppForms>([this] { ++ended_; });
        forms_->mainWindow().Form_Load();
    }
    // Ends the test's program; no step of the settings may have asked to end the process.
    void stop()
    {
        forms_.reset();
        QCOMPARE(ended_, 0);
    }

    AppForms &forms() { return *forms_; }
    frmshitsudo &main() { return forms_->mainWindow(); }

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

    // Waits for the next tick of the main window's timer; its handler has run when this returns.
    void nextTick()
    {
        QSignalSpy tick(main().Timer1, &QTimer::timeout);
        QVERIFY(tick.wait(1000));
    }

    static inline const QByteArray DefaultFile = QByteArrayLiteral("1007\r\n0.000662\r\nTrue\r\n");

private:
    GuiTestEnvironment &environment_;
    std::unique_ptr<AppForms> forms_;
    int cases_ = 0;
    int ended_ = 0;
};
