#pragma once

#include "formtable.h"

class QLabel;
class QLineEdit;
class QWidget;
class ResultAnnouncer;
struct SettingFigures;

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

// A window's reading: its two temperature inputs and its result label, made from the rows
// above, with the screen reader's word on each new result. Both windows have one; the tick
// recalculates each window through its reading, and each reset button empties it.
class Reading
{
public:
    // A window's reading before its controls are made; its constructor puts the real one here.
    Reading() = default;
    // The rows among the controls made on form; window is the window they belong to.
    Reading(QWidget &window, const QWidget &form);

    // The window's half of a tick: its result from its two inputs and the kept pressure and
    // constant, read as numbers. An unchanged text is left alone, so that a tick that changes
    // nothing repaints nothing.
    void recalculate(const SettingFigures &settings);

    // The reset button: empties the two inputs and the result, and puts the focus on the dry
    // bulb.
    void reset();

    // Empties the two inputs, as at start-up.
    void emptyInputs();

private:
    QLineEdit *dry_ = nullptr;
    QLineEdit *wet_ = nullptr;
    QLabel *result_ = nullptr;
    ResultAnnouncer *announcer_ = nullptr;
};
