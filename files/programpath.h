#pragma once

#include <QByteArray>

// The running executable's full path as the kernel knew it at the first call, symlinks
// resolved, as bytes: its directory may have a name that is not UTF-8. The program asks at
// start, so a file replaced while it runs (an upgrade) changes nothing; asked first after that,
// it still gives the path the file was started from, not the kernel's "PATH (deleted)".
QByteArray ExecutablePath();

// An executable's file name without its last extension ("wetra" for "wetra" or "wetra.exe").
QByteArray ExecutableBaseNameOf(const QByteArray &executablePath);

// The directory part (without a trailing slash, "/" for the root, "." for none) and the file
// name of a path given as bytes.
QByteArray DirectoryOf(const QByteArray &path);
QByteArray FileNameOf(const QByteArray &path);
