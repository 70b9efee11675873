#include "regularfile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads from fd until the end of the file or until more than bound bytes are in; false on a
// read error, with the bytes before it kept.
bool ReadUpTo(int fd, qint64 bound, qint64 sizeHint, QByteArray &bytes)
{
    // The size the file claims only sizes the first buffer: files under /proc claim 0, and a
    // file may grow while it is read.
    constexpr qint64 Chunk = 64 * 1024;
    const qint64 wanted = bound + 1;
    bytes.reserve(qsizetype(std::min(wanted, std::max(sizeHint + 1, Chunk))));
    while (bytes.size() < wanted) {
        const qint64 room = std::min(Chunk, wanted - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + qsizetype(room));
        const ssize_t got = ::read(fd, bytes.data() + before, size_t(room));
        if (got < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        bytes.resize(before + std::max<qsizetype>(got, 0));
        if (got <= 0)
            return got == 0;
    }
    return true;
}

// Opens path for reading when it is a regular file that links allows; -1 otherwise.
int OpenRegularFile(const QByteArray &path, Links links, struct stat &status)
{
    if (links == Links::OwnOnly && !LinkIsOwn(path))
        return -1;
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one; O_NOCTTY: a
    // terminal in the file's place must not become the controlling terminal.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

bool LinkIsOwn(const QByteArray &path)
{
    struct stat status
    {
    };
    if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return true;
    return status.st_uid == ::geteuid() || status.st_uid == 0;
}

RegularFileRead ReadRegularFile(const QByteArray &path, qint64 bound, Links links)
{
    RegularFileRead result;
    struct stat status
    {
    };
    const int fd = OpenRegularFile(path, links, status);
    if (fd < 0)
        return result;
    // A file whose read fails part-way counts as one that cannot be read: what was read of it
    // is not the file, and a save must not replace the file with that part.
    result.readable = ReadUpTo(fd, std::max<qint64>(bound, 0), status.st_size, result.bytes);
    if (result.bytes.size() > bound) {
        result.overBound = true;
        result.bytes.truncate(qsizetype(std::max<qint64>(bound, 0)));
    }
    ::close(fd);
    return result;
}

RegularFileRead ReadRegularFileInPieces(const QByteArray &path,
                                        const std::function<bool(QByteArrayView)> &take,
                                        Links links)
{
    RegularFileRead result;
    struct stat status
    {
    };
    const int fd = OpenRegularFile(path, links, status);
    if (fd < 0)
        return result;
    char piece[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        // As in ReadRegularFile, a read that fails part-way makes the file unreadable.
        if (got <= 0) {
            result.readable = got == 0;
            break;
        }
        if (!take(QByteArrayView(piece, got))) {
            result.readable = true;
            break;
        }
    }
    ::close(fd);
    return result;
}

bool PathIsMissing(const QByteArray &path)
{
    struct stat status
    {
    };
    return ::lstat(path.constData(), &status) != 0 && errno == ENOENT;
}
