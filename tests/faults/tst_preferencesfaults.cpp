#include "controls.h"
#include "diskfull.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "fulldevice.h"
#include "guitest.h"
#include "literalbytes.h"
#include "runningforms.h"
#include "twips.h"
#include "unprivileged.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <optional>
#include <unistd.h>

// A damaged or unwritable preferences store: the program still starts in main mode at a place
// on the screen, keeps ticking, and every exit still ends the process without a message.
class TestPreferencesFaults : public QObject
{
    Q_OBJECT

public:
    TestPreferencesFaults(GuiTestEnvironment &environment, ModalWatchdog &)
        : storeDir_(QDir(environment.path()).filePath(QStringLiteral("config/Wetra"))),
          storeFile_(storeDir_ + QStringLiteral("/Wetra.conf")),
          fullDevice_(FullDevice(environment.path()))
    {
    }

private:
    const QString storeDir_;
    const QString storeFile_;
    const QString fullDevice_;
    RunningForms run_;

    void removeStore()
    {
        QFile::remove(storeFile_);
        QDir(storeFile_).removeRecursively();
        QFile::remove(storeDir_);
        QDir(storeDir_).removeRecursively();
    }

    void writeStoreFile(const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(storeDir_));
        QFile file(storeFile_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static bool OnAScreen(const QWidget &window)
    {
        for (const QScreen *screen : QGuiApplication::screens()) {
            if (screen->geometry().contains(window.pos()))
                return true;
        }
        return false;
    }

    // Started, shown in main mode, not on top, ticking and computing.
    void verifyRunning()
    {
        frmshitsudo &main = run_.main();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(!run_.compact().isVisible());
        QVERIFY(!Find<QAction>(main, "mnuzenmen")->isChecked());
        QVERIFY(OnAScreen(main));
        Find<QLineEdit>(main, "txtkankyu")->setText(QStringLiteral("25"));
        Find<QLineEdit>(main, "txtshittukyu")->setText(QStringLiteral("20"));
        QVERIFY(run_.nextTick());
        QCOMPARE(Find<QLabel>(main, "lblshitsudo")->text(), QStringLiteral("63.3"));
        QCOMPARE(run_.ended(), 0);
    }

    // A start, then an exit whose save of the store cannot succeed: the exit still ends the
    // process, silently.
    void exitUnsaved(const QString &kind)
    {
        run_.start();
        verifyRunning();
        Find<QAction>(run_.main(), "mnuzenmen")->trigger();
        {
            std::optional<DiskFull> full;
            if (kind == "disk-full")
                full.emplace();
            Find<QAction>(run_.main(), "mnusyuuryo")->trigger();
        }
        QCOMPARE(run_.ended(), 1);
        if (kind == "dev-full")
            QVERIFY2(IsCharacterDevice(fullDevice_), "the save replaced the device");
        run_.stop();
    }

private Q_SLOTS:
    void init() { removeStore(); }
    void cleanup()
    {
        run_.stop();
        removeStore();
    }

    void damagedStoreFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("designPosition");
        QTest::newRow("binary garbage")
            << LiteralBytes("\x00\xff\xfe[[[\n=\x01\x02]]]==\n\x80") << true;
        QTest::newRow("section header never closed")
            << QByteArray("[Option\nTop=1\nTop2=2\n") << true;
        QTest::newRow("truncated in the middle of a key")
            << QByteArray("[Option]\nTop=1500\nLeft=1500\nTo") << true;
        QTest::newRow("truncated in the compact window's left")
            << QByteArray("[Option]\nTop=1500\nLeft=1500\nTop2=3000\nLeft2=3") << false;
        QTest::newRow("invalid UTF-8 in the values")
            << QByteArray("[Option]\nTop=\xff\xfe\nLeft=\x80\nTop2=\xc3\nLeft2=1\n"
                          "Zenmen=\xe3\x81\nSyukusyo=\xed\xa0\x80\n")
            << true;
        QTest::newRow("numbers far beyond the screen")
            << QByteArray("[Option]\nTop=3.4e38\nLeft=-3.4e38\nTop2=1e39\nLeft2=-1e39\n") << false;
        QTest::newRow("numbers that are not quite numbers")
            << QByteArray("[Option]\nTop=0x10\nLeft=1,5e3\nTop2=１００５\nLeft2=12abc\n") << true;
        QTest::newRow("a value of a megabyte")
            << QByteArray("[Option]\nTop=") + QByteArray(1 << 20, '9') +
                   "\nLeft=1\nTop2=1\nLeft2=1\n"
            << false;
        QTest::newRow("NUL inside the values") << LiteralBytes("[Option]\nTop=10\x00"
                                                               "05\nLeft=4\x00"
                                                               "35\nTop2=1\nLeft2=1\n")
                                               << true;
    }
    // Whatever the store holds, the program starts; an exit then leaves a store that the next
    // start reads back.
    void damagedStoreFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, designPosition);
        writeStoreFile(bytes);

        run_.start();
        verifyRunning();
        if (designPosition)
            QCOMPARE(run_.mainClientArea(), TwipsPoint(435, 1005));

        run_.main().move(120, 80);
        run_.main().Command2_Click();
        QCOMPARE(run_.ended(), 1);
        run_.stop();
        run_.start();
        verifyRunning();
        QCOMPARE(run_.main().pos(), QPoint(120, 80));
    }

    void unwritableStore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("store directory is a file") << "dir-is-file";
        QTest::newRow("store file is a directory") << "file-is-dir";
        QTest::newRow("disk full") << "disk-full";
        QTest::newRow("store file is a link to /dev/full") << "dev-full";
        QTest::newRow("store directory without write permission") << "read-only-dir";
    }
    // An exit that cannot save still ends the process, silently; the next start is a first run.
    void unwritableStore()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(QFileInfo(storeDir_).path()));
        if (kind == "dir-is-file") {
            QFile file(storeDir_);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "file-is-dir") {
            QVERIFY(QDir().mkpath(storeFile_));
        } else if (kind == "dev-full") {
            QVERIFY(QDir().mkpath(storeDir_));
            QVERIFY(QFile::link(fullDevice_, storeFile_));
        } else if (kind == "read-only-dir") {
            QVERIFY(QDir().mkpath(storeDir_));
            QVERIFY(QFile::setPermissions(storeDir_, QFile::ReadOwner | QFile::ExeOwner));
        }
        // Permission bits stop only an unprivileged user, so that exit is made as one.
        if (kind == "read-only-dir") {
            Unprivileged::HandOver(QFileInfo(storeDir_).path());
            if (!Unprivileged::Run([&] { exitUnsaved(kind); }))
                return;
        } else {
            exitUnsaved(kind);
        }
        QFile::setPermissions(storeDir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        run_.start();
        verifyRunning();
        QCOMPARE(run_.mainClientArea(), TwipsPoint(435, 1005));
        QCOMPARE(run_.forms().module1().zenmen, QString());
    }
};

WETRA_GUITEST_MAIN(TestPreferencesFaults)
#include "tst_preferencesfaults.moc"
