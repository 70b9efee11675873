#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// What reading one file gave.
struct RegularFileRead
{
    // False when the path names no regular file (missing, a FIFO, socket, device or directory,
    // also through a link), it cannot be opened, or a read of it fails part-way.
    bool readable = false;
    // True when the file holds more than the bound; bytes then holds the first bound bytes.
    bool overBound = false;
    // The bytes read; after a read that failed part-way, those before the failure.
    QByteArray bytes;
};

// Which symbolic links in the path's own place a read follows.
enum class Links
{
    Any,
    // Only those of the effective user or of root: a link that another user planted in a shared
    // directory must not lead the program to that user's choice of file.
    OwnOnly
};

// Reads the regular file at path (bytes, resolved by the kernel, relative to the current
// directory unless absolute) up to bound bytes. Never blocks: something other than a regular
// file in the path's place is not read at all, nor is a file behind a link that links refuses.
RegularFileRead ReadRegularFile(const QByteArray &path, qint64 bound, Links links = Links::Any);

// Reads the regular file at path as ReadRegularFile does, but hands its bytes to take piece by
// piece as they are read, until the end of the file or until take returns false; the result's
// bytes stay empty. What a reader keeps of a file is then the reader's own bound, not the file's
// size.
RegularFileRead ReadRegularFileInPieces(const QByteArray &path,
                                        const std::function<bool(QByteArrayView)> &take,
                                        Links links = Links::Any);

// False when path itself is a symbolic link that belongs neither to the effective user nor to
// root; true for anything else, also when nothing is there.
bool LinkIsOwn(const QByteArray &path);

// True when nothing at all is in the path's place (not even a dangling link); false for
// anything there and for a path that cannot be looked at.
bool PathIsMissing(const QByteArray &path);
