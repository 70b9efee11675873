/*
 * Puts an obstacle where the settings file belongs, confirms a settings dialog, and checks both
 * what the program shows and what is left on disk. A data table pairs each obstacle with a dialog,
 * with the user who makes the save and with the bytes expected afterwards. The test slot builds
 * the obstacle, then hands over to one shared routine that confirms and verifies, either directly
 * or as an unprivileged user. The settings file must exist before the obstacle is built, because
 * most obstacles remove it, restrict it or rely on its old bytes.
 */
#include "controls.h"
#include "filekinds.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "settingsfixture.h"
#include "unprivileged.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// What the save meets on disk. The test slot builds it and confirmAndVerify() picks its disk
// checks by it, so a new value needs a case in the first and, unless comparing file bytes is
// enough, one in the second too.
enum class Obstacle
{
    DirectoryInItsPlace,
    LinkToAFullDevice,
    Fifo,
    Socket,
    FileSizeLimit,
    ReadOnlyDirectoryAndFile,
    ReadOnlyDirectoryWithoutFile,
    ReadOnlyDirectoryWritableFile,
};

// Keeps writes of the test process to a few bytes, as a full disk would, until it goes. Root is
// bound by it too.
class FileSizeLimit
{
public:
    // Lowers only the soft limit and keeps the hard one, so the destructor can raise it again
    // without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error that the program can handle. It has to be ignored
        // before the limit takes effect.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The reverse order of the constructor: the limit goes first, so that no write can meet it
        // once the old signal handling is back.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A relative name, so it means the file in whatever directory init() has just entered.
const QString FileName = QStringLiteral("wetra.dat");

// A device that takes no bytes. Root gets a private copy of /dev/full, so that a save which
// wrongly replaced the link's target would replace the copy, not the system's device.
QString FullDevice(const QString &privateDirectory)
{
    // An empty result means that there is no such device here; the link row then skips itself.
    if (!SettingsFixture::RunningAsRoot())
        return QFileInfo::exists(QStringLiteral("/dev/full")) ? QStringLiteral("/dev/full")
                                                              : QString();
    const QString path = QDir(privateDirectory).filePath(QStringLiteral("full"));
    // Character device 1, 7 is /dev/full on Linux. The node is made once and found again by later
    // rows, since this function runs for each of them.
    if (!QFileInfo::exists(path) &&
        mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        return QString();
    return path;
}

} // namespace

// A save that cannot be done: the settings just confirmed stay on screen and in the setting
// strings, no message appears, and the file on disk is the old whole file, never a part of the
// new one.
class TestFailingSave : public QObject
{
    Q_OBJECT

public:
    TestFailingSave(GuiTestEnvironment &environment, ModalWatchdog &)
        : fixture_(environment), home_(environment.path())
    {
    }

private:
    SettingsFixture fixture_;
    // Where FullDevice() puts root's copy of the device.
    QString home_;

