#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Puts a top-level window's frame at a given top-left corner, kept within reach on the screens
// of the desktop. Until the window manager has framed a window (on X11, after it is mapped),
// the frame's size is not known and the check uses the window's own size; once the frame is
// there, the check is made again with its real size and the window moves if it must.
class FramePlacement : public QObject
{
    Q_OBJECT

public:
    static void Place(QWidget &window, const QPoint &frameTopLeft);

    // Whether the window was ever placed here; a window never placed stands where the system
    // put it, or nowhere yet when it was never shown.
    static bool Placed(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FramePlacement(QWidget &window, const QPoint &frameTopLeft);
    void placeWithFrameSize();
    void settle();

    QWidget &window_;
    QPoint wanted_;
    bool settled_ = false;
};
