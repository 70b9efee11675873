#include "controls.h"
#include "diskfull.h"
#include "filekinds.h"
#include "frmshitsudo.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "fulldevice.h"
#include "guitest.h"
#include "missingfacility.h"
#include "readingrows.h"
#include "settingsfile.h"
#include "settingsfixture.h"
#include "testbytes.h"
#include "unprivileged.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

const QString FileName = QStringLiteral("wetra.dat");
const QByteArray OldFile = QByteArrayLiteral("1013\r\n0.0008\r\nFalse\r\n");

// What stands in the settings file's place at start-up, where no settings file can be read.
enum class NoFile
{
    Directory,
    LinkToAFullDevice,
    Fifo,
    LinkToAFifo,
    Socket,
    LinkToZero,
    Unreadable,
    ReadOnlyDirectory,
};

// Where a save goes that must keep the file's owner and mode.
enum class SavePlace
{
    FileOfMode0640,
    OtherOwner,
    ShiftJisDirectory,
};

// What another program does to the file between start-up and a save.
enum class Change
{
    Replace,
    Remove,
    ReplaceByADirectory,
    ReplaceThenDiskFull,
};

// What stops the save of a confirmed dialog.
enum class Obstacle
{
    DirectoryInItsPlace,
    LinkToAFullDevice,
    Fifo,
    Socket,
    DiskFillsWhileWriting,
    ReadOnlyDirectoryAndFile,
    ReadOnlyDirectoryWithoutFile,
    ReadOnlyDirectoryWritableFile,
};

// The lines of the file on disk: a save writes three, whatever their text.
int SettingsFileLinesCount()
{
    return int(ContentOf("wetra.dat").count("\r\n"));
}

} // namespace

// A settings file that is damaged, odd or taken away: start-up shows what can be read (or the
// defaults) without a message, the program keeps ticking, a confirmed dialog keeps its values on
// screen when the save fails, and a file that could not be replaced is still the old whole file.
class TestSettingsFaults : public QObject
{
    Q_OBJECT

public:
    TestSettingsFaults(GuiTestEnvironment &environment, ModalWatchdog &watchdog)
        : home_(environment.path()), fixture_(environment), watchdog_(watchdog)
    {
    }

private:
    const QString home_;
    SettingsFixture fixture_;
    ModalWatchdog &watchdog_;
    RunningForms &run_ = fixture_.running();

    // The message box that a confirmed dialog shows when its save fails, as the user reads it.
    struct Told
    {
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The window that owns the box: the window manager keeps the box above it.
        const QWidget *owner = nullptr;
    };

