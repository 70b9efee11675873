#include "storelock.h"

#include "regularfile.h"
#include "writeall.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where only a lock's age can tell (a lock of an older program, or of another PID namespace on
// a file system without flock): a save takes milliseconds, and about a second where each sync
// takes half of one; a lock older than this was left by a save that never ended.
constexpr int StaleSeconds = 10;
// How long an exit waits for a holder that nothing can tell from one that is gone. A holder
// known to be saving is waited for as long as its save runs.
constexpr int WaitMilliseconds = 5000;

StoreLock::Clock *TestClock = nullptr;

qint64 EpochSeconds()
{
    return TestClock ? TestClock->epochSeconds() : qint64(std::time(nullptr));
}

qint64 SteadyMilliseconds()
{
    if (TestClock)
        return TestClock->steadyMilliseconds();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Pause(int milliseconds)
{
    if (TestClock)
        TestClock->pause(milliseconds);
    else
        QThread::msleep(milliseconds);
}

// The lines of the lock's content, after Qt's three.
enum Line
{
    PidLine,
    NameLine,
    HostLine,
    BootLine,
    NamespaceLine,
    StartLine,
    TokenLine,
    Lines
};

QByteArray HostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? QByteArray(name) : QByteArray();
}

bool ProcessIsGone(qint64 pid)
{
    return pid > 0 && pid <= INT_MAX && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

QByteArray ProcEntry(qint64 pid, const char *entry)
{
    return "/proc/" + (pid == ::getpid() ? QByteArray("self") : QByteArray::number(pid)) + '/' +
           entry;
}

QByteArray Executable(qint64 pid)
{
    char target[PATH_MAX];
    const ssize_t size = ::readlink(ProcEntry(pid, "exe").constData(), target, sizeof target);
    if (size <= 0)
        return {};
    QByteArray path(target, size);
    // An executable replaced by an upgrade while it runs.
    if (path.endsWith(" (deleted)"))
        path.chop(10);
    return path;
}

QByteArray CommandName(qint64 pid)
{
    return ReadRegularFile(ProcEntry(pid, "comm"), 64).bytes.trimmed();
}

// Whether the process is another instance of this program, by its executable or, where that is
// hidden (another user's process), by its name. When neither can be seen it counts as one:
// breaking the lock of a live save would let two saves mix.
bool IsThisProgram(qint64 pid)
{
    if (pid == ::getpid())
        return true;
    const QByteArray executable = Executable(pid);
    if (!executable.isEmpty() && executable == Executable(::getpid()))
        return true;
    const QByteArray name = CommandName(pid);
    if (name.isEmpty())
        return executable.isEmpty();
    return name == CommandName(::getpid());
}

QByteArray BootId()
{
    static const QByteArray id =
        ReadRegularFile("/proc/sys/kernel/random/boot_id", 256).bytes.trimmed();
    return id;
}

QByteArray PidNamespace()
{
    char target[64];
    const ssize_t size = ::readlink("/proc/self/ns/pid", target, sizeof target);
    return size > 0 ? QByteArray(target, size) : QByteArray();
}

// When the process started, in clock ticks after boot (field 22 of its stat); empty when it is
// gone or cannot be seen. Together with the boot, the process id and its namespace, it names one
// process: a later one given the same id starts later.
QByteArray StartTime(qint64 pid)
{
    const QByteArray stat = ReadRegularFile(ProcEntry(pid, "stat"), 4096).bytes;
    // The command name before it stands in parentheses and may hold blanks and parentheses.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    // Field 3, the state, is the first after the name.
    return stat.mid(nameEnd + 2).split(' ').value(22 - 3);
}

// The file system keeps no flock: only the content can tell.
bool NoFlock(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS;
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray ReadLock(int fd)
{
    QByteArray bytes(4096, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += got;
    }
    bytes.truncate(size);
    return bytes;
}

QByteArray LockContent(const QByteArray &token)
{
    QByteArray content;
    for (const QByteArray &line : {QByteArray::number(QCoreApplication::applicationPid()),
                                   QCoreApplication::applicationName().toUtf8(), HostName(),
                                   BootId(), PidNamespace(), StartTime(::getpid()), token})
        content += line + '\n';
    return content;
}

// A lock made beside the lock's place by this program, as its lock's name, a point and the token
// of 32 hexadecimal digits; one whose maker was killed before it placed it stays behind.
bool IsStrayName(const QByteArray &name, const QByteArray &prefix)
{
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 32)
        return false;
    for (const char c : name.mid(prefix.size()))
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool OlderThanAnySave(const struct stat &status)
{
    return EpochSeconds() - status.st_mtime > StaleSeconds;
}

} // namespace

StoreLock::StoreLock(const QByteArray &storePath) : path_(storePath + ".lock")
{
    QRandomGenerator &random = *QRandomGenerator::system();
    QByteArray token;
    for (int half = 0; half < 2; ++half)
        token += QByteArray::number(random.generate64(), 16).rightJustified(16, '0');
    content_ = LockContent(token);
    const QByteArray made = path_ + '.' + token;
    int fd = makeBeside(made);
    if (fd < 0)
        return;
    bool links = true;
    qint64 unsureUntil = SteadyMilliseconds() + WaitMilliseconds;
    for (;;) {
        const Placed placed = links ? linkInPlace(fd, made) : createInPlace();
        if (placed == Placed::NoLinks) {
            links = false;
            continue;
        }
        // Removed as a stray in the moment between its making and its flock: made again.
        if (placed == Placed::Vanished) {
            ::close(fd);
            if ((fd = makeBeside(made)) < 0)
                return;
            continue;
        }
        if (placed != Placed::Taken)
            break;
        const Found found = examine();
        if (found == Found::NoLock)
            break;
        if (found == Found::Stale || found == Found::Gone)
            continue;
        if (found == Found::Live)
            unsureUntil = SteadyMilliseconds() + WaitMilliseconds;
        else if (SteadyMilliseconds() >= unsureUntil)
            break;
        Pause(50);
    }
    ::unlink(made.constData());
    if (fd_ != fd)
        ::close(fd);
    if (fd_ >= 0) {
        state_ = State::Held;
        removeStrays();
    }
}

void StoreLock::removeStrays() const
{
    const qsizetype slash = path_.lastIndexOf('/');
    const QByteArray directory = path_.left(slash + 1);
    const QByteArray prefix = path_.mid(slash + 1) + '.';
    DIR *entries = ::opendir(directory.isEmpty() ? "." : directory.constData());
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!IsStrayName(name, prefix))
            continue;
        const QByteArray stray = directory + name;
        const int fd =
            ::open(stray.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        // Only one whose flock is free: a waiting instance holds its own.
        struct stat status
        {
        };
        struct stat there
        {
        };
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(stray.constData(), &there) == 0 &&
            SameFile(status, there))
            ::unlink(stray.constData());
        ::close(fd);
    }
    ::closedir(entries);
}

