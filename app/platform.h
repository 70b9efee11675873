#pragma once

// Settles the windowing platform before the application object exists. Returns false, after
// saying why in one line, when there is no display to open a window on, or only a Wayland one
// without Qt's Wayland plugin (the line names the package to install).
bool PreparePlatform();
