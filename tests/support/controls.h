#pragma once

#include <QTest>
#include <QWidget>

// A control of a window by its object name, as the tests reach every control. A missing one
// ends the test program: the test names a control the window does not have.
template <typename Control> Control *Find(const QObject &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("%s has no control %s of the expected kind", qPrintable(window.objectName()), name);
    return control;
}
