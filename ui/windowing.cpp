#include "windowing.h"

#include <QLabel>
#include <QWidget>
#include <QWindow>

void SetStaysOnTop(QWidget &window, bool on)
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
    SetStaysOnTop(window, on);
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

QLabel *MakeResultLabel(QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblshitsudo"));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setToolTip(QStringLiteral("相対湿度（％）"));
    label->setAccessibleDescription(QStringLiteral("相対湿度（％）"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}
