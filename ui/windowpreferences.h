#pragma once

class Forms;

// Window positions and the two window modes, kept between runs in the per-user store.
void LoadWindowPreferences(Forms &forms);
// False, after one line on standard error, when the store was not saved.
bool SaveWindowPreferences(Forms &forms);

// Before the compact window is first shown: puts it where the main window stands, so that the
// switch keeps the spot the user's eyes are on. A compact window placed already stays.
void GiveCompactWindowItsFirstPlace(Forms &forms);
