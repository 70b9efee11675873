#pragma once

// Settles the windowing platform before the application object exists. Returns false, after
// saying why in one line, when there is no display to open a window on.
bool PreparePlatform();
