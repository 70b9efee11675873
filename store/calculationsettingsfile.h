#pragma once

#include "calculationsettings.h"
#include "filesave.h"
#include "regularfile.h"
#include "settingsfile.h"

#include <QByteArray>
#include <QByteArrayView>

// The settings file, "wetra.dat": its one name, and the one rule of what its bytes make the
// calculation settings, for the window and wetra-calc alike.

// Resolved by the kernel against the current directory at each open, whatever bytes that
// directory's name holds.
inline const QByteArray SettingsFileName = QByteArrayLiteral("wetra.dat");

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
    // its third; a line too long to keep whole gives the default of its value instead, never a
    // cut text, which may read as another number or as 0.
    bool defaults = false;
};

// The settings that a file's lines stand for; pass the starting lines for a file that is
// missing or cannot be read.
SettingsFileRead SettingsFromFileLines(const SettingsFileLines &lines);
// The same from a file's bytes.
SettingsFileRead SettingsFromFileBytes(QByteArrayView bytes);

// Reads the settings file at path line by line, whatever a line's length, following only the
// links that links allows.
SettingsFileRead ReadCalculationSettingsFile(const QByteArray &path, Links links);

// Writes the settings as the three lines of the file at path. The file on disk is always a
// whole file, the old one or the new one, with the old file's owner, group and mode.
FileSaveResult SaveCalculationSettingsFile(const CalculationSettings &settings,
                                           const QByteArray &path = SettingsFileName);
