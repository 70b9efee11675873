#pragma once

#include "module1.h"

class Forms;

// Window positions and the two window modes, kept between runs in the per-user store. Loading
// places both windows and gives the modes as stored; a store without both windows' tops places
// nothing and gives both modes empty.
Module1 LoadWindowPreferences(Forms &forms);
// False, after one line on standard error, when the store was not saved.
bool SaveWindowPreferences(Forms &forms);

// Before the compact window is first shown: puts it where the main window stands, so that the
// switch keeps the spot the user's eyes are on. A compact window placed already stays.
void GiveCompactWindowItsFirstPlace(Forms &forms);
