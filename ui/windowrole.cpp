#include "windowrole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char RoleProperty[] = "wetraWindowRole";

// Asked for every class of an object, most derived first; it answers only for the most derived
// class of a window that was given a role, so every other object gets Qt's own interface.
QAccessibleInterface *WindowInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetWindowRole(QWidget &window, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterface);
        return true;
    }();
    Q_UNUSED(installed);
    window.setProperty(RoleProperty, static_cast<int>(role));
}
