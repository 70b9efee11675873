#include "stacking.h"

#include <QWidget>
#include <QWindow>

void SetTopmostWhenShown(QWidget &window, bool on)
{
    const Qt::WindowFlags flags = on ? window.windowFlags() | Qt::WindowStaysOnTopHint
                                     : window.windowFlags() & ~Qt::WindowStaysOnTopHint;
    // QWidget::setWindowFlags would re-create a native window, which the window manager places
    // anew, and before the first showing it turns a client position into a frame position. The
    // widget only records the flag; a native window takes it as it stands (on X11 a
    // _NET_WM_STATE_ABOVE request), and one made later is made with it.
    window.overrideWindowFlags(flags);
    if (QWindow *native = window.windowHandle())
        native->setFlags(flags);
}

void SetTopmost(QWidget &window, bool on)
{
    SetTopmostWhenShown(window, on);
    window.show();
}

void ShowModeless(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void SetOpener(QWidget &dialog, const QWidget &opener)
{
    QWindow *parent = opener.windowHandle();
    if (!parent)
        return;
    // The native window is made here rather than by the first show, which makes it as it
    // stands: at its design position, with its flags.
    dialog.winId();
    QWindow *native = dialog.windowHandle();
    if (native && native->transientParent() != parent)
        native->setTransientParent(parent);
}
