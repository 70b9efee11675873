#include "controls.h"
#include "diskfull.h"
#include "filekinds.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "fsyncfault.h"
#include "fulldevice.h"
#include "guitest.h"
#include "missingfacility.h"
#include "onfileevent.h"
#include "preferencesstore.h"
#include "runningforms.h"
#include "testbytes.h"
#include "twips.h"
#include "unprivileged.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <climits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

namespace {

// What keeps an exit from saving the store.
enum class Unwritable
{
    DirectoryIsAFile,
    FileIsADirectory,
    DiskFull,
    LinkToAFullDevice,
    ReadOnlyDirectory,
};

} // namespace

// Sets an environment variable (unsets it for an empty value) and restores it at the end.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        Set(value.isEmpty() ? std::nullopt : std::optional<QByteArray>(value));
    }
    ~EnvironmentVariable() { Set(had_ ? std::optional<QByteArray>(old_) : std::nullopt); }

private:
    void Set(const std::optional<QByteArray> &value) const
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char *name_;
    bool had_;
    QByteArray old_;
};

QByteArray HostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// The id of a process that has just ended.
qint64 GonePid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The names in a directory, as bytes.
QList<QByteArray> EntriesOf(const QByteArray &path)
{
    QList<QByteArray> names;
    if (DIR *directory = ::opendir(path.constData())) {
        while (const dirent *entry = ::readdir(directory)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(directory);
    }
    return names;
}

// A lock as this program writes it: Qt's three lines, then the boot, the PID namespace and the
// start time of its process, and its token.
QByteArray Lock(qint64 pid, const QByteArray &pidNamespace)
{
    return QByteArray::number(pid) + "\nWetra\n" + HostName() + '\n' +
           ContentOf("/proc/sys/kernel/random/boot_id").trimmed() + '\n' + pidNamespace +
           "\n1\n0123456789abcdef0123456789abcdef\n";
}

// What the process writes on standard error while it lives.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        std::FILE *file = std::tmpfile();
        file_ = file ? ::dup(::fileno(file)) : -1;
        if (file)
            std::fclose(file);
        ::dup2(file_, STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    QByteArray text()
    {
        restore();
        QByteArray bytes;
        char buffer[4096];
        ::lseek(file_, 0, SEEK_SET);
        for (ssize_t got; (got = ::read(file_, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        return bytes;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
    int file_ = -1;
};

// A save of the store in a child process, as another instance's exit makes it, whose syncs wait
// until the test writes a byte to release. The child ends 0 when it saved.
pid_t SlowSaveInAChild(int release)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        FsyncFault::waitFd = release;
        const bool saved =
            PreferencesStore::Save({{"Top", QStringLiteral("9000")}, {"Left", "9000"}}).saved;
        ::_exit(saved ? 0 : 1);
    }
    return child;
}

} // namespace

// A damaged or unwritable preferences store: the program still starts in main mode at a place
// on the screen, keeps ticking, and every exit still ends the process; one that could not save
// says so in a line on standard error and ends with status 1.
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
    // process, with status 1.
    void exitUnsaved(Unwritable kind)
    {
        run_.start();
        verifyRunning();
        Find<QAction>(run_.main(), "mnuzenmen")->trigger();
        {
            std::optional<DiskFull> full;
            if (kind == Unwritable::DiskFull)
                full.emplace();
            Find<QAction>(run_.main(), "mnusyuuryo")->trigger();
        }
        QCOMPARE(run_.ended(), 1);
        QCOMPARE(run_.forms().exitStatus(), 1);
        if (kind == Unwritable::LinkToAFullDevice)
            QVERIFY2(IsCharacterDevice(fullDevice_), "the save replaced the device");
        run_.stop();
    }

    // A store that places the main window at 200,100 and turns always-on-top on; an exit
    // after a move to 120,80 rewrites its first two lines.
    static QByteArray SampleStore()
    {
        return "[Option]\nTop=1500\nLeft=3000\nTop2=4500\nLeft2=6000\nZenmen=True\n";
    }
    static bool HoldsTheMove(const QByteArray &content)
    {
        return content.startsWith("[Option]\nTop=1200\nLeft=1800\n");
    }

    // The status of the last exit of startMoveAndExit.
    int exitStatus_ = -1;

    // Started from SampleStore(), moved, ended with the exit button.
    void startMoveAndExit()
    {
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&run_.main()));
        QCOMPARE(run_.main().pos(), QPoint(200, 100));
        QCOMPARE(run_.forms().module1().zenmen, QStringLiteral("True"));
        run_.main().move(120, 80);
        run_.main().Command2_Click();
        exitStatus_ = run_.forms().exitStatus();
        QCOMPARE(run_.ended(), 1);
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
        QTest::newRow("binary garbage") << Bytes("\x00\xff\xfe[[[\n=\x01\x02]]]==\n\x80") << true;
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
        QTest::newRow("NUL inside the values") << Bytes("[Option]\nTop=10\x00"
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
        QTest::addColumn<Unwritable>("kind");
        QTest::newRow("store directory is a file") << Unwritable::DirectoryIsAFile;
        QTest::newRow("store file is a directory") << Unwritable::FileIsADirectory;
        QTest::newRow("disk full") << Unwritable::DiskFull;
        QTest::newRow("store file is a link to /dev/full") << Unwritable::LinkToAFullDevice;
        QTest::newRow("store directory without write permission") << Unwritable::ReadOnlyDirectory;
    }
    // An exit that cannot save still ends the process; the next start is a first run.
    void unwritableStore()
    {
        QFETCH(Unwritable, kind);
        QVERIFY(QDir().mkpath(QFileInfo(storeDir_).path()));
        switch (kind) {
        case Unwritable::DirectoryIsAFile: {
            QFile file(storeDir_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            break;
        }
        case Unwritable::FileIsADirectory:
            QVERIFY(QDir().mkpath(storeFile_));
            break;
        case Unwritable::DiskFull:
            break;
        case Unwritable::LinkToAFullDevice:
            QVERIFY(QDir().mkpath(storeDir_));
            QVERIFY(QFile::link(fullDevice_, storeFile_));
            break;
        case Unwritable::ReadOnlyDirectory:
            QVERIFY(QDir().mkpath(storeDir_));
            QVERIFY(QFile::setPermissions(storeDir_, QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
        // Permission bits stop only an unprivileged user, so that exit is made as one.
        if (kind == Unwritable::ReadOnlyDirectory) {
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
    // Something that is no regular file in the store's place: start-up neither blocks on it nor
    // reads it, and the exit leaves it as it was and writes nothing into it.
    void storeNotARegularFile_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<bool>("link");
        QTest::newRow("FIFO") << FileKind::Fifo << false;
        QTest::newRow("link to a FIFO") << FileKind::Fifo << true;
        QTest::newRow("socket") << FileKind::Socket << false;
        QTest::newRow("link to /dev/zero") << FileKind::Zero << true;
        QTest::newRow("link to /dev/null") << FileKind::Null << true;
        QTest::newRow("link that leads nowhere") << FileKind::Missing << true;
    }
    void storeNotARegularFile()
    {
        QFETCH(FileKind, kind);
        QFETCH(bool, link);
        QVERIFY(QDir().mkpath(storeDir_));
        const QByteArray path = QFile::encodeName(storeFile_);
        MakeFileKind(path, kind, link);
        const mode_t type = FileType(path);
        // A reader at the FIFO's other end would receive whatever the exit wrote into it.
        const QByteArray fifo = link ? path + ".target" : path;
        const int reader =
            kind == FileKind::Fifo ? ::open(fifo.constData(), O_RDONLY | O_NONBLOCK) : -1;

        run_.start();
        verifyRunning();
        QCOMPARE(run_.mainClientArea(), TwipsPoint(435, 1005));
        Find<QAction>(run_.main(), "mnusyuuryo")->trigger();
        QCOMPARE(run_.ended(), 1);
        QCOMPARE(run_.forms().exitStatus(), 1);
        QCOMPARE(FileType(path), type);
        if (reader >= 0) {
            char byte = 0;
            QVERIFY2(::read(reader, &byte, 1) <= 0, "the exit wrote into the FIFO");
            ::close(reader);
        }
        if (kind == FileKind::Missing)
            QCOMPARE(FileType(path + ".target"), mode_t(0));
    }

    // A store over the 4 MiB bound is not read whole, so a save of what was read would cut
    // its tail: start-up takes none of it, and the exit leaves it as it was and says so.
    void storeOverTheBoundKept()
    {
        const QByteArray head = SampleStore() + "; ";
        const QByteArray store =
            head + QByteArray((4 << 20) - head.size(), 'x') + "\nSyukusyo=True\n";
        writeStoreFile(store);
        run_.start();
        verifyRunning();
        QCOMPARE(run_.mainClientArea(), TwipsPoint(435, 1005));
        Find<QAction>(run_.main(), "mnusyuuryo")->trigger();
        QCOMPARE(run_.ended(), 1);
        QCOMPARE(run_.forms().exitStatus(), 1);
        QCOMPARE(ContentOf(QFile::encodeName(storeFile_)), store);
    }

    // A configuration directory whose name is not UTF-8 (設定 in Shift-JIS), through either
    // variable: the store is read and saved there, and nothing appears beside it.
    void storeInADirectoryNamedInShiftJis_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("XDG_CONFIG_HOME") << QByteArray("XDG_CONFIG_HOME");
        QTest::newRow("HOME") << QByteArray("HOME");
    }
    void storeInADirectoryNamedInShiftJis()
    {
        QFETCH(QByteArray, variable);
        const QByteArray parent = QFile::encodeName(QFileInfo(storeDir_).path()) + "/sjis";
        const QByteArray base = parent + '/' + ShiftJisDirectory;
        const QByteArray config = variable == "HOME" ? base + "/.config" : base;
        const EnvironmentVariable home("HOME", variable == "HOME" ? base : qgetenv("HOME"));
        const EnvironmentVariable xdg("XDG_CONFIG_HOME", variable == "HOME" ? QByteArray() : base);
        QCOMPARE(::mkdir(parent.constData(), 0700), 0);
        QCOMPARE(::mkdir(base.constData(), 0700), 0);
        QVERIFY(::mkdir(config.constData(), 0700) == 0 || variable != "HOME");
        QCOMPARE(::mkdir((config + "/Wetra").constData(), 0700), 0);
        MakeFileKind(config + "/Wetra/Wetra.conf", FileKind::Regular, false, SampleStore());

        startMoveAndExit();
        QVERIFY2(HoldsTheMove(ContentOf(config + "/Wetra/Wetra.conf")),
                 ContentOf(config + "/Wetra/Wetra.conf").constData());
        QCOMPARE(EntriesOf(parent), QList<QByteArray>{ShiftJisDirectory});
        RemoveTree(parent);
    }

    // Run as root (with sudo, say), a save of a store that belongs to the user leaves it theirs.
    void rootSaveKeepsTheOwner()
    {
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can save a file that belongs to someone else");
        writeStoreFile(SampleStore());
        const QByteArray path = QFile::encodeName(storeFile_);
        QCOMPARE(::chown(path.constData(), Unprivileged::Uid, Unprivileged::Gid), 0);
        QCOMPARE(::chmod(path.constData(), 0640), 0);

        startMoveAndExit();
        struct stat status
        {
        };
        QCOMPARE(::stat(path.constData(), &status), 0);
        QCOMPARE(status.st_uid, Unprivileged::Uid);
        QCOMPARE(status.st_gid, Unprivileged::Gid);
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
        QVERIFY(HoldsTheMove(ContentOf(path)));
    }

    // What stands as "Wetra.conf.lock" at exit: a lock that no one holds any more (its process
    // is gone or is another program now, it is older than any save, or it is another host's)
    // is cleared and the store saved; one that this program holds while it saves, or that is no
    // lock, costs that exit its save, after a wait of about five seconds at most, and the exit
    // ends with status 1.
    void lockAtExit_data()
    {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<int>("age"); // seconds
        QTest::addColumn<bool>("saved");
        const QByteArray host = HostName();
        const QByteArray self = QByteArray::number(::getpid()) + "\nWetra\n" + host + '\n';
        QTest::newRow("a process that is gone, this host")
            << QByteArray::number(GonePid()) + "\nWetra\n" + host + '\n'
            << 0 << true;
        // This live program's id, so that only the host makes the lock stale.
        QTest::newRow("another host")
            << QByteArray::number(::getpid()) + "\nWetra\nsomewhere-else\n"
            << 0 << true;
        QTest::newRow("an old lock that names no process") << QByteArray("garbage") << 3600 << true;
        QTest::newRow("a live process of another program, this host")
            << QByteArray("(sleep)\nWetra\n" + host + '\n') << 0 << true;
        QTest::newRow("a week-old lock of this program, this host") << self << 7 * 86400 << true;
        QTest::newRow("this program saving, this host") << self << 0 << false;
        QTest::newRow("a directory") << QByteArray() << 0 << false;
        // Every container's first process is 1: the same id as this one's, another's lock.
        QTest::newRow("this program's own id from another PID namespace, its holder gone")
            << Lock(::getpid(), "pid:[1]") << 0 << true;
        QTest::newRow("no content, its maker killed a moment ago")
            << QByteArray("(empty)") << 0 << true;
    }
    void lockAtExit()
    {
        QFETCH(QByteArray, lock);
        QFETCH(int, age);
        QFETCH(bool, saved);
        writeStoreFile(SampleStore());
        const QByteArray lockPath = QFile::encodeName(storeFile_) + ".lock";
        pid_t sleeper = 0;
        if (lock.startsWith("(sleep)")) {
            sleeper = ::fork();
            if (sleeper == 0) {
                ::execlp("sleep", "sleep", "30", static_cast<char *>(nullptr));
                ::_exit(127);
            }
            // Until the child runs sleep it is a copy of this program.
            QTRY_COMPARE(ContentOf("/proc/" + QByteArray::number(sleeper) + "/comm"),
                         QByteArray("sleep\n"));
            lock.replace("(sleep)", QByteArray::number(sleeper));
        }
        if (lock.isEmpty()) {
            QCOMPARE(::mkdir(lockPath.constData(), 0700), 0);
        } else {
            MakeFileKind(lockPath, FileKind::Regular, false, lock == "(empty)" ? "" : lock);
            const utimbuf then{std::time(nullptr) - age, std::time(nullptr) - age};
            QCOMPARE(::utime(lockPath.constData(), &then), 0);
        }
        const mode_t type = FileType(lockPath);

        QElapsedTimer exit;
        exit.start();
        startMoveAndExit();
        const int status = exitStatus_;
        if (sleeper > 0) {
            ::kill(sleeper, SIGKILL);
            ::waitpid(sleeper, nullptr, 0);
        }
        // Generous: the wait is about five seconds, where the settings library waited 30 s.
        QVERIFY2(exit.elapsed() < 10000, qPrintable(QString::number(exit.elapsed())));
        QCOMPARE(HoldsTheMove(ContentOf(QFile::encodeName(storeFile_))), saved);
        QCOMPARE(FileType(lockPath), saved ? mode_t(0) : type);
        QCOMPARE(status, saved ? 0 : 1);
        ::rmdir(lockPath.constData());
        ::unlink(lockPath.constData());
    }

    void storeBytesKept_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a CR LF store")
            << QByteArray("[Option]\r\nTop=1500\r\nLeft=3000\r\nTop2=4500\r\nLeft2=6000\r\n"
                          "Zenmen=True\r\n\r\n[Other]\r\nKey=1\r\n")
            << QByteArray("[Option]\r\nTop=1200\r\nLeft=1800\r\nTop2=4500\r\nLeft2=6000\r\n"
                          "Zenmen=True\r\nSyukusyo=False\r\n\r\n[Other]\r\nKey=1\r\n");
        QTest::newRow("mixed line ends, each kept")
            << QByteArray("[Option]\nTop=1500\r\nLeft=3000\nTop2=4500\r\nLeft2=6000\n"
                          "Zenmen=True\r\nSyukusyo=False\n")
            << QByteArray("[Option]\nTop=1200\r\nLeft=1800\nTop2=4500\r\nLeft2=6000\n"
                          "Zenmen=True\r\nSyukusyo=False\n");
        QTest::newRow("a flag held as a Qt variant")
            << QByteArray("[Option]\nTop=1500\nLeft=3000\nTop2=4500\nLeft2=6000\n"
                          "Zenmen=@Variant(\\0\\0\\0\\x1\\x1)\n")
            << QByteArray("[Option]\nTop=1200\nLeft=1800\nTop2=4500\nLeft2=6000\n"
                          "Zenmen=True\nSyukusyo=False\n");
        QTest::newRow("a comment after a value")
            << QByteArray("[Option]\nTop=1500 ; where it was\nLeft=3000\nTop2=4500\n"
                          "Left2=6000\nZenmen=True\t; on top\n")
            << QByteArray("[Option]\nTop=1200 ; where it was\nLeft=1800\nTop2=4500\n"
                          "Left2=6000\nZenmen=True\t; on top\nSyukusyo=False\n");
    }
    // An exit rewrites only the program's own values: every line keeps its line end, a
    // comment after a value stays, and a flag the settings library wrote as a variant is
    // read for what it says and written as the program writes it.
    void storeBytesKept()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        writeStoreFile(before);
        startMoveAndExit();
        QCOMPARE(exitStatus_, 0);
        QCOMPARE(ContentOf(QFile::encodeName(storeFile_)), after);
    }

    // Run as root with another user's configuration directory (sudo -E), a store that is that
    // user's link to a root-only file: the file is neither read nor written, the exit says so.
    void foreignLinkAsStore()
    {
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can give a link to another user");
        QVERIFY(QDir().mkpath(storeDir_));
        const QByteArray dir = QFile::encodeName(storeDir_);
        const QByteArray secret = dir + "/private/secret";
        QCOMPARE(::mkdir((dir + "/private").constData(), 0700), 0);
        MakeFileKind(secret, FileKind::Regular, false, SampleStore());
        QCOMPARE(::chmod(secret.constData(), 0640), 0);
        const QByteArray link = QFile::encodeName(storeFile_);
        QCOMPARE(::symlink(secret.constData(), link.constData()), 0);
        QCOMPARE(::lchown(link.constData(), Unprivileged::Uid, Unprivileged::Gid), 0);

        run_.start();
        verifyRunning();
        QCOMPARE(run_.mainClientArea(), TwipsPoint(435, 1005));
        QCOMPARE(run_.forms().module1().zenmen, QString());
        Find<QAction>(run_.main(), "mnusyuuryo")->trigger();
        QCOMPARE(run_.forms().exitStatus(), 1);
        QCOMPARE(FileType(link), mode_t(S_IFLNK));
        QCOMPARE(ContentOf(secret), SampleStore());
        RemoveTree(dir + "/private");
    }

    // Two instances exit together on a disk where every sync takes 0.6 s: the later exit waits
    // for the earlier one's save instead of giving up, and its own positions are the ones kept.
    void slowDiskLastExitWins()
    {
        writeStoreFile(SampleStore());
        const QByteArray lockPath = QFile::encodeName(storeFile_) + ".lock";
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&run_.main()));
        run_.main().move(120, 80);
        FsyncFault::delayMilliseconds = 600;
        std::fflush(nullptr);
        const pid_t earlier = ::fork();
        if (earlier == 0) {
            const bool saved =
                PreferencesStore::Save({{"Top", QStringLiteral("9000")}, {"Left", "9000"}}).saved;
            ::_exit(saved ? 0 : 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(FileType(lockPath) != 0, 5000);
        run_.main().Command2_Click();
        FsyncFault::delayMilliseconds = 0;
        int status = -1;
        QCOMPARE(::waitpid(earlier, &status, 0), earlier);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(run_.forms().exitStatus(), 0);
        QVERIFY2(HoldsTheMove(ContentOf(QFile::encodeName(storeFile_))),
                 ContentOf(QFile::encodeName(storeFile_)).constData());
    }

    // Another instance's exit save waits on a slow disk for as long as the test wants, its lock
    // made to look an hour old; this exit comes while it lasts. It waits for that save, which
    // keeps its lock however long it runs, and saves after it: the last to exit wins.
    void slowSaveKeepsItsLock()
    {
        writeStoreFile(SampleStore());
        const QByteArray lockPath = QFile::encodeName(storeFile_) + ".lock";
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&run_.main()));
        run_.main().move(120, 80);
        int release[2];
        QCOMPARE(::pipe(release), 0);
        const pid_t earlier = SlowSaveInAChild(release[0]);
        QTRY_VERIFY_WITH_TIMEOUT(FileType(lockPath) != 0, 5000);
        const utimbuf then{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
        QCOMPARE(::utime(lockPath.constData(), &then), 0);
        // The earlier save goes on once this exit has looked at its lock and let it be.
        OnFileEvent looked(lockPath, IN_CLOSE_NOWRITE,
                           [&] { QCOMPARE(::write(release[1], "x", 1), ssize_t(1)); });
        run_.main().Command2_Click();
        QVERIFY(looked.happened());
        ::close(release[0]);
        ::close(release[1]);
        int status = -1;
        QCOMPARE(::waitpid(earlier, &status, 0), earlier);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(run_.forms().exitStatus(), 0);
        QVERIFY2(HoldsTheMove(ContentOf(QFile::encodeName(storeFile_))),
                 ContentOf(QFile::encodeName(storeFile_)).constData());
        QCOMPARE(FileType(lockPath), mode_t(0));
    }

    // Another instance killed in the middle of its save leaves its lock behind: the next exit
    // clears it at once and saves.
    void killedSaveLeavesNoObstacle()
    {
        writeStoreFile(SampleStore());
        const QByteArray lockPath = QFile::encodeName(storeFile_) + ".lock";
        int release[2];
        QCOMPARE(::pipe(release), 0);
        const pid_t killed = SlowSaveInAChild(release[0]);
        QTRY_VERIFY_WITH_TIMEOUT(FileType(lockPath) != 0, 5000);
        QCOMPARE(::kill(killed, SIGKILL), 0);
        QCOMPARE(::waitpid(killed, nullptr, 0), killed);
        ::close(release[0]);
        ::close(release[1]);
        QCOMPARE(FileType(lockPath), mode_t(S_IFREG));

        startMoveAndExit();
        QCOMPARE(exitStatus_, 0);
        QVERIFY2(HoldsTheMove(ContentOf(QFile::encodeName(storeFile_))),
                 ContentOf(QFile::encodeName(storeFile_)).constData());
        QCOMPARE(FileType(lockPath), mode_t(0));
    }

    void noHomeDirectory_data()
    {
        QTest::addColumn<QByteArray>("home"); // HOME; empty unsets it
        QTest::addColumn<QByteArray>("cause");
        const QByteArray missing = QFile::encodeName(QFileInfo(storeDir_).path()) + "/gone";
        QTest::newRow("HOME names a directory that does not exist")
            << missing << "the home directory " + missing + " does not exist";
        QTest::newRow("HOME names a file")
            << QFile::encodeName(storeFile_) + ".file"
            << "the home directory " + QFile::encodeName(storeFile_) + ".file is no directory";
        // Run as uid 65534, whose password entry names /nonexistent as its home.
        QTest::newRow("HOME unset, the password entry's home missing")
            << QByteArray() << QByteArray("the home directory /nonexistent does not exist");
    }
    // Without XDG_CONFIG_HOME and with no home directory to keep the store in, the exit says so
    // and ends with status 1; no directory is made in the home's place.
    void noHomeDirectory()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, cause);
        if (home.endsWith(".file")) {
            QVERIFY(QDir().mkpath(storeDir_));
            MakeFileKind(home, FileKind::Regular, false);
        }
        const EnvironmentVariable xdg("XDG_CONFIG_HOME", QByteArray());
        const EnvironmentVariable homeVariable("HOME", home);
        const auto exitWithoutHome = [&] {
            StandardErrorCapture told;
            run_.start();
            verifyRunning();
            Find<QAction>(run_.main(), "mnusyuuryo")->trigger();
            QCOMPARE(run_.ended(), 1);
            QCOMPARE(run_.forms().exitStatus(), 1);
            run_.stop();
            const QByteArray text = told.text();
            QVERIFY2(text.contains(cause), text.constData());
            QVERIFY2(!text.contains("lock"), text.constData());
        };
        if (!home.isEmpty()) {
            exitWithoutHome();
            QCOMPARE(FileType(home), home.endsWith(".file") ? mode_t(S_IFREG) : mode_t(0));
            return;
        }
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can run as uid 65534, whose home is missing");
        const passwd *entry = ::getpwuid(Unprivileged::Uid);
        if (!entry || QByteArray(entry->pw_dir) != "/nonexistent" || FileType("/nonexistent"))
            SKIP_WITHOUT_FACILITY("uid 65534 has a home directory here");
        Unprivileged::Run(exitWithoutHome);
        QCOMPARE(FileType("/nonexistent"), mode_t(0));
    }

    // A store directory without write permission, with a store that is writable: the store is
    // saved in place, as "wetra.dat" is. Permission bits stop only an unprivileged user.
    void readOnlyDirectoryWritableStore()
    {
        writeStoreFile(SampleStore());
        QVERIFY(QFile::setPermissions(storeFile_, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(storeDir_, QFile::ReadOwner | QFile::ExeOwner));
        Unprivileged::HandOver(QFileInfo(storeDir_).path());
        const bool ran = Unprivileged::Run([this] {
            startMoveAndExit();
            QVERIFY(HoldsTheMove(ContentOf(QFile::encodeName(storeFile_))));
        });
        QFile::setPermissions(storeDir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (ran)
            QVERIFY(HoldsTheMove(ContentOf(QFile::encodeName(storeFile_))));
    }
};

WETRA_GUITEST_MAIN(TestPreferencesFaults)
#include "tst_preferencesfaults.moc"
