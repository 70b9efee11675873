#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <windows.h>

// On Windows the program's paths are UTF-8 bytes with "/" or "\" between names: the wide calls
// take every name the file system can hold, which no ANSI code page does.
inline std::wstring WidePath(const QByteArray &path)
{
    return QString::fromUtf8(path).toStdWString();
}

inline QByteArray PathBytes(const wchar_t *wide)
{
    return QString::fromWCharArray(wide).toUtf8();
}

// The errno that stands for a Windows error in a save's result, so that the message of a
// failed save names the same reasons on every platform.
inline int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EWOULDBLOCK;
    case ERROR_DIRECTORY:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_FUNCTION:
        return EINVAL;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    default:
        return EIO;
    }
}

// Closes a handle when it goes out of scope.
class HandleCloser
{
public:
    explicit HandleCloser(HANDLE handle) : handle_(handle) {}
    ~HandleCloser()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    HandleCloser(const HandleCloser &) = delete;
    HandleCloser &operator=(const HandleCloser &) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes now; false when the close failed.
    bool close()
    {
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};
