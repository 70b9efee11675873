#include "storelock.h"

#include "regularfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save takes milliseconds, and about a second where each sync takes half of one (a busy
// disk, a network home); a lock older than this was left by a save that never ended, whatever
// process its id names now.
constexpr int StaleSeconds = 10;
// How long an exit waits for another instance of the program to finish its save: long enough
// for a save on a slow disk, so that the last one to exit still has its say.
constexpr int WaitMilliseconds = 5000;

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

} // namespace

StoreLock::StoreLock(const QByteArray &storePath) : path_(storePath + ".lock")
{
    const QDeadlineTimer deadline(WaitMilliseconds);
    for (;;) {
        if (create()) {
            state_ = State::Held;
            return;
        }
        if (errno != EEXIST) {
            state_ = errno == EACCES || errno == EPERM || errno == EROFS ? State::NotPossible
                                                                         : State::Blocked;
            return;
        }
        const Found found = examine();
        if (found == Found::NoLock)
            return;
        // A lock left by a process that is gone or is another program now, by a save that never
        // ended, or by another host, which cannot be asked: waiting for it would only hold up
        // the exit.
        if (found == Found::Stale && ::unlink(path_.constData()) == 0 && !deadline.hasExpired())
            continue;
        if (deadline.hasExpired())
            return;
        QThread::msleep(50);
    }
}

StoreLock::~StoreLock()
{
    if (state_ == State::Held)
        ::unlink(path_.constData());
}

bool StoreLock::create()
{
    const int fd =
        ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    const QByteArray content = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                               QCoreApplication::applicationName().toUtf8() + '\n' + HostName() +
                               '\n';
    // A lock whose content did not get written still locks; the other side then sees it as
    // fresh for a few seconds and stale after that.
    [[maybe_unused]] const ssize_t wrote = ::write(fd, content.constData(), size_t(content.size()));
    ::close(fd);
    return true;
}

StoreLock::Found StoreLock::examine()
{
    holder_ = 0;
    struct stat status
    {
    };
    if (::lstat(path_.constData(), &status) != 0)
        return Found::Stale;
    if (!S_ISREG(status.st_mode))
        return Found::NoLock;
    if (std::time(nullptr) - status.st_mtime > StaleSeconds)
        return Found::Stale;
    const RegularFileRead read = ReadRegularFile(path_, 4096);
    const QList<QByteArray> lines = read.bytes.split('\n');
    bool numeric = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&numeric);
    // A lock whose content is not written yet: another program has just made it.
    if (!numeric || lines.size() < 3)
        return Found::Live;
    if (lines.at(2).trimmed() != HostName() || ProcessIsGone(pid) || !IsThisProgram(pid))
        return Found::Stale;
    holder_ = pid;
    return Found::Live;
}
