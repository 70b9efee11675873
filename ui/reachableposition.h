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

class QWidget;

// The screens of the running desktop.
QList<ScreenArea> DesktopScreens();
// The screens a window can stand on: those of the X screen (the virtual desktop) it is on. A
// display with two X screens has two desktops side by side in no shared space, each from 0,0;
// a spot on the other one is no spot on this one. A window not yet made goes on the primary
// screen's desktop.
QList<ScreenArea> DesktopScreensOf(const QWidget &window);

// Where a window's frame at `frame` should stand so that its title bar can be reached. It stays
// exactly where it is when it lies wholly on a screen, or when its top edge lies inside a
// screen's free area with a good part of its width (a third, at least 64 pixels) on that
// screen. Otherwise it moves just far enough to stand wholly inside the free area of the
// nearest screen (its top-left corner there when it is larger than that area).
QPoint ReachablePosition(const QRect &frame, const QList<ScreenArea> &screens);
