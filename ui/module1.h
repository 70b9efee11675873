#pragma once

#include <QString>

// The flags and setting strings that the windows share. Each is a text, as it is stored:
// a flag is on only when it is exactly "True".
struct Module1
{
    // Calculation settings as last loaded or confirmed: the only source of the settings file.
    QString hoseikiatsu;     // pressure
    QString kanshitsuteisuu; // psychrometer constant
    QString shitsudokei;     // "True": aspirated psychrometer, "False": household
    // Window modes, shared by both windows and the preferences store.
    QString zenmen;   // always on top
    QString syukusyo; // the compact window was in use at exit
};

inline const QString FlagTrue = QStringLiteral("True");
inline const QString FlagFalse = QStringLiteral("False");

inline bool IsOn(const QString &flag)
{
    return flag == FlagTrue;
}

inline QString FlagText(bool on)
{
    return on ? FlagTrue : FlagFalse;
}
