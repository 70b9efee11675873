#pragma once

#include "formtable.h"

class QLabel;
class QLineEdit;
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
// (a reading after 40,000 blanks still counts). The constants dialog's boxes take as much, and a
// settings file keeps lines of that length whole (MaxSettingsLineCharacters).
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

// Empties a window's two inputs and its result, and puts the focus on the dry bulb: the reset
// button of both windows.
void ResetReading(QLineEdit &dry, QLineEdit &wet, QLabel &result);
