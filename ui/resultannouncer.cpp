#include "resultannouncer.h"

#include "resulttext.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>
#include <QtGlobal>
#include <chrono>

namespace {

qint64 (*ClockForTests)() = nullptr;

qint64 Now()
{
    if (ClockForTests)
        return ClockForTests();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Qt 6.4 has no announcement, and Orca 43 speaks live regions only in web content and the
// change of a description only with a text that Qt 6.4 does not send. What it does speak is a
// notification that is shown: its role and its name. This is one, without a widget, so it takes
// no place on screen and never the focus; the window is its parent.
class NotificationAccessible final : public QAccessibleObject
{
public:
    NotificationAccessible(QObject *object, QWidget &window)
        : QAccessibleObject(object), window_(window)
    {
    }

    void setMessage(const QString &message) { message_ = message; }

    QWindow *window() const override { return window_.windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(&window_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? message_ : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget &window_;
    QString message_;
};

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget &window) : QObject(&window), window_(window)
{
    settle_.setObjectName(QStringLiteral("settle"));
    settle_.setParent(this);
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &ResultAnnouncer::announce);
}

void ResultAnnouncer::resultShown(const QString &text)
{
    if (text == shown_)
        return;
    shown_ = text;
    shownAt_ = Now();
    settle_.start(SettleMilliseconds);
}

void ResultAnnouncer::setClockForTests(qint64 (*now)())
{
    ClockForTests = now;
}

QString ResultAnnouncer::SpokenText(const QString &result)
{
    if (result.isEmpty() || result == FaultNotice())
        return result;
    return QStringLiteral("相対湿度 %1 パーセント").arg(result);
}

void ResultAnnouncer::announce()
{
    // The timer only wakes the announcer; the clock says whether the result has stood (a
    // test wakes it at times of its own clock).
    const qint64 standing = Now() - shownAt_;
    if (standing < SettleMilliseconds) {
        settle_.start(int(SettleMilliseconds - standing));
        return;
    }
    if (shown_ == stood_)
        return;
    stood_ = shown_;
    // Only the window in use speaks: a settings change also changes the result of the other
    // window, shown or hidden.
    if (!stood_.isEmpty() && window_.isActiveWindow())
        present(SpokenText(stood_));
}

void ResultAnnouncer::present(const QString &message)
{
    Q_EMIT presented(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window_, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    if (!notification_) {
        notification_ = new QObject(this);
        notification_->setObjectName(QStringLiteral("announcement"));
        // The accessibility cache owns the interface and drops it with its object.
        QAccessible::registerAccessibleInterface(
            new NotificationAccessible(notification_, window_));
    }
    auto *notification =
        static_cast<NotificationAccessible *>(QAccessible::queryAccessibleInterface(notification_));
    notification->setMessage(message);
    // The bus's clients keep an object's name until they are told it changed.
    QAccessibleEvent renamed(notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
