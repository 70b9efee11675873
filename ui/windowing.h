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

class QLabel;
class QString;

enum class Bulb
{
    Dry,
    Wet,
};

// A temperature input of a window, "txtkankyu" (dry bulb) or "txtshittukyu" (wet bulb), with
// its tooltip and the name a screen reader reads.
ControlRow TemperatureInputRow(Bulb bulb, const TwipsBox &box, const TableFont &font = {});

// The result label "lblshitsudo" of a window: opaque, in the system's window colours like a
// read-only box, its text what a screen reader reads and its tooltip the description.
ControlRow ResultLabelRow(const TwipsBox &box, const TableFont &font = {});

// Puts a new result into a result label; an unchanged text is left alone, so that a tick that
// changes nothing repaints nothing.
void ShowResult(QLabel &label, const QString &text);
