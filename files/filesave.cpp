#include "filesave.h"

#include "programpath.h"
#include "regularfile.h"
#include "writeall.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SaveStepHook StepHook = nullptr;

void Reached(SaveStep step)
{
    if (StepHook)
        StepHook(step);
}

FileSaveResult Failed(int error)
{
    return {.saved = false, .error = error ? error : EIO};
}

// The length of the random part of a temporary file's name: a 64-bit number in base 36, padded,
// so that leftovers can be told from a user's own "wetra.dat.bak" by their name alone.
constexpr qsizetype RandomNameLength = 13;
// A save that runs takes well under a second; a temporary file this old was left by one that
// was killed.
constexpr int LeftoverSeconds = 60;
// How long an in-place save waits for another one to finish with the file.
constexpr int InPlaceLockMilliseconds = 5000;

// Syncs and closes fd; an error that a delayed write reports only at the sync or the close
// counts as a failed save. Returns 0 or the first error.
int SyncAndClose(int fd, int error)
{
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

// The file a link leads to; the path itself when it is no link or leads nowhere yet. Nothing
// for a link that another user planted.
std::optional<QByteArray> SaveTarget(const QByteArray &path)
{
    struct stat status
    {
    };
    if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    if (!LinkIsOwn(path))
        return std::nullopt;
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

// Takes the exclusive lock on an open file, waiting while another save holds it.
bool LockExclusively(int fd)
{
    const QDeadlineTimer deadline(InPlaceLockMilliseconds);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Overwrites a regular file from its start and cuts it to the new length; the owner, group and
// mode stay. Writing over blocks it already has succeeds on a full disk too. The lock keeps two
// saves from interleaving; the padding keeps a kill before the cut from leaving the old tail,
// which would read as lines of its own. Both files saved so read line feeds after their
// content as nothing: the settings file reads only its first three lines, the store takes
// blank lines as no entry.
FileSaveResult WriteInPlace(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failed(errno);
    struct stat status
    {
    };
    int error = 0;
    // Checked again on the open file: something else may have been put in the path's place.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        error = EINVAL;
    else if (!LockExclusively(fd))
        error = errno == EINTR ? EWOULDBLOCK : errno;
    // The length once the lock is held: the save before this one may have changed it.
    else if (::fstat(fd, &status) != 0)
        error = errno;
    if (!error) {
        Reached(SaveStep::InPlaceLocked);
        const qint64 padding = std::max<qint64>(0, qint64(status.st_size) - bytes.size());
        const QByteArray padded = bytes + QByteArray(qsizetype(padding), '\n');
        if (!WriteAllBytes(fd, padded.constData(), std::size_t(padded.size())))
            error = errno;
    }
    if (!error) {
        Reached(SaveStep::InPlaceWritten);
        if (::fsync(fd) != 0)
            error = errno;
    }
    if (!error) {
        Reached(SaveStep::InPlaceSynced);
        if (::ftruncate(fd, bytes.size()) != 0)
            error = errno;
    }
    if (!error)
        Reached(SaveStep::InPlaceTruncated);
    // Closing releases the lock, after the sync of the cut.
    error = SyncAndClose(fd, error);
    return error ? Failed(error) : FileSaveResult{.saved = true};
}

QByteArray RandomName()
{
    QByteArray name = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    return QByteArray(RandomNameLength - name.size(), '0') + name;
}

bool IsRandomName(QByteArrayView name)
{
    if (name.size() != RandomNameLength)
        return false;
    for (const char c : name) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Removes the temporary files of this name's pattern that a killed save left behind: only
// regular files of the effective user, a minute old or older.
void RemoveLeftovers(const QByteArray &target)
{
    // Each leftover is the target's path, a point and a random name, as CreateBeside made it.
    const QByteArray prefix = FileNameOf(target) + '.';
    DIR *entries = ::opendir(DirectoryOf(target).constData());
    if (!entries)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || !IsRandomName(name.sliced(prefix.size())))
            continue;
        const QByteArray path = target + '.' + name.sliced(prefix.size()).toByteArray();
        struct stat status
        {
        };
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && now - status.st_mtime >= LeftoverSeconds)
            ::unlink(path.constData());
    }
    ::closedir(entries);
}

// A new file beside path, created with the mode a new file gets (0666 less the umask).
int CreateBeside(const QByteArray &path, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + '.' + RandomName();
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

struct Beside
{
    enum
    {
        Saved,
        Failed,
        NotPossible
    } outcome;
    int error = 0;
};

Beside SaveBeside(const QByteArray &target, const QByteArray &bytes, const struct stat *old)
{
    RemoveLeftovers(target);
    QByteArray name;
    const int fd = CreateBeside(target, name);
    if (fd < 0)
        return {Beside::NotPossible, errno};
    if (old && !TakeOverOwnership(fd, *old)) {
        const int error = errno;
        ::close(fd);
        ::unlink(name.constData());
        return {Beside::NotPossible, error};
    }
    if (const int error = SyncAndClose(
            fd, WriteAllBytes(fd, bytes.constData(), std::size_t(bytes.size())) ? 0 : errno)) {
        ::unlink(name.constData());
        return {Beside::Failed, error};
    }
    Reached(SaveStep::TemporaryWritten);
    if (::rename(name.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(name.constData());
        // A file mounted in its place cannot be renamed over, but it can be written.
        return {error == EBUSY ? Beside::NotPossible : Beside::Failed, error};
    }
    // Best effort: makes the rename itself last; the content is already safe.
    const int dirFd = ::open(DirectoryOf(target).constData(), O_RDONLY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {Beside::Saved};
}

} // namespace

void SetSaveStepHook(SaveStepHook hook)
{
    StepHook = hook;
}

FileSaveResult SaveFileBytes(const QByteArray &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return Failed(ENOENT);
    const std::optional<QByteArray> target = SaveTarget(path);
    if (!target)
        return Failed(ELOOP);
    struct stat old
    {
    };
    const bool exists = ::stat(target->constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Failed(errno);
    if (exists && !S_ISREG(old.st_mode))
        return Failed(EINVAL);
    // A read-only file is the user's word that it must not change; replacing it would bypass that.
    if (exists && ::faccessat(AT_FDCWD, target->constData(), W_OK, AT_EACCESS) != 0)
        return Failed(errno);
    const Beside beside = SaveBeside(*target, bytes, exists ? &old : nullptr);
    switch (beside.outcome) {
    case Beside::Saved:
        return {.saved = true};
    case Beside::Failed:
        return Failed(beside.error);
    case Beside::NotPossible:
        break;
    }
    return exists ? WriteInPlace(*target, bytes) : Failed(beside.error);
}
