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

// Long enough for another program to write the lock it has just created.
constexpr int FreshSeconds = 5;
constexpr int WaitMilliseconds = 1000;

QByteArray HostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? QByteArray(name) : QByteArray();
}

bool ProcessIsGone(qint64 pid)
{
    return pid > 0 && pid <= INT_MAX && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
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
        // A lock left by a process that is gone, or by another host, which cannot be asked:
        // waiting for it would only hold up the exit.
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

StoreLock::Found StoreLock::examine() const
{
    struct stat status
    {
    };
    if (::lstat(path_.constData(), &status) != 0)
        return Found::Stale;
    if (!S_ISREG(status.st_mode))
        return Found::NoLock;
    const RegularFileRead read = ReadRegularFile(path_, 4096);
    const QList<QByteArray> lines = read.bytes.split('\n');
    bool numeric = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&numeric);
    if (!numeric || lines.size() < 3)
        return std::time(nullptr) - status.st_mtime > FreshSeconds ? Found::Stale : Found::Live;
    if (lines.at(2).trimmed() != HostName() || ProcessIsGone(pid))
        return Found::Stale;
    return Found::Live;
}
