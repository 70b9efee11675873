#pragma once

#include "flagtext.h"

#include <QString>

// The window modes, which the owner keeps for both windows and the preferences store. Each is a
// flag's text, as it is stored (flagtext.h). The calculation settings are kept apart, in the
// owner's SettingsKeeper.
struct Module1
{
    QString zenmen;   // always on top
    QString syukusyo; // the compact window was in use at exit
};
