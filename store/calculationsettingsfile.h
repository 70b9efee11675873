#pragma once

#include "calculationsettings.h"
#include "filesave.h"
#include "regularfile.h"

#include <QByteArray>

// The settings file, "wetra.dat", as the window reads and saves it.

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
    // is "9999" (SettingsFromFileBytes).
    bool defaults = false;
};

// Reads the settings file at path, following only the links that links allows.
SettingsFileRead ReadCalculationSettingsFile(const QByteArray &path, Links links);

// Writes the settings as the three lines of the file at path. The file on disk is always a
// whole file, the old one or the new one, with the old file's owner, group and mode.
FileSaveResult SaveCalculationSettingsFile(const CalculationSettings &settings,
                                           const QByteArray &path = SettingsFileName);
