#pragma once

#include "formspec.h"

// The OK and Cancel buttons that both settings dialogs share. OK is the default button (Enter);
// Cancel keeps the dialog's own font. Escape reaches Cancel through the dialog's reject().
ControlSpec OkButtonRow(const char *name, const TwipsBox &box);
ControlSpec CancelButtonRow(const char *name, const TwipsBox &box);

class QDialog;

// The frame both settings dialogs have: a title and a close command only, a fixed size and a
// design position, in twips.
void SetDialogFrame(QDialog &dialog, const TwipsBox &frame);
