#include "casedirectories.h"
#include "storelock.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

// What stands in the lock's place when a save asks for it.
enum class InPlace
{
    Nothing,
    Lock,
    Directory
};

QByteArray HostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? QByteArray(name) : QByteArray();
}

// The id of a process that has ended and been reaped.
qint64 GonePid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

bool Exists(const QByteArray &path)
{
    struct stat status
    {
    };
    return ::lstat(path.constData(), &status) == 0;
}

QByteArray FileText(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// When a process started: field 22 of its stat, counted after its name in parentheses.
QByteArray StartTime(qint64 pid)
{
    const QByteArray stat = FileText("/proc/" + QByteArray::number(pid) + "/stat");
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(19);
}

QByteArray OwnPidNamespace()
{
    char target[64] = {};
    const ssize_t size = ::readlink("/proc/self/ns/pid", target, sizeof target);
    return size > 0 ? QByteArray(target, size) : QByteArray();
}

// A lock as this program writes it: Qt's three lines, then the boot, the PID namespace and the
// start time of its process, and its token.
QByteArray Lock(qint64 pid, const QByteArray &pidNamespace, const QByteArray &started)
{
    return QByteArray::number(pid) + "\nWetra\n" + HostName() + '\n' +
           FileText("/proc/sys/kernel/random/boot_id") + '\n' + pidNamespace + '\n' + started +
           "\n0123456789abcdef0123456789abcdef\n";
}

// A lock of an older program: Qt's three lines alone.
QByteArray OlderLock(qint64 pid, const QByteArray &host = HostName())
{
    return QByteArray::number(pid) + "\nWetra\n" + host + '\n';
}

// The lock's clocks as a test sets them: time passes only by the lock's own pauses, so that a
// wait of seconds takes none and ends at the very millisecond its rule says.
class TestClock final : public StoreLock::Clock
{
public:
    TestClock() { StoreLock::setClockForTests(this); }
    ~TestClock() override { StoreLock::setClockForTests(nullptr); }

    static constexpr qint64 Start = 2'000'000'000;
    qint64 epochSeconds() override { return Start + waited / 1000; }
    qint64 steadyMilliseconds() override { return waited; }
    void pause(int milliseconds) override
    {
        waited += milliseconds;
        if (afterPause)
            afterPause(waited);
    }

    qint64 waited = 0;
    // Runs after each pause, with the time waited so far.
    std::function<void(qint64)> afterPause;
};

// A lock made AGE seconds before NOW (the system's clock unless given).
void MakeLock(const QByteArray &path, const QByteArray &content, int age,
              std::time_t now = std::time(nullptr))
{
    MakeFileKind(path, FileKind::Regular, false, content);
    const utimbuf then{now - age, now - age};
    QCOMPARE(::utime(path.constData(), &then), 0);
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// The lock beside the preferences store, asked for directly: which locks count as held by
// someone, which are cleared as stale, and what cannot be locked at all.
class TestStoreLock : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;
    CaseDirectories cases_{root_.path()};

private Q_SLOTS:
    void init() { cases_.enterNext(); }
    void cleanupTestCase() { cases_.removeAll(); }

    void lock_data()
    {
        QTest::addColumn<InPlace>("inPlace");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("age"); // seconds
        QTest::addColumn<StoreLock::State>("state");
        using S = StoreLock::State;
        const qint64 self = ::getpid();
        const QByteArray space = OwnPidNamespace();
        QTest::newRow("no lock") << InPlace::Nothing << QByteArray() << 0 << S::Held;
        QTest::newRow("stale: a process that is gone, made a moment ago")
            << InPlace::Lock << Lock(GonePid(), space, "12345") << 0 << S::Held;
        // Every container's first process is 1: this program's own id, another's lock.
        QTest::newRow("stale: this program's own id in another PID namespace")
            << InPlace::Lock << Lock(self, "pid:[1]", StartTime(self)) << 0 << S::Held;
        QTest::newRow("stale: this program's own id and start, not its token")
            << InPlace::Lock << Lock(self, space, StartTime(self)) << 0 << S::Held;
        QTest::newRow("stale: a live process that holds no flock on it")
            << InPlace::Lock << Lock(::getppid(), space, StartTime(::getppid())) << 0 << S::Held;
        QTest::newRow("stale: no content, and its maker gone")
            << InPlace::Lock << QByteArray() << 0 << S::Held;
        QTest::newRow("stale: an older program's lock, a process that is gone")
            << InPlace::Lock << OlderLock(GonePid()) << 0 << S::Held;
        // This live program's id, so that only the host makes the lock stale.
        QTest::newRow("stale: an older program's lock, another host")
            << InPlace::Lock << OlderLock(self, "somewhere-else") << 0 << S::Held;
        QTest::newRow("stale: an older program's lock older than any save")
            << InPlace::Lock << OlderLock(self) << 60 << S::Held;
        QTest::newRow("held: an older program's lock naming this live program")
            << InPlace::Lock << OlderLock(self) << 0 << S::Blocked;
        QTest::newRow("no lock but a directory in its place")
            << InPlace::Directory << QByteArray() << 0 << S::Blocked;
    }
    void lock()
    {
        QFETCH(InPlace, inPlace);
        QFETCH(QByteArray, content);
        QFETCH(int, age);
        QFETCH(StoreLock::State, state);
        const QByteArray lockPath = "Wetra.conf.lock";
        if (inPlace == InPlace::Directory)
            QCOMPARE(::mkdir(lockPath.constData(), 0700), 0);
        TestClock clock;
        if (inPlace == InPlace::Lock)
            MakeLock(lockPath, content, age, TestClock::Start);
        {
            const StoreLock lock("Wetra.conf");
            QCOMPARE(lock.state(), state);
            QCOMPARE(lock.path(), lockPath);
            if (state == StoreLock::State::Held)
                QVERIFY(Exists(lockPath));
            if (state == StoreLock::State::Blocked && !content.isEmpty())
                QCOMPARE(lock.holder(), qint64(::getpid()));
        }
        // A holder that nothing can tell from one that is gone gets about five seconds to
        // finish its save, no more: an exit must not hang.
        QVERIFY2(clock.waited <= 5000, qPrintable(QString::number(clock.waited)));
        // Held, the lock is removed when done; someone else's stays as it was. Nothing is left
        // beside it.
        QCOMPARE(Exists(lockPath), state != StoreLock::State::Held);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 state == StoreLock::State::Held ? QStringList() : QStringList{"Wetra.conf.lock"});
    }

    // An older program's lock names its holder by its id alone: one naming this live program
    // is waited for five seconds at most, and counts as left by a save that never ended once
    // it is more than ten seconds old, also when it comes to that age during the wait.
    void olderLockAgeAndWait_data()
    {
        QTest::addColumn<int>("age"); // seconds
        QTest::addColumn<StoreLock::State>("state");
        QTest::addColumn<qint64>("waited"); // milliseconds
        using S = StoreLock::State;
        QTest::newRow("11 s old: broken at once") << 11 << S::Held << qint64(0);
        QTest::newRow("10 s old: broken as it turns 11 s, a second into the wait")
            << 10 << S::Held << qint64(1000);
        QTest::newRow("made now: waited for 5 s, then let be") << 0 << S::Blocked << qint64(5000);
    }
    void olderLockAgeAndWait()
    {
        QFETCH(int, age);
        QFETCH(StoreLock::State, state);
        TestClock clock;
        MakeLock("Wetra.conf.lock", OlderLock(::getpid()), age, TestClock::Start);
        {
            const StoreLock lock("Wetra.conf");
            QCOMPARE(lock.state(), state);
            QTEST(clock.waited, "waited");
        }
        // Broken and taken, the lock is removed when done; the live one stays.
        QCOMPARE(Exists("Wetra.conf.lock"), state != StoreLock::State::Held);
    }

    void liveHolderIsWaitedFor_data()
    {
        QTest::addColumn<QByteArray>("content");
        const qint64 self = ::getpid();
        QTest::newRow("this program's lock, an hour old")
            << Lock(self, OwnPidNamespace(), StartTime(self));
        QTest::newRow("this program's own id in another PID namespace")
            << Lock(self, "pid:[1]", "1");
        QTest::newRow("a process that is gone by its id") << Lock(GonePid(), "pid:[1]", "1");
        QTest::newRow("no content yet") << QByteArray();
    }
    // A holder's flock is the proof that it is saving, however old its lock and whatever its id
    // names: it is waited for, never broken, until it has removed its lock, also far longer than
    // the five seconds a holder that nothing can prove gets.
    void liveHolderIsWaitedFor()
    {
        QFETCH(QByteArray, content);
        const QByteArray lockPath = "Wetra.conf.lock";
        MakeLock(lockPath, content, 3600);
        int holder = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC);
        QCOMPARE(::flock(holder, LOCK_EX), 0);
        struct stat held
        {
        };
        QCOMPARE(::fstat(holder, &held), 0);
        bool brokenWhileHeld = false;
        // The holder ends its save once the waiting side has waited a minute on its clock.
        TestClock clock;
        clock.afterPause = [&](qint64 waited) {
            if (waited < 60000 || holder < 0)
                return;
            struct stat there
            {
            };
            brokenWhileHeld = ::lstat(lockPath.constData(), &there) != 0 || !SameFile(there, held);
            ::unlink(lockPath.constData());
            ::close(holder);
            holder = -1;
        };
        {
            const StoreLock lock("Wetra.conf");
            QCOMPARE(lock.state(), StoreLock::State::Held);
            QCOMPARE(holder, -1);
            QVERIFY(!brokenWhileHeld);
            QVERIFY(Exists(lockPath));
        }
        QVERIFY(!Exists(lockPath));
    }

    // Another user's instance, alive and saving: kill(pid, 0) on it fails with EPERM, which
    // tells that it lives. Root never gets EPERM, so the lock is met by uid 65534 and names
    // this process, root's instance of the same program.
    void anotherUsersLiveInstance()
    {
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can run an instance as another user");
        const qint64 holder = ::getpid();
        const QByteArray content = OlderLock(holder);
        Unprivileged::HandOver(QDir::currentPath());
        // Waited for its five seconds on the test's clock, which takes none.
        TestClock clock;
        Unprivileged::Run([&] {
            MakeLock("Wetra.conf.lock", content, 0, TestClock::Start);
            {
                const StoreLock lock("Wetra.conf");
                QCOMPARE(lock.state(), StoreLock::State::Blocked);
                QCOMPARE(lock.holder(), holder);
            }
            QVERIFY(Exists("Wetra.conf.lock"));
        });
    }

    // What an instance killed while it waited for the lock left beside it goes with the next
    // lock taken; a waiting instance's own, which it holds, and a file that is no lock stay.
    void straysRemoved()
    {
        const QByteArray killed = "Wetra.conf.lock.0123456789abcdef0123456789abcdef";
        const QByteArray waiting = "Wetra.conf.lock.fedcba9876543210fedcba9876543210";
        const QByteArray other = "Wetra.conf.lock.bak";
        for (const QByteArray &name : {killed, waiting, other})
            MakeLock(name, Lock(GonePid(), OwnPidNamespace(), "1"), 0);
        const int held = ::open(waiting.constData(), O_RDWR | O_CLOEXEC);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        {
            const StoreLock lock("Wetra.conf");
            QCOMPARE(lock.state(), StoreLock::State::Held);
        }
        ::close(held);
        QVERIFY(!Exists(killed));
        QVERIFY(Exists(waiting));
        QVERIFY(Exists(other));
    }

    // A directory that takes no new file: no one can lock there, so there is no one to wait for.
    void directoryNotWritable()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("store")));
        QCOMPARE(::chmod("store", 0500), 0);
        Unprivileged::HandOver(QStringLiteral("store"));
        Unprivileged::Run([] {
            const StoreLock lock("store/Wetra.conf");
            QCOMPARE(lock.state(), StoreLock::State::NotPossible);
        });
    }

    // No directory at all: the lock cannot be made, and says why.
    void noDirectory()
    {
        const StoreLock lock("missing/Wetra.conf");
        QCOMPARE(lock.state(), StoreLock::State::Failed);
        QCOMPARE(lock.error(), ENOENT);
    }
};

QTEST_GUILESS_MAIN(TestStoreLock)
#include "tst_storelock.moc"
