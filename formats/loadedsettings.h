#pragma once

#include <QByteArrayView>
#include <QString>

// The three calculation settings that the bytes of a settings file stand for, as start-up takes
// them: a missing or empty file, or one whose first line is "9999", means the defaults; any
// other file gives its first two lines as they stand and the truth value of its third.
struct LoadedSettings
{
    QString pressure;
    QString constant;
    bool aspirated = true;
    // True when the defaults were taken, which is when start-up writes the default file.
    bool defaults = false;
};

// The bytes of the file; pass empty bytes for a file that is missing or cannot be read.
LoadedSettings SettingsFromFileBytes(QByteArrayView bytes);

// How much of a settings file is read: enough for three lines of the longest length kept, and
// a bound on what a damaged or foreign file in its place makes a program read.
constexpr qint64 MaxSettingsFileBytes = 1 << 20;

// The values a new settings file holds, and the constants of the two hygrometer types.
QString DefaultPressure();
QString TypeConstant(bool aspirated);
