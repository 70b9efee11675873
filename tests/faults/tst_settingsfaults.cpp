#include "controls.h"
#include "diskfull.h"
#include "filekinds.h"
#include "frmshitsudo.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "fulldevice.h"
#include "guitest.h"
#include "literalbytes.h"
#include "runningforms.h"
#include "settingsfile.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

const QString FileName = QStringLiteral("wetra.dat");
const QByteArray OldFile = QByteArrayLiteral("1013\r\n0.0008\r\nFalse\r\n");
const QString Aspirated = QStringLiteral("(アスマン通風温湿度計用)");
const QString Household = QStringLiteral("(家庭用温湿度計)");

QByteArray FileBytes()
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// The lines of the file on disk: a save writes three, whatever their text.
int SettingsFileLinesCount()
{
    return int(ContentOf("wetra.dat").count("\r\n"));
}

void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// A settings file that is damaged, odd or taken away: start-up shows what can be read (or the
// defaults) without a message, the program keeps ticking, a confirmed dialog keeps its values on
// screen when the save fails, and a file that could not be replaced is still the old whole file.
class TestSettingsFaults : public QObject
{
    Q_OBJECT

public:
    TestSettingsFaults(GuiTestEnvironment &environment, ModalWatchdog &) : home_(environment.path())
    {
    }

private:
    const QString home_;
    RunningForms run_;
    int cases_ = 0;

    frmshitsudo &main() { return run_.main(); }

    void verifyLabels(const QString &pressure, const QString &constant, const QString &type)
    {
        QCOMPARE(Find<QLabel>(main(), "lblhoseikiatsu")->text(), pressure);
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), constant);
        QCOMPARE(Find<QLabel>(main(), "lblshitsudokei")->text(), type);
    }

    // Still ticking: a reading typed now shows its result at the next tick.
    void verifyRunning()
    {
        Find<QLineEdit>(main(), "txtkankyu")->setText(QStringLiteral("25"));
        Find<QLineEdit>(main(), "txtshittukyu")->setText(QStringLiteral("20"));
        QVERIFY(run_.nextTick());
        QVERIFY(!Find<QLabel>(main(), "lblshitsudo")->text().isEmpty());
        QCOMPARE(run_.ended(), 0);
        QVERIFY(Find<QTimer>(main(), "Timer1")->isActive());
    }

    // The constants dialog confirmed with new values, as the user does it.
    void confirmConstants(const QString &pressure, const QString &constant)
    {
        frmteisuu &dialog = run_.forms().constantsDialog();
        Find<QAction>(main(), "mnuteisuu")->trigger();
        Find<QLineEdit>(dialog, "txthoseikiatsu")->setText(pressure);
        Find<QLineEdit>(dialog, "txtkanshitsuteisuu")->setText(constant);
        Find<QPushButton>(dialog, "Command1")->click();
    }

    // Start-up and a later save where no settings file can be read.
    void startWithoutAFile(const QString &kind, const QString &device)
    {
        run_.start();
        verifyLabels("1007", "0.000662", Aspirated);
        verifyRunning();

        confirmConstants(QStringLiteral("1013"), QStringLiteral("0.0009"));
        verifyLabels("1013", "0.0009", Aspirated);
        QCOMPARE(run_.forms().module1().hoseikiatsu, QStringLiteral("1013"));
        QVERIFY(run_.nextTick());
        QCOMPARE(run_.ended(), 0);
        if (kind == "directory")
            QVERIFY(QFileInfo(FileName).isDir());
        if (kind == "full-device")
            QVERIFY2(IsCharacterDevice(device), "the save replaced the device");
    }

