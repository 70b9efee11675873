#pragma once

#include <QString>

class Forms;
struct Module1;

// Reads "wetra.dat" from the current directory (or writes the defaults) and spreads the three
// settings over the main window, both settings dialogs and the setting strings. Never fails and
// never shows a message.
void LoadCalculationSettings(Forms &forms);

// Writes the three setting strings as the lines of "wetra.dat". The file on disk is always a
// whole file, the old one or the new one; a failed save is silently skipped.
void SaveCalculationSettings(const Module1 &module);

// What each hygrometer type shows on the main window and the psychrometer constant it stands
// for: the aspirated psychrometer (true) or the household thermo-hygrometer (false).
QString HygrometerTypeLabel(bool aspirated);
QString HygrometerConstant(bool aspirated);
