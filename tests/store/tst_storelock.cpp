#include "casedirectories.h"
#include "storelock.h"
#include "unprivileged.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <ctime>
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
        const QByteArray host = HostName();
        const QByteArray self = QByteArray::number(::getpid()) + "\nWetra\n" + host + '\n';
        QTest::newRow("no lock") << InPlace::Nothing << QByteArray() << 0 << S::Held;
        QTest::newRow("stale: a process that is gone, this host")
            << InPlace::Lock << QByteArray::number(GonePid()) + "\nWetra\n" + host + '\n'
            << 0 << S::Held;
        // This live program's id, so that only the host makes the lock stale.
        QTest::newRow("stale: another host")
            << InPlace::Lock << QByteArray::number(::getpid()) + "\nWetra\nsomewhere-else\n"
            << 0 << S::Held;
        QTest::newRow("stale: no content, older than any save")
            << InPlace::Lock << QByteArray() << 60 << S::Held;
        QTest::newRow("held: this live program, this host")
            << InPlace::Lock << self << 0 << S::Blocked;
        QTest::newRow("held: no content yet, just made")
            << InPlace::Lock << QByteArray() << 0 << S::Blocked;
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
        if (inPlace == InPlace::Directory) {
            QCOMPARE(::mkdir(lockPath.constData(), 0700), 0);
        } else if (inPlace == InPlace::Lock) {
            MakeFileKind(lockPath, FileKind::Regular, false, content);
            const utimbuf then{std::time(nullptr) - age, std::time(nullptr) - age};
            QCOMPARE(::utime(lockPath.constData(), &then), 0);
        }
        QElapsedTimer waited;
        waited.start();
        {
            const StoreLock lock("Wetra.conf");
            QCOMPARE(lock.state(), state);
            QCOMPARE(lock.path(), lockPath);
            if (state == StoreLock::State::Held)
                QVERIFY(Exists(lockPath));
            if (state == StoreLock::State::Blocked &&
                content.startsWith(QByteArray::number(::getpid()) + '\n'))
                QCOMPARE(lock.holder(), qint64(::getpid()));
        }
        // A holder gets about five seconds to finish its save, no more: an exit must not hang.
        QVERIFY2(waited.elapsed() < 8000, qPrintable(QString::number(waited.elapsed())));
        // Held, the lock is removed when done; someone else's stays as it was.
        QCOMPARE(Exists(lockPath), state != StoreLock::State::Held);
    }

    // Another user's instance, alive and saving: kill(pid, 0) on it fails with EPERM, which
    // tells that it lives. Root never gets EPERM, so the lock is met by uid 65534 and names
    // this process, root's instance of the same program.
    void anotherUsersLiveInstance()
    {
        if (!Unprivileged::RunningAsRoot())
            SKIP_WITHOUT_FACILITY("only root can run an instance as another user");
        const qint64 holder = ::getpid();
        const QByteArray content = QByteArray::number(holder) + "\nWetra\n" + HostName() + '\n';
        Unprivileged::HandOver(QDir::currentPath());
        Unprivileged::Run([&] {
            MakeFileKind("Wetra.conf.lock", FileKind::Regular, false, content);
            {
                const StoreLock lock("Wetra.conf");
                QCOMPARE(lock.state(), StoreLock::State::Blocked);
                QCOMPARE(lock.holder(), holder);
            }
            QVERIFY(Exists("Wetra.conf.lock"));
        });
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
};

QTEST_GUILESS_MAIN(TestStoreLock)
#include "tst_storelock.moc"
