#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The help command's reading: the help file beside the running executable, read afresh. Without
// a readable help file it says so in a message box and gives nothing.
std::optional<QString> ReadHelpFile();
// The same for an executable at the given path (bytes, symlinks resolved).
std::optional<QString> ReadHelpFile(const QByteArray &executablePath);
