#pragma once

class Forms;
struct Module1;

// Reads "wetra.dat" from the current directory (or writes the defaults) and spreads the three
// settings over the main window, both settings dialogs and the setting strings.
void LoadCalculationSettings(Forms &forms);

// Writes the three setting strings as the lines of "wetra.dat".
void SaveCalculationSettings(const Module1 &module);
