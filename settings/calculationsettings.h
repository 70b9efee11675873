#pragma once

#include "filesave.h"

#include <QString>

class frmshitsudo;
struct Module1;

// Reads "wetra.dat" from the current directory (or writes the defaults) into the setting
// strings, and shows the three settings on the main window. The settings dialogs show the
// setting strings as this leaves them. Never fails and never shows a message. A file that is
// there but cannot be read gives the defaults and is not replaced by them.
void LoadCalculationSettings(Module1 &module, frmshitsudo &main);

// A confirmed dialog: the setting strings take the new values, the main window shows them and
// "wetra.dat" is rewritten. A new hygrometer type brings its standard constant, which the
// constants dialog is then to show. A save that fails is told in a message box that names the
// file and the reason; the new values hold for the rest of the run.
void ConfirmConstants(Module1 &module, frmshitsudo &main, const QString &pressure,
                      const QString &constant);
void ConfirmHygrometerType(Module1 &module, frmshitsudo &main, bool aspirated);

// Writes the three setting strings as the lines of "wetra.dat". The file on disk is always a
// whole file, the old one or the new one.
FileSaveResult SaveCalculationSettings(const Module1 &module);

// What each hygrometer type shows on the main window: the aspirated psychrometer (true) or the
// household thermo-hygrometer (false). Its constant is TypeConstant (formats/loadedsettings.h).
QString HygrometerTypeLabel(bool aspirated);
