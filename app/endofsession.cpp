#include "endofsession.h"

#include "appforms.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdlib>
#include <utility>
#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Which owner the display's loss saves for; none outside a run.
AppForms *Running = nullptr;

#ifdef Q_OS_WIN

// Windows ends a run through its windows and the session's end alone.
int WatchEndSignals()
{
    return -1;
}
void StopWatchingEndSignals() {}
void TakeEndSignals() {}

#else

constexpr int EndSignals[] = {SIGTERM, SIGHUP};

// The self-pipe: the handler writes to [1], the event loop reads [0].
int SignalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    // A full pipe holds an end already.
    [[maybe_unused]] const ssize_t wrote = ::write(SignalPipe[1], &byte, 1);
    errno = saved;
}

void Handle(int number)
{
    struct sigaction before
    {
    };
    if (::sigaction(number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
        return;
    struct sigaction action
    {
    };
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

// The pipe's end to watch, with the handlers in place; -1 when no pipe can be had.
int WatchEndSignals()
{
    if (SignalPipe[0] < 0 && ::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        SignalPipe[0] = SignalPipe[1] = -1;
        return -1;
    }
    for (const int number : EndSignals)
        Handle(number);
    return SignalPipe[0];
}

void StopWatchingEndSignals()
{
    for (const int number : EndSignals) {
        struct sigaction now
        {
        };
        if (::sigaction(number, nullptr, &now) == 0 && now.sa_handler == OnEndSignal)
            std::signal(number, SIG_DFL);
    }
}

void TakeEndSignals()
{
    char bytes[64];
    while (::read(SignalPipe[0], bytes, sizeof bytes) > 0) {
    }
}

#endif

} // namespace

EndOfSession::EndOfSession(AppForms &forms) : forms_(forms)
{
    if (const int pipe = WatchEndSignals(); pipe >= 0) {
        signals_ = new QSocketNotifier(pipe, QSocketNotifier::Read, this);
        connect(signals_, &QSocketNotifier::activated, this, &EndOfSession::signalled);
    }
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, &EndOfSession::commitData);
        // The session manager's end of the session: the toolkit quits the event loop.
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { forms_.endOfRun(); });
    }
    QCoreApplication::instance()->installEventFilter(this);
    // The toolkit ends the process with exit() when the X connection breaks.
    [[maybe_unused]] static const bool registered = std::atexit(&EndOfSession::DisplayLost) == 0;
    Running = &forms;
}

EndOfSession::~EndOfSession()
{
    StopWatchingEndSignals();
    Running = nullptr;
}

bool EndOfSession::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow())
        forms_.seeWindowPlaces();
    return false;
}

void EndOfSession::commitData()
{
    forms_.saveForEndOfSession();
}

void EndOfSession::signalled()
{
    TakeEndSignals();
    forms_.endOfRun();
}

void EndOfSession::DisplayLost()
{
    // Once only, and never again from an exit inside the save. Then the process ends at once
    // with the toolkit's status, as every exit does: what else would run at exit needs the
    // display that is gone.
    if (AppForms *forms = std::exchange(Running, nullptr)) {
        forms->saveLastSeen();
        AppForms::EndProcessAtOnce(1);
    }
}
