#pragma once

class QWindow;

// The always-on-top state of a window on an X11 desktop, kept as the window manager keeps it:
// _NET_WM_STATE_ABOVE, asked for and given up through the window manager, never through the
// toolkit's window flags. On X11 Qt makes a window anew on its next showing whenever its
// stays-on-top flag has changed; a window made anew is a new X window, and every dialog that was
// transient for the old one, and any tool that found it by its id, loses track of it.

// Whether the program runs on X11 and can keep the state this way.
bool NetWmStateAvailable();

// A mapped window: asks the window manager to keep it above ordinary windows or to release it.
void RequestAbove(QWindow &window, bool on);

// A window about to be mapped: writes the state into its _NET_WM_STATE property, which the
// window manager reads when it takes the window on. The window manager removes the property
// when the window is withdrawn (hidden), so this is done at every showing.
void MarkAbove(QWindow &window, bool on);

// A window on screen that is transient for one that has just come back on screen: writes its
// WM_TRANSIENT_FOR again. A window manager forgets the transients of a window it withdraws, and
// reads the property only when it changes; until then the dialog stands in the window's place
// in the stacking order, not above it, and falls under it at the next click.
void RenewTransientFor(QWindow &transient);
