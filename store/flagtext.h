#pragma once

#include <QString>

// A flag as the program's files keep it: on only when it is exactly "True".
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