private Q_SLOTS:
    void init()
    {
        // Each case in a working directory of its own.
        const QString name = QStringLiteral("case%1").arg(++cases_);
        QVERIFY(QDir(home_).mkdir(name));
        QVERIFY(QDir::setCurrent(QDir(home_).filePath(name)));
    }
    void cleanupTestCase()
    {
        QDir::setCurrent(QDir::tempPath());
        RemoveTree(QFile::encodeName(home_));
    }
    void cleanup()
    {
        run_.stop();
        QFile::setPermissions(QStringLiteral("."),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void damagedFileAtStart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<bool>("aspirated");

        QTest::newRow("invalid bytes")
            << QByteArray("\xff\xfe"
                          "1013\r\n0.0008\x80\r\nTrue\r\n")
            << QStringLiteral("\ufffd\ufffd1013") << QStringLiteral("0.0008\ufffd") << true;
        QTest::newRow("NUL bytes") << LiteralBytes("10\0"
                                                   "13\r\n0.0\0"
                                                   "008\r\n\0True\r\n")
                                   << "1013"
                                   << "0.0008" << true;
        QTest::newRow("only NUL bytes") << QByteArray(100000, '\0') << ""
                                        << "" << false;
        QTest::newRow("control characters")
            << QByteArray("\x1b[2J1013\r\n\x07\r\n\x1a\r\n") << "\x1b[2J1013"
            << "\x07" << false;
        QTest::newRow("lone line feeds and carriage returns")
            << QByteArray("1013\n0.0008\rTrue\n\r\r") << "1013\n0.0008"
            << "True\n"
            << false;
    }
    void damagedFileAtStart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pressure);
        QFETCH(QString, constant);
        QFETCH(bool, aspirated);
        WriteFile(FileName, bytes);

        run_.start();
        verifyLabels(pressure, constant, aspirated ? Aspirated : Household);
        QCOMPARE(FileBytes(), bytes);
        verifyRunning();
    }

    // A first line of megabytes is cut to a length a label can show; the file stays as it is.
    void hugeFirstLine()
    {
        const QByteArray bytes = QByteArray(8 << 20, '7') + "\r\n0.0008\r\nTrue\r\n";
        WriteFile(FileName, bytes);
        run_.start();
        const QString pressure = Find<QLabel>(main(), "lblhoseikiatsu")->text();
        QVERIFY(!pressure.isEmpty());
        QVERIFY(pressure.size() <= MaxSettingsLineBytes);
        QCOMPARE(pressure, QString(pressure.size(), u'7'));
        QCOMPARE(FileBytes().size(), bytes.size());
        verifyRunning();
    }

    // Something in the file's place that is no file, or no file this user may read or the
    // directory takes: the defaults are shown and used, the thing stays as it was, and a
    // confirmed dialog keeps its values on screen. A FIFO must not hold up start-up.
    void noFileCanBeWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a directory") << "directory";
        QTest::newRow("a link to a full device") << "full-device";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to a FIFO") << "fifo-link";
        QTest::newRow("a socket") << "socket";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("unreadable file") << "unreadable";
        QTest::newRow("read-only current directory") << "read-only-directory";
    }
    void noFileCanBeWritten()
    {
        QFETCH(QString, kind);
        QString device;
        if (kind == "directory") {
            QVERIFY(QDir().mkdir(FileName));
        } else if (kind == "full-device" || kind == "zero") {
            device = kind == "zero" ? QStringLiteral("/dev/zero") : FullDevice(home_);
            QVERIFY(QFile::link(device, FileName));
        } else if (kind == "fifo" || kind == "fifo-link" || kind == "socket") {
            MakeFileKind("wetra.dat", kind == "socket" ? "socket" : "fifo", kind == "fifo-link");
        } else {
            if (kind == "unreadable") {
                WriteFile(FileName, OldFile);
                QVERIFY(QFile::setPermissions(FileName, QFile::WriteOwner));
            } else {
                QVERIFY(
                    QFile::setPermissions(QStringLiteral("."), QFile::ReadOwner | QFile::ExeOwner));
            }
            Unprivileged::HandOver(QDir::currentPath());
            Unprivileged::Run([&] { startWithoutAFile(kind, device); });
            return;
        }
        const mode_t type = FileType("wetra.dat");
        startWithoutAFile(kind, device);
        QCOMPARE(FileType("wetra.dat"), type);
    }

    // A save replaces the file and the next start reads back what was confirmed; the file keeps
    // its owner, group and mode, and a directory whose name is not UTF-8 is no obstacle.
    void savedFileReadsBack_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("pressure");
        QTest::newRow("a file of mode 0640") << "mode"
                                             << "1013";
        QTest::newRow("a file of uid 65534 saved by root") << "other-owner"
                                                           << "1013";
        QTest::newRow("a Shift-JIS-named current directory") << "shift-jis"
                                                             << "1013";
        // CP932 writes these as C3 BD, bytes that are valid UTF-8 too ("ý").
        QTest::newRow("half-width katakana in the pressure") << "mode"
                                                             << "1013ﾃｽ";
        QTest::newRow("half-width katakana after a kanji (E3 81 B1, UTF-8 for ぱ)") << "mode"
                                                                                    << "1013縺ｱ";
    }
    void savedFileReadsBack()
    {
        QFETCH(QString, place);
        QFETCH(QString, pressure);
        if (place == "shift-jis") {
            QCOMPARE(::mkdir(ShiftJisDirectory.constData(), 0755), 0);
            QCOMPARE(::chdir(ShiftJisDirectory.constData()), 0);
        }
        WriteFile(FileName, OldFile);
        QCOMPARE(::chmod("wetra.dat", 0640), 0);
        if (place == "other-owner") {
            if (!Unprivileged::RunningAsRoot())
                QSKIP("only root replaces a file that belongs to someone else");
            QCOMPARE(::chown("wetra.dat", Unprivileged::Uid, Unprivileged::Gid), 0);
        }
        struct stat before
        {
        };
        QCOMPARE(::stat("wetra.dat", &before), 0);

        run_.start();
        verifyLabels("1013", "0.0008", Household);
        confirmConstants(pressure, QStringLiteral("0.0009"));
        run_.stop();
        struct stat after
        {
        };
        QCOMPARE(::stat("wetra.dat", &after), 0);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(SettingsFileLinesCount(), 3);

        run_.start();
        verifyLabels(pressure, "0.0009", Household);
        verifyRunning();
    }

    // Another program changes the file while this one runs; a save writes the confirmed
    // settings whole, or, when it cannot, leaves whatever stands there whole.
    void fileChangedBetweenStartAndSave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("replaced by a new file")
            << "replace" << QByteArray("1013\r\n0.0009\r\nFalse\r\n");
        QTest::newRow("removed") << "remove" << QByteArray("1013\r\n0.0009\r\nFalse\r\n");
        QTest::newRow("replaced by a directory") << "directory" << QByteArray("(no file)");
        QTest::newRow("replaced, then the disk is full")
            << "replace-full" << QByteArray("9000\r\n0.1\r\nTrue\r\n");
    }
    void fileChangedBetweenStartAndSave()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, after);
        WriteFile(FileName, OldFile);
        run_.start();
        verifyLabels("1013", "0.0008", Household);

        if (change == "replace" || change == "replace-full") {
            WriteFile(QStringLiteral("other"), "9000\r\n0.1\r\nTrue\r\n");
            QVERIFY(::rename("other", "wetra.dat") == 0);
        } else {
            QVERIFY(QFile::remove(FileName));
            if (change == "directory")
                QVERIFY(QDir().mkdir(FileName));
        }
        {
            std::optional<DiskFull> full;
            if (change == "replace-full")
                full.emplace();
            confirmConstants(QStringLiteral("1013"), QStringLiteral("0.0009"));
        }
        verifyLabels("1013", "0.0009", Household);
        QCOMPARE(FileBytes(), after);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System),
                 after == "(no file)" ? QStringList() : QStringList{FileName});
        verifyRunning();
    }
};

WETRA_GUITEST_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
