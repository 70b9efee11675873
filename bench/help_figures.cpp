#include "appforms.h"
#include "frmhelp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

// Figures of the help command for the help file beside this program (the figures script puts
// a copy of the program into a directory of its own beside each help file): how long the
// command takes until the window has painted the text, the longest time the event loop stood
// still meanwhile, how long opening the heading list and picking its last entry take, and the
// peak and kept resident memory. Prints one line of numbers:
//   open_ms longest_stall_ms popup_ms pick_ms entries base_kib peak_kib kept_kib

namespace {

long StatusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Records the longest gap between the ticks of a 5 ms timer: how long the window stood still.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &StallMeter::tick);
        clock_.start();
        timer_.start();
    }
    double longestMs() const { return longest_ / 1e6; }

private:
    void tick()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = qMax(longest_, now - last_);
        last_ = now;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// Runs the event loop for a while, so that whatever the last step left queued is done.
void Settle()
{
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

double Ms(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    AppForms forms([] {});
    forms.mainWindow();
    Settle();
    const long base = StatusKib("VmHWM");

    StallMeter stalls;
    Settle();
    QElapsedTimer clock;
    clock.start();
    forms.helpCommand();
    frmhelp &window = forms.helpWindow();
    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("txthelp"));
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("cmbhelp"));
    box->viewport()->repaint();
    const double open = Ms(clock);
    Settle();

    clock.restart();
    combo->showPopup();
    QCoreApplication::processEvents();
    combo->hidePopup();
    const double popup = Ms(clock);
    Settle();

    clock.restart();
    const int last = combo->count() - 1;
    if (last >= 0) {
        combo->setCurrentIndex(last);
        Q_EMIT combo->activated(last);
    }
    box->viewport()->repaint();
    const double pick = Ms(clock);
    Settle();

    std::printf("%.0f %.0f %.0f %.0f %d %ld %ld %ld\n", open, stalls.longestMs(), popup, pick,
                combo->count(), base, StatusKib("VmHWM"), StatusKib("VmRSS"));
    return 0;
}