    // Runs a dialog's OK and presses the OK of the message box it shows, if any.
    std::optional<Told> confirmation(const std::function<void()> &ok)
    {
        std::optional<Told> told;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&told] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            told = Told{box->windowTitle(), box->text(), box->standardButtons(), box->icon(),
                        box->parentWidget()};
            box->button(QMessageBox::Ok)->click();
        });
        watchdog_.ExpectModal(true);
        poll.start();
        ok();
        poll.stop();
        watchdog_.ExpectModal(false);
        return told;
    }

    // A failed save is told in one sentence that names the file, in a box owned by the main
    // window (which the dialog's OK has shown), so that it stands above it also when the main
    // window is always on top; a save that worked is not told.
    void VerifyTold(const std::optional<Told> &told, bool saved)
    {
        QCOMPARE(told.has_value(), !saved);
        if (!told)
            return;
        QCOMPARE(told->caption, QStringLiteral("wetra"));
        QCOMPARE(told->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(told->icon, QMessageBox::NoIcon);
        QVERIFY2(told->text.contains(QStringLiteral("wetra.dat に保存できません。")),
                 qPrintable(told->text));
        QCOMPARE(told->text.count(u'。'), 1);
        QCOMPARE(told->owner, &main());
    }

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
    std::optional<Told> confirmConstants(const QString &pressure, const QString &constant)
    {
        frmteisuu &dialog = run_.forms().constantsDialog();
        Find<QAction>(main(), "mnuteisuu")->trigger();
        Find<QLineEdit>(dialog, "txthoseikiatsu")->setText(pressure);
        Find<QLineEdit>(dialog, "txtkanshitsuteisuu")->setText(constant);
        return confirmation([&dialog] { Find<QPushButton>(dialog, "Command1")->click(); });
    }

    // Start-up and a later save where no settings file can be read.
    void startWithoutAFile(NoFile kind, const QString &device)
    {
        run_.start();
        verifyLabels("1007", "0.000662", Aspirated);
        verifyRunning();

        // A file that is writable but not readable takes an explicit save.
        VerifyTold(confirmConstants(QStringLiteral("1013"), QStringLiteral("0.0009")),
                   kind == NoFile::Unreadable);
        verifyLabels("1013", "0.0009", Aspirated);
        QCOMPARE(run_.forms().calculationSettings().pressure, QStringLiteral("1013"));
        QVERIFY(run_.nextTick());
        QCOMPARE(run_.ended(), 0);
        if (kind == NoFile::Directory)
            QVERIFY(QFileInfo(FileName).isDir());
        if (kind == NoFile::LinkToAFullDevice)
            QVERIFY2(IsCharacterDevice(device), "the save replaced the device");
    }

    // Confirms a dialog while the obstacle stands (a full disk ends once the dialog is
    // confirmed), then checks what the windows show and what stands on disk.
    void confirmAndVerify(Obstacle obstacle, bool constantsDialog, const QByteArray &after,
                          const QString &device, std::optional<DiskFull> *full = nullptr)
    {
        QString pressure = QStringLiteral("1007");
        QString constant = QStringLiteral("0.0008");
        std::optional<Told> told;
        if (constantsDialog) {
            pressure = QStringLiteral("1013");
            frmteisuu &dialog = run_.forms().constantsDialog();
            Find<QLineEdit>(dialog, "txthoseikiatsu")->setText(pressure);
            Find<QLineEdit>(dialog, "txtkanshitsuteisuu")->setText(constant);
            told = confirmation([&dialog] { dialog.Command1_Click(); });
        } else {
            frmshitsudokei &dialog = run_.forms().hygrometerDialog();
            Find<QRadioButton>(dialog, "opttsuujyo")->setChecked(true);
            told = confirmation([&dialog] { dialog.cmdok_Click(); });
            QCOMPARE(Find<QLabel>(main(), "lblshitsudokei")->text(), Household);
            QVERIFY(!run_.forms().calculationSettings().aspirated);
        }
        if (full)
            full->reset();

        QCOMPARE(Find<QLabel>(main(), "lblhoseikiatsu")->text(), pressure);
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), constant);
        QCOMPARE(run_.forms().calculationSettings().pressure, pressure);
        QCOMPARE(run_.forms().calculationSettings().constant, constant);
        QVERIFY(main().isVisible());
        VerifyTold(told, obstacle == Obstacle::ReadOnlyDirectoryWritableFile);

        switch (obstacle) {
        case Obstacle::DirectoryInItsPlace:
            QVERIFY(QFileInfo(FileName).isDir());
            QVERIFY(QDir(FileName).isEmpty());
            break;
        case Obstacle::LinkToAFullDevice:
            QCOMPARE(QFileInfo(FileName).symLinkTarget(), device);
            QVERIFY(QFileInfo::exists(device));
            QVERIFY(!QFileInfo(device).isFile());
            break;
        case Obstacle::Fifo:
        case Obstacle::Socket:
            QCOMPARE(FileType("wetra.dat"),
                     mode_t(obstacle == Obstacle::Fifo ? S_IFIFO : S_IFSOCK));
            break;
        default:
            QCOMPARE(SettingsFixture::FileBytes(), after);
            break;
        }
        // Nothing written beside it stays behind.
        const QStringList left = SettingsFixture::Entries();
        QCOMPARE(left, obstacle == Obstacle::ReadOnlyDirectoryWithoutFile ? QStringList()
                                                                          : QStringList{FileName});
    }

