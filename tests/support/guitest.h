#pragma once

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

// What every in-process window test shares: a private temporary directory that is both the
// current directory (where "wetra.dat" lives) and the per-user configuration directory (where
// the window preferences live), the application names the program uses, and a watchdog that
// fails the test when a modal dialog appears that the test did not expect.
class GuiTestEnvironment
{
public:
    GuiTestEnvironment()
    {
        if (!home_.isValid())
            qFatal("no temporary directory");
        // QSettings reads XDG_CONFIG_HOME once, so this must come before the application.
        qputenv("XDG_CONFIG_HOME", QDir(home_.path()).filePath("config").toLocal8Bit());
        QDir().mkpath(QDir(home_.path()).filePath("config"));
        QDir::setCurrent(home_.path());
#ifdef _WIN32
        // On Windows the window preferences are the user's registry, which every suite shares:
        // each starts from none, as a first run does (CTest runs them one at a time there).
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Wetra"),
                  QSettings::NativeFormat)
            .remove(QString());
#endif
    }

    QString path() const
    {
        return home_.path();
    }

    static void SetApplicationNames()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Wetra"));
        QCoreApplication::setApplicationName(QStringLiteral("Wetra"));
    }

private:
    QTemporaryDir home_;
};

// Fails the running test when a modal window is open that the test did not announce with
// ExpectModal(true). A message box the program shows by mistake would otherwise block the run.
class ModalWatchdog : public QObject
{
public:
    ModalWatchdog()
    {
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && !expected_) {
                const QString what = modal->windowTitle();
                modal->close();
                QTest::qFail(qPrintable(QStringLiteral("unexpected modal dialog: ") + what),
                             __FILE__, __LINE__);
            }
        });
        timer_.start();
    }

    void ExpectModal(bool expected) { expected_ = expected; }

private:
    QTimer timer_;
    bool expected_ = false;
};

// main() for a window test: the environment exists before the application object.
#define WETRA_GUITEST_MAIN(TestClass)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        GuiTestEnvironment environment;                                                            \
        QApplication app(argc, argv);                                                              \
        GuiTestEnvironment::SetApplicationNames();                                                 \
        ModalWatchdog watchdog;                                                                    \
        TestClass test(environment, watchdog);                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
