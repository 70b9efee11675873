#pragma once

#include <QByteArray>

// What a save came to: saved, or the errno of the step that failed.
struct FileSaveResult
{
    bool saved = false;
    // 0 when saved. ELOOP for a link that is not the user's own, EINVAL for something that is no
    // regular file in the path's place, EWOULDBLOCK when another save held the file too long.
    int error = 0;

    explicit operator bool() const { return saved; }
};

// Saves bytes as the whole content of the file at path (bytes, relative to the current directory
// unless absolute); saved when the file now holds exactly them.
//
// The new content is written beside the file in the same directory and renamed over it, so the
// file on disk is always the old whole file or the new whole one. The new file keeps the old
// one's owner, group and mode. Where the directory takes no new file, or the old owner cannot be
// kept, a regular file that is writable is written in place instead, under an exclusive lock
// on the file: first the new content padded with line feeds to the old length, then the file
// cut to the new length, so that a kill after the write leaves the new content followed by
// blank lines, never the old file's tail. A FIFO, socket, device or directory in the path's
// place is never written into: that save fails. A link is followed and its target saved only
// when the link belongs to the effective user or to root; another user's link is never saved
// over. Temporary files that an earlier save left beside the file (killed before its rename)
// are removed once they are a minute old.
FileSaveResult SaveFileBytes(const QByteArray &path, const QByteArray &bytes);

// The steps of a save, in order, for tests that stop or end a process at one of them.
enum class SaveStep
{
    TemporaryWritten, // the new file beside the old one is written and synced, not yet renamed
    InPlaceLocked,    // the file to be written in place is open and locked
    InPlaceWritten,   // the padded new content is written over the old
    InPlaceSynced,    // and synced
    InPlaceTruncated  // the file is cut to the new length
};
using SaveStepHook = void (*)(SaveStep);
// Called after each step; none in the program itself.
void SetSaveStepHook(SaveStepHook hook);
