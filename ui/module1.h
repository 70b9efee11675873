#pragma once

#include "flagtext.h"

#include <QString>

// The window modes that both windows and the preferences store share. Each is a flag's text,
// as it is stored (flagtext.h). The calculation settings are kept apart from the windows, in
// the owner's SettingsKeeper.
struct Module1
{
    QString zenmen;   // always on top
    QString syukusyo; // the compact window was in use at exit
};
