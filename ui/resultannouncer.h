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

private:
    void announce();
    void present(const QString &message);

    QWidget &window_;
    QTimer settle_;
    QString shown_;
    // The last result that stood; an empty one stands too, so a result typed again after the
    // inputs were emptied is spoken again.
    QString stood_;
    // What a screen reader is shown: a notification without a widget (see the source).
    QObject *notification_ = nullptr;
};
