#include "filesave.h"
#include "programpath.h"
#include "windowspath.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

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

FileSaveResult FailedNow()
{
    return Failed(ErrnoOf(::GetLastError()));
}

// As on POSIX: the random part of a temporary file's name, the age of a leftover, and how long
// an in-place save waits for another one to let go of the file.
constexpr qsizetype RandomNameLength = 13;
constexpr qint64 LeftoverSeconds = 60;
constexpr int InPlaceLockMilliseconds = 5000;

QByteArray RandomName()
{
    QByteArray name = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    return QByteArray(RandomNameLength - name.size(), '0') + name;
}

bool IsRandomName(QByteArrayView name)
{
    if (name.size() != RandomNameLength)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

qint64 SecondsSince(const FILETIME &time)
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &t) {
        return (qint64(t.dwHighDateTime) << 32) | qint64(t.dwLowDateTime);
    };
    return (ticks(now) - ticks(time)) / 10'000'000;
}

// Removes the temporary files beside target that a killed save left: regular files of the
// target's name, a point and a random name, a minute old or older.
void RemoveLeftovers(const QByteArray &target)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(WidePath(target + ".*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    const qsizetype prefix = FileNameOf(target).size() + 1;
    do {
        const QByteArray name = PathBytes(found.cFileName);
        if (name.size() <= prefix || !IsRandomName(QByteArrayView(name).sliced(prefix)) ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            SecondsSince(found.ftLastWriteTime) < LeftoverSeconds)
            continue;
        ::DeleteFileW(WidePath(target + '.' + name.mid(prefix)).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool WriteAll(HANDLE file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const DWORD piece = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        DWORD wrote = 0;
        if (!::WriteFile(file, bytes.constData() + done, piece, &wrote, nullptr))
            return false;
        if (wrote == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += wrote;
    }
    return true;
}

// Waits while another save holds the file open for writing.
HANDLE OpenInPlace(const QByteArray &path)
{
    const QDeadlineTimer deadline(InPlaceLockMilliseconds);
    for (;;) {
        // Others may read meanwhile; no other writer gets in until the cut is synced.
        const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION ||
            deadline.hasExpired())
            return file;
        QThread::msleep(20);
    }
}

// The save where the directory takes no new file: the padded content over the old, synced,
// then the cut, as on POSIX.
FileSaveResult WriteInPlace(const QByteArray &path, const QByteArray &bytes)
{
    HandleCloser file(OpenInPlace(path));
    if (!file.valid())
        return FailedNow();
    LARGE_INTEGER size{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        return Failed(EINVAL);
    if (!::GetFileSizeEx(file.get(), &size))
        return FailedNow();
    Reached(SaveStep::InPlaceLocked);
    const qint64 padding = std::max<qint64>(0, size.QuadPart - bytes.size());
    if (!WriteAll(file.get(), bytes + QByteArray(qsizetype(padding), '\n')))
        return FailedNow();
    Reached(SaveStep::InPlaceWritten);
    if (!::FlushFileBuffers(file.get()))
        return FailedNow();
    Reached(SaveStep::InPlaceSynced);
    LARGE_INTEGER end{};
    end.QuadPart = bytes.size();
    if (!::SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.get()))
        return FailedNow();
    Reached(SaveStep::InPlaceTruncated);
    if (!::FlushFileBuffers(file.get()) || !file.close())
        return FailedNow();
    return {.saved = true};
}

enum class Beside
{
    Saved,
    Failed,
    NotPossible
};

// The new file beside target, written and flushed to the disk; NotPossible when the directory
// takes no new file.
Beside WriteTemporary(const QByteArray &target, const QByteArray &bytes, QByteArray &name,
                      DWORD &error)
{
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        name = target + '.' + RandomName();
        created = ::CreateFileW(WidePath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (created == INVALID_HANDLE_VALUE) {
        error = ::GetLastError();
        return Beside::NotPossible;
    }
    HandleCloser file(created);
    if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get()) || !file.close()) {
        error = ::GetLastError();
        ::DeleteFileW(WidePath(name).c_str());
        return Beside::Failed;
    }
    return Beside::Saved;
}

std::wstring FullPath(const std::wstring &path)
{
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return path;
    full.resize(length);
    return full;
}

// Puts the written temporary file in target's place in one step, the move written through to
// the disk before it returns. The new file takes the old one's hidden and archive attributes;
// its rights are the folder's, as a new file's are. (ReplaceFileW would keep the old file's
// security too, but where it fails it leaves a file of its own beside the target under wine,
// and on Windows a replaced file in the user's own folder has the folder's rights anyway.)
Beside PutInPlace(const QByteArray &name, const QByteArray &target, DWORD oldAttributes,
                  DWORD &error)
{
    const std::wstring from = FullPath(WidePath(name));
    const std::wstring to = FullPath(WidePath(target));
    if (oldAttributes != INVALID_FILE_ATTRIBUTES)
        ::SetFileAttributesW(from.c_str(),
                             oldAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Beside::Saved;
    error = ::GetLastError();
    ::DeleteFileW(from.c_str());
    // Another program holds the old file open without letting it be replaced: it can still
    // be written over.
    return oldAttributes != INVALID_FILE_ATTRIBUTES &&
                   (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED)
               ? Beside::NotPossible
               : Beside::Failed;
}

Beside SaveBeside(const QByteArray &target, const QByteArray &bytes, DWORD oldAttributes,
                  DWORD &error)
{
    RemoveLeftovers(target);
    QByteArray name;
    const Beside written = WriteTemporary(target, bytes, name, error);
    if (written != Beside::Saved)
        return written;
    Reached(SaveStep::TemporaryWritten);
    return PutInPlace(name, target, oldAttributes, error);
}

// Why the path cannot be saved at all, before anything is written: 0 when it can.
int Refusal(const QByteArray &path, bool &exists)
{
    const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? 0 : ErrnoOf(error);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EINVAL;
    // A read-only file is the user's word that it must not change; replacing it would bypass it.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return EACCES;
    // A device name ("NUL", "COM1") has attributes too, but is no file to save into.
    HandleCloser probe(::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // (A handle opened for its attributes alone may not tell its type: only a known other
    // type refuses.)
    const DWORD type = probe.valid() ? ::GetFileType(probe.get()) : FILE_TYPE_UNKNOWN;
    if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE)
        return EINVAL;
    return 0;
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
    bool exists = false;
    if (const int refusal = Refusal(path, exists))
        return Failed(refusal);
    DWORD error = ERROR_SUCCESS;
    const DWORD attributes =
        exists ? ::GetFileAttributesW(WidePath(path).c_str()) : INVALID_FILE_ATTRIBUTES;
    switch (SaveBeside(path, bytes, attributes, error)) {
    case Beside::Saved:
        return {.saved = true};
    case Beside::Failed:
        return Failed(ErrnoOf(error));
    case Beside::NotPossible:
        break;
    }
    return exists ? WriteInPlace(path, bytes) : Failed(ErrnoOf(error));
}
