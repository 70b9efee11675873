#pragma once

#include <QString>

class Forms;
class frmhelp;

// The help command: reads the help file beside the running executable afresh, fills the help
// window with its text and heading list and shows it. Without a readable help file it says so
// in a message box and leaves the help window alone.
void HelpCommand(Forms &forms);

// Puts a help text into the help window and lists its headings, the first of them in the
// entry field; the window is neither shown nor hidden.
void FillHelpWindow(frmhelp &window, const QString &helpText);
