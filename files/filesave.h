#pragma once

#include <QByteArray>

// Saves bytes as the whole content of the file at path (bytes, relative to the current directory
// unless absolute); true when the file now holds exactly them.
//
// The new content is written beside the file in the same directory and renamed over it, so the
// file on disk is always the old whole file or the new whole one. The new file keeps the old
// one's owner, group and mode. Where the directory takes no new file, or the old owner cannot be
// kept, a regular file that is writable is written in place instead. A FIFO, socket, device or
// directory in the path's place is never written into: that save fails. A link is followed and
// its target saved.
bool SaveFileBytes(const QByteArray &path, const QByteArray &bytes);
