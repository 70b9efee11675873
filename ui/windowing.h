#pragma once

#include "formtable.h"

class QWidget;

// Keeps a top-level window above ordinary windows (on) or returns it to the normal stacking
// order (off), without moving or resizing it; shows it when it was hidden.
void SetTopmost(QWidget &window, bool on);

// The same mode for a window that is to stay hidden for now; it takes effect when it is shown.
void SetStaysOnTop(QWidget &window, bool on);

// Shows a window modeless; a window already on screen comes to the front.
void ShowModeless(QWidget &window);

// Makes a dialog transient for the window that opens it, so that the window manager keeps it
// above that window, also when that window is always on top. The dialog stays a top-level
// window of its own rather than a child: it keeps its position, stays modeless and is not
// hidden or closed with its opener. Call it before the dialog is shown; an opener that has no
// native window yet has never been shown, and then nothing changes.
void SetOpener(QWidget &dialog, const QWidget &opener);

class QLabel;
class QString;

enum class Bulb
{
    Dry,
    Wet,
};

// The longest text a temperature input takes; a longer paste is cut there. The toolkit lays out
// an input's whole text at every repaint (each blink of the caret), so 10 MB held a core at 100 %
// and kept menus from opening for seconds; at this length the program at rest takes about 2 % of
// a core. A reading needs only its first characters; this is above the toolkit's own default
// (a reading after 40,000 blanks still counts) and far above the longest line a settings file
// keeps (MaxSettingsLineCharacters), so any value of the constants dialog fits.
constexpr int MaxReadingCharacters = 50000;

// A temperature input of a window, "txtkankyu" (dry bulb) or "txtshittukyu" (wet bulb), with
// its tooltip and the name a screen reader reads; it takes MaxReadingCharacters at most.
ControlRow TemperatureInputRow(Bulb bulb, const TwipsBox &box, const TableFont &font = {});

// The result label "lblshitsudo" of a window: opaque, in the system's window colours like a
// read-only box, its text what a screen reader reads and its tooltip the description.
ControlRow ResultLabelRow(const TwipsBox &box, const TableFont &font = {});

// Puts a new result into a result label; an unchanged text is left alone, so that a tick that
// changes nothing repaints nothing.
void ShowResult(QLabel &label, const QString &text);
