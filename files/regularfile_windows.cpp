#include "regularfile.h"
#include "windowspath.h"

#include <algorithm>
#include <vector>

namespace {

// Reads until the end of the file or until more than bound bytes are in; false on a read
// error, with the bytes before it kept.
bool ReadUpTo(HANDLE file, qint64 bound, QByteArray &bytes)
{
    constexpr qint64 Chunk = 64 * 1024;
    const qint64 wanted = bound + 1;
    while (bytes.size() < wanted) {
        const qint64 room = std::min(Chunk, wanted - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + qsizetype(room));
        DWORD got = 0;
        const bool read = ::ReadFile(file, bytes.data() + before, DWORD(room), &got, nullptr);
        bytes.resize(before + qsizetype(got));
        if (!read)
            return false;
        if (got == 0)
            return true;
    }
    return true;
}

// The file at path opened for reading when it is a file on a disk; an invalid handle else.
HANDLE OpenDiskFile(const QByteArray &path)
{
    // Others may go on reading, writing and replacing the file meanwhile, as on POSIX. A
    // directory does not open without FILE_FLAG_BACKUP_SEMANTICS; a pipe, a console or a
    // device does, and is refused by its type, before any read could wait on it.
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE && ::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

} // namespace

// Windows keeps no owner on a link that another user could plant for this one (making a link
// takes a privilege an ordinary user lacks), so every link counts as the user's own.
bool LinkIsOwn(const QByteArray &)
{
    return true;
}

RegularFileRead ReadRegularFile(const QByteArray &path, qint64 bound, Links)
{
    RegularFileRead result;
    HandleCloser file(OpenDiskFile(path));
    if (!file.valid())
        return result;
    result.readable = ReadUpTo(file.get(), std::max<qint64>(bound, 0), result.bytes);
    if (result.bytes.size() > bound) {
        result.overBound = true;
        result.bytes.truncate(qsizetype(std::max<qint64>(bound, 0)));
    }
    return result;
}

RegularFileRead ReadRegularFileInPieces(const QByteArray &path,
                                        const std::function<bool(QByteArrayView)> &take, Links)
{
    RegularFileRead result;
    HandleCloser file(OpenDiskFile(path));
    if (!file.valid())
        return result;
    std::vector<char> piece(64 * 1024);
    for (;;) {
        DWORD got = 0;
        // As in ReadRegularFile, a read that fails part-way makes the file unreadable.
        if (!::ReadFile(file.get(), piece.data(), DWORD(piece.size()), &got, nullptr))
            return result;
        if (got == 0 || !take(QByteArrayView(piece.data(), qsizetype(got))))
            break;
    }
    result.readable = true;
    return result;
}

bool PathIsMissing(const QByteArray &path)
{
    if (::GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}
