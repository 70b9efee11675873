#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// A screen as window placement sees it: all of it, and the part that panels leave free.
struct ScreenArea
{
    QRect geometry;
    QRect available;
};

// The screens of the running desktop.
QList<ScreenArea> DesktopScreens();

// Where a window's frame at `frame` should stand so that its title bar can be reached. It stays
// exactly where it is when it lies wholly on a screen, or when its top edge lies inside a
// screen's free area with a good part of its width (a third, at least 64 pixels) on that
// screen. Otherwise it moves just far enough to stand wholly inside the free area of the
// nearest screen (its top-left corner there when it is larger than that area).
QPoint ReachablePosition(const QRect &frame, const QList<ScreenArea> &screens);
