#pragma once

#include <QByteArray>
#include <QTest>
#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The things that can stand where the program expects one of its files: a regular file holding
// content, a FIFO, a socket, a directory, /dev/zero and /dev/null (always through a link), or
// nothing at all.
enum class FileKind
{
    Regular,
    Fifo,
    Socket,
    Directory,
    Zero,
    Null,
    Missing,
};

inline const char *FileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Regular:
        return "regular";
    case FileKind::Fifo:
        return "fifo";
    case FileKind::Socket:
        return "socket";
    case FileKind::Directory:
        return "directory";
    case FileKind::Zero:
        return "zero";
    case FileKind::Null:
        return "null";
    case FileKind::Missing:
        break;
    }
    return "missing";
}

// Makes a thing of that kind at a path given as bytes. With link set, path is a link to the
// thing made beside it.
inline void MakeFileKind(const QByteArray &path, FileKind kind, bool link,
                         const QByteArray &content = {})
{
    QByteArray at = link ? path + ".target" : path;
    if (kind == FileKind::Regular) {
        const int fd = ::open(at.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
    } else if (kind == FileKind::Fifo) {
        QCOMPARE(::mkfifo(at.constData(), 0666), 0);
    } else if (kind == FileKind::Socket) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(at.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, at.constData());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    } else if (kind == FileKind::Directory) {
        QCOMPARE(::mkdir(at.constData(), 0755), 0);
    } else if (kind == FileKind::Zero || kind == FileKind::Null) {
        at = QByteArray("/dev/") + FileKindName(kind);
        link = true;
    } else {
        at = path + ".target";
    }
    if (link)
        QCOMPARE(::symlink(at.constData(), path.constData()), 0);
}

inline mode_t FileType(const QByteArray &path)
{
    struct stat status
    {
    };
    return ::lstat(path.constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A directory called 設定 in Shift-JIS, as an archive made on Windows unpacks it.
inline const QByteArray ShiftJisDirectory = QByteArrayLiteral("\x90\xDD\x92\xE8");

// The whole content of the file at path, read by its bytes; "(none)" when it cannot be read.
inline QByteArray ContentOf(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return "(none)";
    QByteArray content;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, got);
    ::close(fd);
    return content;
}

// Removes a tree whose names need not be UTF-8, which the toolkit's own removal cannot do.
inline void RemoveTree(const QByteArray &path)
{
    ::nftw(
        path.constData(),
        [](const char *name, const struct stat *, int, FTW *) { return ::remove(name), 0; }, 16,
        FTW_DEPTH | FTW_PHYS);
}
