#include "filesave.h"

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes makes no progress; taken as a full disk rather than looping.
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// Closes fd; an error that a delayed write reports only here counts as a failed save.
bool SyncAndClose(int fd, bool ok)
{
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The file a link leads to; the path itself when it is no link or leads nowhere yet.
QByteArray SaveTarget(const QByteArray &path)
{
    struct stat status
    {
    };
    if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

QByteArray DirectoryPrefix(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

// Overwrites a regular file from its start and cuts it to the new length; the owner, group and
// mode stay. Writing over blocks it already has succeeds on a full disk too.
bool WriteInPlace(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status
    {
    };
    // Checked again on the open file: something else may have been put in the path's place.
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ok = ok && WriteAll(fd, bytes) && ::ftruncate(fd, bytes.size()) == 0;
    return SyncAndClose(fd, ok);
}

// A new file beside path, created with the mode a new file gets (0666 less the umask).
int CreateBeside(const QByteArray &path, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the new file the old one's owner, group and mode; false when the owner cannot be kept.
bool TakeOverOwnership(int fd, const struct stat &old)
{
    struct stat fresh
    {
    };
    if (::fstat(fd, &fresh) != 0)
        return false;
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After fchown, which clears the set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

enum class Beside
{
    Saved,
    Failed,
    NotPossible
};

Beside SaveBeside(const QByteArray &target, const QByteArray &bytes, const struct stat *old)
{
    QByteArray name;
    const int fd = CreateBeside(target, name);
    if (fd < 0)
        return Beside::NotPossible;
    if (old && !TakeOverOwnership(fd, *old)) {
        ::close(fd);
        ::unlink(name.constData());
        return Beside::NotPossible;
    }
    if (!SyncAndClose(fd, WriteAll(fd, bytes))) {
        ::unlink(name.constData());
        return Beside::Failed;
    }
    if (::rename(name.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(name.constData());
        // A file mounted in its place cannot be renamed over, but it can be written.
        return error == EBUSY ? Beside::NotPossible : Beside::Failed;
    }
    // Best effort: makes the rename itself last; the content is already safe.
    const QByteArray directory = DirectoryPrefix(target);
    const int dirFd =
        ::open(directory.isEmpty() ? "." : directory.constData(), O_RDONLY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return Beside::Saved;
}

} // namespace

bool SaveFileBytes(const QByteArray &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    const QByteArray target = SaveTarget(path);
    struct stat old
    {
    };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    // A read-only file is the user's word that it must not change; replacing it would bypass that.
    if (exists &&
        (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0))
        return false;
    switch (SaveBeside(target, bytes, exists ? &old : nullptr)) {
    case Beside::Saved:
        return true;
    case Beside::Failed:
        return false;
    case Beside::NotPossible:
        break;
    }
    return exists && WriteInPlace(target, bytes);
}
