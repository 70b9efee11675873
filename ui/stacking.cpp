#include "stacking.h"

#include "netwmstate.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char TopmostProperty[] = "wetraTopmost";

// Gives a window its always-on-top state again at every showing, before it is mapped, and once
// it is mapped tells the window manager again which windows on screen are transient for it: a
// window manager forgets both of a window it no longer shows.
class TopmostKeeper final : public QObject
{
public:
    explicit TopmostKeeper(QWidget &window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // A spontaneous show is the window manager's own (a window restored from an icon), of
        // a window it has and whose state it keeps.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (QWindow *native = window_.windowHandle())
                MarkAbove(*native, on());
            // Once mapped: the request reaches the window manager after it has taken the window
            // on, also when it had not yet let go of it when the property was written.
            QMetaObject::invokeMethod(this, &TopmostKeeper::shown, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool on() const { return window_.property(TopmostProperty).toBool(); }

    void shown()
    {
        QWindow *native = window_.windowHandle();
        if (!window_.isVisible() || !native)
            return;
        RequestAbove(*native, on());
        for (QWindow *other : QGuiApplication::topLevelWindows()) {
            if (other->transientParent() == native && other->isVisible())
                RenewTransientFor(*other);
        }
    }

    QWidget &window_;
};

void KeepTopmostOnX11(QWidget &window, bool on)
{
    // The first call for a window gives it its keeper.
    if (!window.property(TopmostProperty).isValid())
        new TopmostKeeper(window);
    window.setProperty(TopmostProperty, on);
    if (window.isVisible())
        RequestAbove(*window.windowHandle(), on);
}

// Elsewhere the window flag carries the state: the toolkit applies it to the native window as it
// stands and makes no new one.
void KeepTopmostByFlag(QWidget &window, bool on)
{
    const Qt::WindowFlags flags = on ? window.windowFlags() | Qt::WindowStaysOnTopHint
                                     : window.windowFlags() & ~Qt::WindowStaysOnTopHint;
    // QWidget::setWindowFlags would re-create a native window, which the window manager places
    // anew, and before the first showing it turns a client position into a frame position. The
    // widget only records the flag; a native window takes it as it stands, and one made later is
    // made with it.
    window.overrideWindowFlags(flags);
    if (QWindow *native = window.windowHandle())
        native->setFlags(flags);
}

} // namespace

void SetTopmostWhenShown(QWidget &window, bool on)
{
    if (NetWmStateAvailable())
        KeepTopmostOnX11(window, on);
    else
        KeepTopmostByFlag(window, on);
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
