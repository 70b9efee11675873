#include "reachableposition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

constexpr int MinimumReachableWidth = 64;

bool TitleBarReachable(const QRect &frame, const QRect &area)
{
    if (frame.top() < area.top() || frame.top() > area.bottom())
        return false;
    const long long overlap = std::min<long long>(frame.right(), area.right()) -
                              std::max<long long>(frame.left(), area.left()) + 1;
    const long long third = (frame.width() + 2LL) / 3;
    return overlap >=
           std::min<long long>(frame.width(), std::max<long long>(third, MinimumReachableWidth));
}

long long DistanceSquared(const QRect &a, const QRect &b)
{
    const long long dx =
        std::max({0LL, (long long)b.left() - a.right(), (long long)a.left() - b.right()});
    const long long dy =
        std::max({0LL, (long long)b.top() - a.bottom(), (long long)a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

long long OverlapArea(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : (long long)common.width() * common.height();
}

// The screen whose free area is closest; of several that the frame overlaps, the one it
// overlaps most.
const ScreenArea &Nearest(const QRect &frame, const QList<ScreenArea> &screens)
{
    return *std::min_element(
        screens.cbegin(), screens.cend(), [&frame](const ScreenArea &a, const ScreenArea &b) {
            const long long da = DistanceSquared(a.available, frame);
            const long long db = DistanceSquared(b.available, frame);
            if (da != db)
                return da < db;
            return OverlapArea(a.available, frame) > OverlapArea(b.available, frame);
        });
}

int Clamped(int value, int low, int high)
{
    return std::clamp(value, low, std::max(low, high));
}

} // namespace

QList<ScreenArea> DesktopScreens()
{
    QList<ScreenArea> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry()});
    return screens;
}

QList<ScreenArea> DesktopScreensOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    const QScreen *own = handle ? handle->screen() : QGuiApplication::primaryScreen();
    if (!own)
        return DesktopScreens();
    QList<ScreenArea> screens;
    for (const QScreen *screen : own->virtualSiblings())
        screens.append({screen->geometry(), screen->availableGeometry()});
    return screens;
}

QPoint ReachablePosition(const QRect &frame, const QList<ScreenArea> &screens)
{
    if (screens.isEmpty())
        return frame.topLeft();
    for (const ScreenArea &screen : screens) {
        if (screen.geometry.contains(frame) || TitleBarReachable(frame, screen.available))
            return frame.topLeft();
    }
    const QRect area = Nearest(frame, screens).available;
    return {Clamped(frame.left(), area.left(), area.right() + 1 - frame.width()),
            Clamped(frame.top(), area.top(), area.bottom() + 1 - frame.height())};
}
