#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

// The help command's reading: the help file beside the running executable, read afresh. Without
// a readable help file it says so in a message box owned by the given window (the one the
// command was chosen in), so that the window manager keeps the box above it, also when that
// window is always on top.
std::optional<QString> ReadHelpFile(QWidget *owner);
// The same for an executable at the given path (bytes, symlinks resolved).
std::optional<QString> ReadHelpFile(const QByteArray &executablePath, QWidget *owner = nullptr);
