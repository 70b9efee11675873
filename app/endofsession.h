#pragma once

#include <QObject>

class AppForms;
class QSocketNotifier;

// The ends of a run that no exit command makes: SIGTERM and SIGHUP (a logout, a closed terminal,
// a service manager stopping the session), the session manager's end of the session, and the
// loss of the display. Each saves the window positions and modes as the exit sequence does, for
// the window in use. A signal and the session's end then end the process with the exit
// sequence's status (0, or 1 after a failed save); where the display is lost, the process ends
// with the toolkit's status 1, after the places last seen are saved.
//
// A signal only writes its number into a pipe, as nothing else is safe in a signal handler; the
// event loop reads it and runs the exit sequence between two events, as an exit command does.
// A signal ignored when the program started (nohup) stays ignored.
class EndOfSession final : public QObject
{
public:
    explicit EndOfSession(AppForms &forms);
    ~EndOfSession() override;
    EndOfSession(const EndOfSession &) = delete;
    EndOfSession &operator=(const EndOfSession &) = delete;

    // The session manager asks for the data to be kept before it ends the session, which it may
    // still call off: the positions are saved now, and the run goes on until the session ends.
    void commitData();

protected:
    // Where a window has moved, what the display's loss will save.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void signalled();
    static void DisplayLost();

    AppForms &forms_;
    QSocketNotifier *signals_ = nullptr;
};
