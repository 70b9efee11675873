#include "windowing.h"

#include <QLabel>
#include <QWidget>
#include <QWindow>

void SetTopmost(QWidget &window, bool on)
{
    const Qt::WindowFlags flags = on ? window.windowFlags() | Qt::WindowStaysOnTopHint
                                     : window.windowFlags() & ~Qt::WindowStaysOnTopHint;
    if (QWindow *native = window.windowHandle()) {
        // QWidget::setWindowFlags would re-create a native window, and the window manager
        // places a re-created window anew. The native window takes the hint as it stands (on
        // X11 a _NET_WM_STATE_ABOVE request); the widget only records the flag.
        window.overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
    window.show();
}

void ShowModeless(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void ShowResult(QLabel &label, const QString &text)
{
    if (label.text() != text)
        label.setText(text);
}
