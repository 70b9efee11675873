#pragma once

#include <QByteArray>

// The running executable's full path as the kernel knows it, symlinks resolved, as bytes: its
// directory may have a name that is not UTF-8.
QByteArray ExecutablePath();

// The directory that holds the running executable, without a trailing slash ("/" for the root).
QByteArray ExecutableDirectory();

// The executable's file name without its last extension ("wetra" for "wetra" or "wetra.exe").
QByteArray ExecutableBaseName();
QByteArray ExecutableBaseNameOf(const QByteArray &executablePath);

// The directory part and file name of a path given as bytes.
QByteArray DirectoryOf(const QByteArray &path);
QByteArray FileNameOf(const QByteArray &path);
