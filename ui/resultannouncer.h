#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// Tells a screen reader each new result of a window once it has stood for a moment, so that
// typing "25.5" speaks one result rather than four. Nothing on screen changes and the focus
// stays in the inputs: the result label itself raises only a change of its name, which a screen
// reader does not speak for a control that has no focus.
class ResultAnnouncer : public QObject
{
    Q_OBJECT

public:
    // How long a result stands before it is spoken.
    static constexpr int SettleMilliseconds = 500;

    explicit ResultAnnouncer(QWidget &window);

    // The result the window now shows; every tick passes it, changed or not.
    void resultShown(const QString &text);

    // What a screen reader says for a result text: the humidity with its meaning, or the fault
    // notice as it stands.
    static QString SpokenText(const QString &result);

    // A test hook, never set by the program: the clock, in milliseconds, that a result's
    // standing is measured by (the steady clock when null), so that a test can say how much
    // time has passed. The settle timer only wakes the announcer; this clock decides.
    static void setClockForTests(qint64 (*now)());

Q_SIGNALS:
    // Each message given to a screen reader, as it is given; for the tests, which run where
    // no accessibility bus listens.
    void presented(const QString &message);

private:
    void announce();
    void present(const QString &message);

    QWidget &window_;
    QTimer settle_;
    QString shown_;
    qint64 shownAt_ = 0;
    // The last result that stood; an empty one stands too, so a result typed again after the
    // inputs were emptied is spoken again.
    QString stood_;
    // What a screen reader is shown: a notification without a widget (see the source).
    QObject *notification_ = nullptr;
};