void StoreLock::setClockForTests(Clock *clock)
{
    TestClock = clock;
}

StoreLock::~StoreLock()
{
    if (fd_ < 0)
        return;
    // Removed only while it is still this process's lock, and before its flock is let go, so
    // that no one sees it in place with a free flock.
    struct stat mine
    {
    };
    struct stat there
    {
    };
    if (::fstat(fd_, &mine) == 0 && ::lstat(path_.constData(), &there) == 0 &&
        SameFile(mine, there))
        ::unlink(path_.constData());
    ::close(fd_);
}

void StoreLock::fail(int error)
{
    state_ =
        error == EACCES || error == EPERM || error == EROFS ? State::NotPossible : State::Failed;
    error_ = error;
}

int StoreLock::makeBeside(const QByteArray &made)
{
    const int fd =
        ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        fail(errno);
        return -1;
    }
    // A new file no one else has open. Where the file system keeps no flock, the content's ids
    // tell instead.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (!WriteAllBytes(fd, content_.constData(), size_t(content_.size()))) {
        const int error = errno;
        ::close(fd);
        ::unlink(made.constData());
        fail(error);
        return -1;
    }
    return fd;
}

StoreLock::Placed StoreLock::linkInPlace(int fd, const QByteArray &made)
{
    if (::link(made.constData(), path_.constData()) == 0) {
        fd_ = fd;
        return Placed::Done;
    }
    if (errno == EEXIST)
        return Placed::Taken;
    if (errno == ENOENT)
        return Placed::Vanished;
    // A file system without hard links (FAT, some FUSE ones).
    if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS)
        return Placed::NoLinks;
    fail(errno);
    return Placed::Failed;
}

