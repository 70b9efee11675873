#pragma once

#include "module1.h"

#include <QPoint>

class Forms;
class QWidget;

// Where the two windows' frames stand, as an exit saves them.
struct WindowPlaces
{
    QPoint main;
    QPoint compact;
};

// Window positions and the two window modes, kept between runs in the per-user store. Loading
// places both windows and gives the modes as stored; a store without both windows' tops places
// nothing and gives both modes empty.
Module1 LoadWindowPreferences(Forms &forms);
// False, after one line on standard error, when the store was not saved.
bool SaveWindowPreferences(Forms &forms);

// The windows' places as SaveWindowPreferences takes them, asked of the windows now; compact is
// null while the compact window is not made yet.
WindowPlaces PlacesToSave(const QWidget &main, const QWidget *compact);
// SaveWindowPreferences with places and modes taken before: where the windows can no longer be
// asked (the display is gone).
bool SaveWindowPreferences(const WindowPlaces &places, const Module1 &module);

// Before the compact window is first shown: puts it where the main window stands, so that the
// switch keeps the spot the user's eyes are on. A compact window placed already stays.
void GiveCompactWindowItsFirstPlace(Forms &forms);
