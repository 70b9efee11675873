#include "frameplacement.h"

#include "reachableposition.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A window manager frames a window within moments of its mapping; one that draws no frame at
// all never reports one, and the last check is made after this long.
constexpr int SettleMilliseconds = 2000;

} // namespace

FramePlacement::FramePlacement(QWidget &window, const QPoint &frameTopLeft)
    : QObject(&window), window_(window), wanted_(frameTopLeft)
{
    setObjectName(QStringLiteral("FramePlacement"));
}

void FramePlacement::Place(QWidget &window, const QPoint &frameTopLeft)
{
    auto *placement = window.findChild<FramePlacement *>(QString(), Qt::FindDirectChildrenOnly);
    if (!placement)
        placement = new FramePlacement(window, frameTopLeft);
    placement->wanted_ = frameTopLeft;
    placement->settled_ = false;
    window.installEventFilter(placement);
    placement->placeWithFrameSize();
    if (window.isVisible() && window.frameGeometry() != window.geometry())
        placement->settle();
}

bool FramePlacement::Placed(const QWidget &window)
{
    return window.findChild<FramePlacement *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void FramePlacement::placeWithFrameSize()
{
    const QPoint target = ReachablePosition(QRect(wanted_, window_.frameGeometry().size()),
                                            DesktopScreensOf(window_));
    if (window_.pos() != target)
        window_.move(target);
}

void FramePlacement::settle()
{
    if (settled_)
        return;
    settled_ = true;
    window_.removeEventFilter(this);
    placeWithFrameSize();
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && !settled_) {
        switch (event->type()) {
        case QEvent::Show:
            QTimer::singleShot(SettleMilliseconds, this, &FramePlacement::settle);
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            // A frame that differs from the window is one the window manager has drawn.
            if (window_.isVisible() && window_.frameGeometry() != window_.geometry())
                settle();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