StoreLock::Placed StoreLock::createInPlace()
{
    const int fd =
        ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return Placed::Taken;
        fail(errno);
        return Placed::Failed;
    }
    // Here the lock is in place before its content and its flock. One who found it free in
    // between and broke it holds its flock now or has removed it: then try again.
    struct stat mine
    {
    };
    struct stat there
    {
    };
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || NoFlock(errno);
    if (!locked || ::fstat(fd, &mine) != 0 || ::lstat(path_.constData(), &there) != 0 ||
        !SameFile(mine, there)) {
        ::close(fd);
        return Placed::Taken;
    }
    if (!WriteAllBytes(fd, content_.constData(), size_t(content_.size()))) {
        const int error = errno;
        ::unlink(path_.constData());
        ::close(fd);
        fail(error);
        return Placed::Failed;
    }
    fd_ = fd;
    return Placed::Done;
}

StoreLock::Found StoreLock::examine()
{
    holder_ = 0;
    const int fd =
        ::open(path_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Found::Gone : errno == ELOOP ? Found::NoLock : Found::LiveUnsure;
    struct stat status
    {
    };
    Found found = Found::NoLock;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        found = judge(fd, status);
        if (found == Found::Stale)
            found = breakStale(fd, status);
    }
    ::close(fd);
    return found;
}

StoreLock::Found StoreLock::judge(int fd, const struct stat &status)
{
    const bool flockFree = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    const bool noFlock = !flockFree && NoFlock(errno);
    const QList<QByteArray> lines = ReadLock(fd).split('\n');
    bool numeric = false;
    const qint64 pid = lines.value(PidLine).trimmed().toLongLong(&numeric);
    const bool whole = lines.size() > TokenLine && !lines.at(TokenLine).isEmpty();
    if (!flockFree && !noFlock) {
        holder_ = numeric ? pid : 0;
        return Found::Live;
    }
    // Every holder of this program holds the flock from before its lock is in place until it
    // has removed it: one whose flock is free has lost its holder, whatever its age and
    // whatever process its id names now. So has one whose content was never written.
    if (flockFree && (whole || !numeric))
        return Found::Stale;
    if (whole)
        return judgeByIds(lines, pid, status);
    return judgeByAge(lines, pid, numeric, status);
}

// A lock of this program on a file system without flock.
StoreLock::Found StoreLock::judgeByIds(const QList<QByteArray> &lines, qint64 pid,
                                       const struct stat &status)
{
    // Another boot of this machine, or another machine, which cannot be asked.
    if (lines.at(BootLine) != BootId())
        return Found::Stale;
    // A process that cannot be seen from here.
    if (lines.at(NamespaceLine) != PidNamespace())
        return OlderThanAnySave(status) ? Found::Stale : Found::LiveUnsure;
    // This process's own id, but not its lock: the process that made it is gone.
    if (pid == ::getpid())
        return Found::Stale;
    const QByteArray started = StartTime(pid);
    if (started.isEmpty() || started != lines.at(StartLine))
        return Found::Stale;
    holder_ = pid;
    return Found::Live;
}

// A lock of an older program, which holds no flock and names its process by its id alone.
StoreLock::Found StoreLock::judgeByAge(const QList<QByteArray> &lines, qint64 pid, bool numeric,
                                       const struct stat &status)
{
    if (OlderThanAnySave(status))
        return Found::Stale;
    // A lock whose content is not written yet: another program has just made it.
    if (!numeric || lines.size() <= HostLine)
        return Found::LiveUnsure;
    if (lines.at(HostLine).trimmed() != HostName() || ProcessIsGone(pid) || !IsThisProgram(pid))
        return Found::Stale;
    holder_ = pid;
    return Found::LiveUnsure;
}

StoreLock::Found StoreLock::breakStale(int fd, const struct stat &status)
{
    // Broken under an exclusive flock, and only while the path still names the file judged: a
    // second instance breaking it at the same moment finds it held, and a lock made since is
    // another file. Over NFS an exclusive flock needs a file open for writing; there the check
    // of the path is all.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && !NoFlock(errno) && errno != EBADF)
        return Found::LiveUnsure;
    struct stat there
    {
    };
    if (::lstat(path_.constData(), &there) != 0 || !SameFile(status, there))
        return Found::Gone;
    return ::unlink(path_.constData()) == 0 ? Found::Stale : Found::LiveUnsure;
}
