#pragma once

class Forms;

// Window positions and the two window modes, kept between runs in the per-user store.
void LoadWindowPreferences(Forms &forms);
void SaveWindowPreferences(Forms &forms);
