#pragma once

#include <QByteArray>

// What reading one file gave.
struct RegularFileRead
{
    // False when the path names no regular file (missing, a FIFO, socket, device or directory,
    // also through a link) or it cannot be opened.
    bool readable = false;
    // True when the file holds more than the bound; bytes then holds the first bound bytes.
    bool overBound = false;
    // The bytes read; a read that fails part-way keeps those before the failure.
    QByteArray bytes;
};

// Reads the regular file at path (bytes, resolved by the kernel, relative to the current
// directory unless absolute) up to bound bytes. Never blocks: something other than a regular
// file in the path's place is not read at all.
RegularFileRead ReadRegularFile(const QByteArray &path, qint64 bound);