private Q_SLOTS:
    void init() { fixture_.enterFreshDirectory(); }
    void cleanupTestCase() { fixture_.removeDirectories(); }
    void cleanup()
    {
        SettingsFixture::RestoreDirectory();
        fixture_.stop();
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
        QTest::newRow("NUL bytes") << Bytes("10\0"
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
        SettingsFixture::WriteFile(bytes);

        run_.start();
        verifyLabels(pressure, constant, aspirated ? Aspirated : Household);
        QCOMPARE(SettingsFixture::FileBytes(), bytes);
        verifyRunning();
    }

    void longLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<bool>("aspirated");
        QTest::addColumn<QString>("humidity"); // of 25 and 20
        const QByteArray megabytes(8 << 20, ' ');
        QTest::newRow("a first line of 8 MiB: a new file's pressure, lines 2 and 3 still read")
            << QByteArray(8 << 20, '7') + "\r\n0.0008\r\nFalse\r\n"
            << "1007"
            << "0.0008" << false << "61.1";
        // Cut, the constant would read as 0 and 25 and 20 show 73.8.
        QTest::newRow("a second line of 8 MiB: a new file's constant, never 0")
            << "1007\r\n0." + QByteArray(8 << 20, '0') + "8\r\nFalse\r\n"
            << "1007"
            << "0.000662" << false << "63.3";
        QTest::newRow("a third line of 8 MiB: a new file's type")
            << "1007\r\n0.0008\r\nFalse" + megabytes + "\r\n"
            << "1007"
            << "0.0008" << true << "61.1";
        QTest::newRow("a line as long as an input takes is whole")
            << "1007\r\n" + megabytes.first(MaxReadingCharacters - 6) + "0.0008\r\nFalse\r\n"
            << "1007" << QString(MaxReadingCharacters - 6, u' ') + "0.0008" << false << "61.1";
    }
    // A line longer than any value is kept: the lines after it are read all the same, the cut
    // value gives way to the one a new file holds rather than to what its cut text reads as, and
    // the file stays as it is.
    void longLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pressure);
        QFETCH(QString, constant);
        QFETCH(bool, aspirated);
        SettingsFixture::WriteFile(bytes);
        run_.start();
        verifyLabels(pressure, constant, aspirated ? Aspirated : Household);
        Find<QLineEdit>(main(), "txtkankyu")->setText(QStringLiteral("25"));
        Find<QLineEdit>(main(), "txtshittukyu")->setText(QStringLiteral("20"));
        QVERIFY(run_.nextTick());
        QTEST(Find<QLabel>(main(), "lblshitsudo")->text(), "humidity");
        QCOMPARE(SettingsFixture::FileBytes(), bytes);
    }

    // A paste longer than the constants dialog's box is cut there; what OK confirms then reads
    // back whole at the next start.
    void longestConfirmedValueReadsBack()
    {
        run_.start();
        const QString pasted = QStringLiteral("1013") + QString(2 * MaxReadingCharacters, u' ');
        frmteisuu &dialog = run_.forms().constantsDialog();
        Find<QLineEdit>(dialog, "txthoseikiatsu")->setText(pasted);
        const QString kept = Find<QLineEdit>(dialog, "txthoseikiatsu")->text();
        QCOMPARE(kept, pasted.first(MaxReadingCharacters));
        VerifyTold(confirmConstants(kept, QStringLiteral("0.0008")), true);
        run_.stop();
        run_.start();
        verifyLabels(kept, "0.0008", Aspirated);
        QCOMPARE(run_.forms().calculationSettings().pressure, kept);
    }

    // Something in the file's place that is no file, or no file this user may read or the
    // directory takes: the defaults are shown and used, the thing stays as it was, and a
    // confirmed dialog keeps its values on screen. A FIFO must not hold up start-up.
    void noFileCanBeWritten_data()
    {
        QTest::addColumn<NoFile>("kind");
        QTest::newRow("a directory") << NoFile::Directory;
        QTest::newRow("a link to a full device") << NoFile::LinkToAFullDevice;
        QTest::newRow("a FIFO") << NoFile::Fifo;
        QTest::newRow("a link to a FIFO") << NoFile::LinkToAFifo;
        QTest::newRow("a socket") << NoFile::Socket;
        QTest::newRow("a link to /dev/zero") << NoFile::LinkToZero;
        QTest::newRow("unreadable file") << NoFile::Unreadable;
        QTest::newRow("read-only current directory") << NoFile::ReadOnlyDirectory;
    }
    void noFileCanBeWritten()
    {
        QFETCH(NoFile, kind);
        QString device;
        switch (kind) {
        case NoFile::Directory:
            QVERIFY(QDir().mkdir(FileName));
            break;
        case NoFile::LinkToAFullDevice:
        case NoFile::LinkToZero:
            device = kind == NoFile::LinkToZero ? QStringLiteral("/dev/zero") : FullDevice(home_);
            QVERIFY(QFile::link(device, FileName));
            break;
        case NoFile::Fifo:
        case NoFile::LinkToAFifo:
        case NoFile::Socket:
            MakeFileKind("wetra.dat", kind == NoFile::Socket ? FileKind::Socket : FileKind::Fifo,
                         kind == NoFile::LinkToAFifo);
            break;
        case NoFile::Unreadable:
        case NoFile::ReadOnlyDirectory:
            if (kind == NoFile::Unreadable) {
                SettingsFixture::WriteFile(OldFile);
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
        QTest::addColumn<SavePlace>("place");
        QTest::addColumn<QString>("pressure");
        QTest::newRow("a file of mode 0640") << SavePlace::FileOfMode0640 << "1013";
        QTest::newRow("a file of uid 65534 saved by root") << SavePlace::OtherOwner << "1013";
        QTest::newRow("a Shift-JIS-named current directory")
            << SavePlace::ShiftJisDirectory << "1013";
        // CP932 writes these as C3 BD, bytes that are valid UTF-8 too ("ý").
        QTest::newRow("half-width katakana in the pressure")
            << SavePlace::FileOfMode0640 << "1013ﾃｽ";
        QTest::newRow("half-width katakana after a kanji (E3 81 B1, UTF-8 for ぱ)")
            << SavePlace::FileOfMode0640 << "1013縺ｱ";
    }
    void savedFileReadsBack()
    {
        QFETCH(SavePlace, place);
        QFETCH(QString, pressure);
        if (place == SavePlace::ShiftJisDirectory) {
            QCOMPARE(::mkdir(ShiftJisDirectory.constData(), 0755), 0);
            QCOMPARE(::chdir(ShiftJisDirectory.constData()), 0);
        }
        SettingsFixture::WriteFile(OldFile);
        QCOMPARE(::chmod("wetra.dat", 0640), 0);
        if (place == SavePlace::OtherOwner) {
            if (!Unprivileged::RunningAsRoot())
                SKIP_WITHOUT_FACILITY("only root replaces a file that belongs to someone else");
            QCOMPARE(::chown("wetra.dat", Unprivileged::Uid, Unprivileged::Gid), 0);
        }
        struct stat before
        {
        };
        QCOMPARE(::stat("wetra.dat", &before), 0);

        run_.start();
        verifyLabels("1013", "0.0008", Household);
        VerifyTold(confirmConstants(pressure, QStringLiteral("0.0009")), true);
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
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("replaced by a new file")
            << Change::Replace << QByteArray("1013\r\n0.0009\r\nFalse\r\n");
        QTest::newRow("removed") << Change::Remove << QByteArray("1013\r\n0.0009\r\nFalse\r\n");
        QTest::newRow("replaced by a directory")
            << Change::ReplaceByADirectory << QByteArray("(no file)");
        QTest::newRow("replaced, then the disk is full")
            << Change::ReplaceThenDiskFull << QByteArray("9000\r\n0.1\r\nTrue\r\n");
    }
    void fileChangedBetweenStartAndSave()
    {
        QFETCH(Change, change);
        QFETCH(QByteArray, after);
        SettingsFixture::WriteFile(OldFile);
        run_.start();
        verifyLabels("1013", "0.0008", Household);

        if (change == Change::Replace || change == Change::ReplaceThenDiskFull) {
            SettingsFixture::WriteFile("9000\r\n0.1\r\nTrue\r\n", QStringLiteral("other"));
            QVERIFY(::rename("other", "wetra.dat") == 0);
        } else {
            QVERIFY(QFile::remove(FileName));
            if (change == Change::ReplaceByADirectory)
                QVERIFY(QDir().mkdir(FileName));
        }
        {
            std::optional<DiskFull> full;
            if (change == Change::ReplaceThenDiskFull)
                full.emplace();
            VerifyTold(confirmConstants(QStringLiteral("1013"), QStringLiteral("0.0009")),
                       after != "(no file)" && change != Change::ReplaceThenDiskFull);
        }
        verifyLabels("1013", "0.0009", Household);
        QCOMPARE(SettingsFixture::FileBytes(), after);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System),
                 after == "(no file)" ? QStringList() : QStringList{FileName});
        verifyRunning();
    }

    // A save that cannot be done: the settings just confirmed stay on screen and in the setting
    // strings, a message says that they were not saved, and the file on disk is the old whole
    // file, never a part of the new one.
    void failingSaveKeepsTheNewValuesOnScreen_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<bool>("constantsDialog");
        QTest::addColumn<bool>("unprivileged");
        QTest::addColumn<QByteArray>("after"); // the file's bytes; empty where it is no file

        const QByteArray old = SettingsFixture::DefaultFile;
        QTest::newRow("a directory in the file's place")
            << Obstacle::DirectoryInItsPlace << true << false << QByteArray();
        QTest::newRow("a directory in the file's place, hygrometer dialog")
            << Obstacle::DirectoryInItsPlace << false << false << QByteArray();
        QTest::newRow("a link to a full device")
            << Obstacle::LinkToAFullDevice << true << false << QByteArray();
        QTest::newRow("a FIFO in the file's place")
            << Obstacle::Fifo << true << false << QByteArray();
        QTest::newRow("a socket in the file's place")
            << Obstacle::Socket << true << false << QByteArray();
        QTest::newRow("the disk fills while writing")
            << Obstacle::DiskFillsWhileWriting << true << false << old;
        QTest::newRow("the disk fills while writing, hygrometer dialog")
            << Obstacle::DiskFillsWhileWriting << false << false << old;
        QTest::newRow("read-only directory and file")
            << Obstacle::ReadOnlyDirectoryAndFile << true << true << old;
        QTest::newRow("read-only directory without the file")
            << Obstacle::ReadOnlyDirectoryWithoutFile << true << true << QByteArray("(no file)");
        // Not a failure: the file itself takes the new settings.
        QTest::newRow("read-only directory, writable file")
            << Obstacle::ReadOnlyDirectoryWritableFile << true << true
            << QByteArray("1013\r\n0.0008\r\nTrue\r\n");
    }
    // A file the user cannot read may hold their settings: a start shows the defaults and an
    // exit leaves the file's bytes as they were.
    void unreadableFileSurvivesStartAndExit()
    {
        const QByteArray users = QByteArrayLiteral("1013\r\n0.0009\r\nFalse\r\n");
        SettingsFixture::WriteFile(users);
        QCOMPARE(::chmod("wetra.dat", 0200), 0);
        Unprivileged::HandOver(QDir::currentPath());
        const bool ran = Unprivileged::Run([&] {
            run_.start();
            verifyLabels("1007", "0.000662", Aspirated);
            verifyRunning();
            Find<QAction>(main(), "mnusyuuryo")->trigger();
            QCOMPARE(run_.ended(), 1);
        });
        QCOMPARE(::chmod("wetra.dat", 0600), 0);
        if (ran)
            QCOMPARE(SettingsFixture::FileBytes(), users);
    }

    void foreignLink_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("another user's link to a root-only file") << false;
        QTest::newRow("another user's link to where no file is yet") << true;
    }
    // A link that another user planted in the file's place, met by root: it is neither read nor
    // followed by a save, also not by an explicit one, and what it leads to stays as it was.
    void foreignLink()
    {
        QFETCH(bool, dangling);
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can give a link to another user");
        QCOMPARE(::mkdir("private", 0700), 0);
        const QByteArray secret = QByteArrayLiteral("root's own\n");
        if (!dangling) {
            SettingsFixture::WriteFile(secret, QStringLiteral("private/secret"));
            QCOMPARE(::chmod("private/secret", 0640), 0);
        }
        QCOMPARE(::symlink("private/secret", "wetra.dat"), 0);
        QCOMPARE(::lchown("wetra.dat", Unprivileged::Uid, Unprivileged::Gid), 0);

        run_.start();
        verifyLabels("1007", "0.000662", Aspirated);
        VerifyTold(confirmConstants(QStringLiteral("1013"), QStringLiteral("0.0009")), false);
        verifyLabels("1013", "0.0009", Aspirated);
        QCOMPARE(FileType("wetra.dat"), mode_t(S_IFLNK));
        QCOMPARE(ContentOf("private/secret"), dangling ? QByteArray("(none)") : secret);
        QCOMPARE(QDir(QStringLiteral("private")).entryList(QDir::Files | QDir::Hidden),
                 dangling ? QStringList() : QStringList{QStringLiteral("secret")});
    }

    void failingSaveKeepsTheNewValuesOnScreen()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(bool, constantsDialog);
        QFETCH(bool, unprivileged);
        QFETCH(QByteArray, after);
        SettingsFixture::WriteFile(SettingsFixture::DefaultFile);
        fixture_.start();

        const QString device = FullDevice(home_);
        std::optional<DiskFull> full;
        const auto readOnlyDirectory = [] {
            QVERIFY(QFile::setPermissions(QStringLiteral("."),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        };
        switch (obstacle) {
        case Obstacle::DirectoryInItsPlace:
            QVERIFY(QFile::remove(FileName));
            QVERIFY(QDir().mkdir(FileName));
            break;
        case Obstacle::LinkToAFullDevice:
            if (device.isEmpty())
                SKIP_WITHOUT_FACILITY(
                    "no full device: /dev/full is missing, or root cannot make a copy of it");
            QVERIFY(QFile::remove(FileName));
            QVERIFY(QFile::link(device, FileName));
            break;
        case Obstacle::Fifo:
        case Obstacle::Socket:
            QVERIFY(QFile::remove(FileName));
            MakeFileKind("wetra.dat",
                         obstacle == Obstacle::Fifo ? FileKind::Fifo : FileKind::Socket, false);
            break;
        case Obstacle::DiskFillsWhileWriting:
            full.emplace(8);
            break;
        case Obstacle::ReadOnlyDirectoryAndFile:
            QVERIFY(QFile::setPermissions(FileName, QFileDevice::ReadOwner));
            readOnlyDirectory();
            break;
        case Obstacle::ReadOnlyDirectoryWithoutFile:
            QVERIFY(QFile::remove(FileName));
            readOnlyDirectory();
            break;
        case Obstacle::ReadOnlyDirectoryWritableFile:
            readOnlyDirectory();
            break;
        }

        // Permission bits stop only an unprivileged user, so those saves are made as one.
        if (unprivileged) {
            Unprivileged::HandOver(QDir::currentPath());
            Unprivileged::Run([&] { confirmAndVerify(obstacle, constantsDialog, after, device); });
            return;
        }
        confirmAndVerify(obstacle, constantsDialog, after, device, &full);
    }
};

WETRA_GUITEST_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
