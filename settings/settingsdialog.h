#pragma once

#include "formtable.h"

#include <QDialog>

// What both settings dialogs share: a fixed frame with a title and a close command only, at a
// design position, and that Cancel, Escape and the frame's close command only hide the dialog,
// keeping whatever it shows.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The rows of the OK and Cancel buttons. OK is the default button (Enter); Cancel keeps the
    // dialog's own font.
    static ControlRow OkButtonRow(const char *name, const TwipsBox &box);
    static ControlRow CancelButtonRow(const char *name, const TwipsBox &box);

    // Escape reaches Cancel through here.
    void reject() override;

protected:
    // frame: the client area's position on the screen and its size, in twips.
    SettingsDialog(const char *name, const QString &title, const TwipsBox &frame);

    void closeEvent(QCloseEvent *event) override;
};