    // Confirms a dialog while the obstacle stands (a file size limit ends once the dialog is
    // confirmed), then checks what the windows show and what stands on disk.
    void confirmAndVerify(Obstacle obstacle, bool constantsDialog, const QByteArray &after,
                          const QString &device, std::optional<FileSizeLimit> *limit = nullptr)
    {
        frmshitsudo &main = fixture_.main();
        // The values expected after the household type is confirmed: the pressure stays 1007 and
        // the constant becomes 0.0008. The constants dialog enters the same constant but changes
        // the pressure to 1013, so both branches can share the checks below.
        QString pressure = QStringLiteral("1007");
        QString constant = QStringLiteral("0.0008");
        if (constantsDialog) {
            pressure = QStringLiteral("1013");
            frmteisuu &dialog = fixture_.forms().constantsDialog();
            Find<QLineEdit>(dialog, "txthoseikiatsu")->setText(pressure);
            Find<QLineEdit>(dialog, "txtkanshitsuteisuu")->setText(constant);
            dialog.Command1_Click();
        } else {
            frmshitsudokei &dialog = fixture_.forms().hygrometerDialog();
            Find<QRadioButton>(dialog, "opttsuujyo")->setChecked(true);
            dialog.cmdok_Click();
            QCOMPARE(Find<QLabel>(main, "lblshitsudokei")->text(), Household);
            QCOMPARE(fixture_.forms().module1().shitsudokei, QStringLiteral("False"));
        }
        // The limit binds the whole process, including a test log written to a file, so it ends
        // before the shared checks. Resetting an empty optional does nothing, and if a check above
        // returns early, the caller's optional still lifts the limit. The unprivileged rows pass
        // no limit.
        if (limit)
            limit->reset();

        QCOMPARE(Find<QLabel>(main, "lblhoseikiatsu")->text(), pressure);
        QCOMPARE(Find<QLabel>(main, "lblkanshitsuteisuu")->text(), constant);
        QCOMPARE(fixture_.forms().module1().hoseikiatsu, pressure);
        QCOMPARE(fixture_.forms().module1().kanshitsuteisuu, constant);
        QVERIFY(main.isVisible());

        switch (obstacle) {
        case Obstacle::DirectoryInItsPlace:
            QVERIFY(QFileInfo(FileName).isDir());
            // Still empty, so the save did not put its new file inside the directory either.
            QVERIFY(QDir(FileName).isEmpty());
            break;
        case Obstacle::LinkToAFullDevice:
            // The link must survive as a link, and its target must not have become a regular file,
            // which is what replacing it by a renamed file would leave.
            QCOMPARE(QFileInfo(FileName).symLinkTarget(), device);
            QVERIFY(QFileInfo::exists(device));
            QVERIFY(!QFileInfo(device).isFile());
            break;
        case Obstacle::Fifo:
        case Obstacle::Socket:
            // Only the kind is compared. Opening a FIFO to read its bytes would wait for a writer.
            QCOMPARE(FileType("wetra.dat"),
                     mode_t(obstacle == Obstacle::Fifo ? S_IFIFO : S_IFSOCK));
            break;
        default:
            // The size limit and the read-only directories end here, the writable file among them,
            // where the expected bytes are the new ones.
            QCOMPARE(SettingsFixture::FileBytes(), after);
            break;
        }
        // Nothing written beside it stays behind.
        const QStringList left = SettingsFixture::Entries();
        QCOMPARE(left, obstacle == Obstacle::ReadOnlyDirectoryWithoutFile ? QStringList()
                                                                          : QStringList{FileName});
    }

private Q_SLOTS:
    void init()
    {
        // The old file is in place before the program starts, so each row has known bytes that a
        // failed save must leave alone.
        fixture_.enterFreshDirectory();
        SettingsFixture::WriteFile(SettingsFixture::DefaultFile);
        fixture_.start();
    }
    void cleanup()
    {
        // Some rows take away the write permission of the directory, without which its entries
        // cannot be deleted. This runs after a failed row too.
        QFile::setPermissions(QStringLiteral("."), QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
        fixture_.stop();
    }

    void okKeepsTheNewValuesOnScreen_data()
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
            << Obstacle::FileSizeLimit << true << false << old;
        QTest::newRow("the disk fills while writing, hygrometer dialog")
            << Obstacle::FileSizeLimit << false << false << old;
        QTest::newRow("read-only directory and file")
            << Obstacle::ReadOnlyDirectoryAndFile << true << true << old;
        // Here the expected value is a marker and not file content: the save must not have created
        // the file.
        QTest::newRow("read-only directory without the file")
            << Obstacle::ReadOnlyDirectoryWithoutFile << true << true << QByteArray("(no file)");
        // Not a failure: the file itself takes the new settings.
        QTest::newRow("read-only directory, writable file")
            << Obstacle::ReadOnlyDirectoryWritableFile << true << true
            << QByteArray("1013\r\n0.0008\r\nTrue\r\n");
    }
    void okKeepsTheNewValuesOnScreen()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(bool, constantsDialog);
        QFETCH(bool, unprivileged);
        QFETCH(QByteArray, after);

        const QString device = FullDevice(home_);
        // Declared outside the switch so that the limit lasts until the dialog is confirmed.
        std::optional<FileSizeLimit> limit;
        switch (obstacle) {
        case Obstacle::DirectoryInItsPlace:
            QVERIFY(QFile::remove(FileName));
            QVERIFY(QDir().mkdir(FileName));
            break;
        case Obstacle::LinkToAFullDevice:
            if (device.isEmpty())
                QSKIP("no full device: /dev/full is missing, or root cannot make a copy of it");
            QVERIFY(QFile::remove(FileName));
            QVERIFY(QFile::link(device, FileName));
            break;
        case Obstacle::Fifo:
        case Obstacle::Socket:
            QVERIFY(QFile::remove(FileName));
            MakeFileKind("wetra.dat", obstacle == Obstacle::Fifo ? "fifo" : "socket", false);
            break;
        case Obstacle::FileSizeLimit:
            // Room for the start of the new file only. "1013", "0.0008" and "True" with their line
            // ends take 6 + 8 + 6 = 20 bytes, so a write stops after the "0." of the second line.
            limit.emplace(8);
            break;
        case Obstacle::ReadOnlyDirectoryAndFile:
            QVERIFY(QFile::setPermissions(FileName, QFileDevice::ReadOwner));
            // The execute bit stays, since without it no path inside the directory could be
            // reached. Without the write bit no file can be created, renamed or removed there.
            QVERIFY(QFile::setPermissions(QStringLiteral("."),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            break;
        case Obstacle::ReadOnlyDirectoryWithoutFile:
            // Removed while the directory still allows it; after the next step it would be
            // refused.
            QVERIFY(QFile::remove(FileName));
            QVERIFY(QFile::setPermissions(QStringLiteral("."),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            break;
        case Obstacle::ReadOnlyDirectoryWritableFile:
            // The file keeps its own write permission, so it can be overwritten in place although
            // nothing can be created beside it.
            QVERIFY(QFile::setPermissions(QStringLiteral("."),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            break;
        }

        // Permission bits stop only an unprivileged user, so those saves are made as one.
        if (unprivileged) {
            Unprivileged::HandOver(QDir::currentPath());
            Unprivileged::Run([&] { confirmAndVerify(obstacle, constantsDialog, after, device); });
            // Without this return the save would be repeated with the full rights of the test
            // process.
            return;
        }
        confirmAndVerify(obstacle, constantsDialog, after, device, &limit);
    }
};

WETRA_GUITEST_MAIN(TestFailingSave)
#include "tst_failingsave.moc"
