#pragma once

#include "calculationsettings.h"
#include "filesave.h"
#include "regularfile.h"

#include <QByteArray>
#include <QByteArrayView>

// The settings file, "wetra.dat": its one name, and the one rule of what its bytes make the
// calculation settings, for the window and wetra-calc alike.

// Resolved by the kernel against the current directory at each open, whatever bytes that
// directory's name holds.
inline const QByteArray SettingsFileName = QByteArrayLiteral("wetra.dat");

// How much of a settings file is read: enough for three lines of the longest length kept, and
// a bound on what a damaged or foreign file in its place makes a program read.
constexpr qint64 MaxSettingsFileBytes = 1 << 20;

// What reading a settings file gave.
struct SettingsFileRead
{
    CalculationSettings settings;
    // A regular file was read.
    bool readable = false;
    // Nothing at all stands at the path.
    bool missing = false;
    // The defaults were taken: the file is missing, cannot be read, is empty or its first line
    // is "9999". Any other file gives its first two lines as they stand and the truth value of
    // its third.
    bool defaults = false;
};

// The settings that a file's bytes stand for; pass empty bytes for a file that is missing or
// cannot be read.
SettingsFileRead SettingsFromFileBytes(QByteArrayView bytes);

// Reads the settings file at path, following only the links that links allows.
SettingsFileRead ReadCalculationSettingsFile(const QByteArray &path, Links links);

// Writes the settings as the three lines of the file at path. The file on disk is always a
// whole file, the old one or the new one, with the old file's owner, group and mode.
FileSaveResult SaveCalculationSettingsFile(const CalculationSettings &settings,
                                           const QByteArray &path = SettingsFileName);
