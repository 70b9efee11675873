#pragma once

#include "filesave.h"

#include <QString>

// What each hygrometer type shows on the main window: the aspirated psychrometer (true) or the
// household thermo-hygrometer (false). Its constant is TypeConstant (store/calculationsettings.h).
QString HygrometerTypeLabel(bool aspirated);

class QWidget;

// A confirmed dialog whose save of "wetra.dat" failed: a message box that names the file and
// the reason. The new values hold for the rest of the run, and the user must know that. The box
// is owned by the given window (the main window, which the dialog's OK shows), so that the
// window manager keeps it above that window, also when it is always on top.
void ReportFailedSettingsSave(const FileSaveResult &result, QWidget *owner);
