#pragma once

class QWidget;

// How the program's top-level windows stack and come on screen.

// Keeps a top-level window above ordinary windows (on) or returns it to the normal stacking
// order (off), without moving or resizing it; shows it when it was hidden. The window keeps its
// native window: dialogs transient for it, and tools that found it by its id, keep track of it.
void SetTopmost(QWidget &window, bool on);

// The same mode for a window that is to stay hidden for now; it takes effect when it is shown.
void SetTopmostWhenShown(QWidget &window, bool on);

// Shows a window modeless; a window already on screen comes to the front.
void ShowModeless(QWidget &window);

// Makes a dialog transient for the window that opens it, so that the window manager keeps it
// above that window, also when that window is always on top. The dialog stays a top-level
// window of its own rather than a child: it keeps its position, stays modeless and is not
// hidden or closed with its opener. Call it before the dialog is shown; an opener that has no
// native window yet has never been shown, and then nothing changes.
void SetOpener(QWidget &dialog, const QWidget &opener);
