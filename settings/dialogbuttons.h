#pragma once

#include <QRect>

class QDialog;
class QPushButton;

// The OK and Cancel buttons that both settings dialogs share. OK is the default button (Enter);
// Cancel keeps the dialog's own font. Escape reaches Cancel through the dialog's reject().
QPushButton *MakeOkButton(QDialog *dialog, const char *name, const QRect &geometry);
QPushButton *MakeCancelButton(QDialog *dialog, const char *name, const QRect &geometry);
