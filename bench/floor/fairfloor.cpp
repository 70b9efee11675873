#include "layoutfont.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

// The toolkit's share of wetra's main window and nothing else: Japanese text in both faces that
// the main window's fonts resolve to (proportional and fixed pitch), a line edit with the focus
// whose caret blinks, and a 100 ms timer whose ticks do nothing.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("wetra fair floor"));
    window.setFont(LayoutFont(QStringLiteral("System"), 13.5));
    auto *layout = new QVBoxLayout(&window);
    auto *caption = new QLabel(QStringLiteral("相対湿度：63.3％"), &window);
    caption->setFont(LayoutFont(QStringLiteral("System"), 13.5, true));
    layout->addWidget(caption);
    auto *fixed = new QLabel(QStringLiteral("リセット"), &window);
    fixed->setFont(LayoutFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    layout->addWidget(fixed);
    auto *input = new QLineEdit(QStringLiteral("25"), &window);
    layout->addWidget(input);
    input->setFocus();
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, &window, [] {});
    timer.start();
    window.show();
    return app.exec();
}
