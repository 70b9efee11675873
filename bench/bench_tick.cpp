#include "appforms.h"
#include "formbuilder.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "stacking.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

// The cost of one tick of the recalculation cycle, with both windows on screen and both pairs
// of inputs filled, and how many paint events the tick causes: an unchanged result must cause
// none. Runs in-process; QT_QPA_PLATFORM=offscreen unless the caller chose a platform.

namespace {

// Counts paint events while armed: of every widget, and of the two result labels.
class PaintCounter : public QObject
{
public:
    PaintCounter(const QObject *mainResult, const QObject *compactResult)
        : mainResult_(mainResult), compactResult_(compactResult)
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    bool armed = false;
    long long widgets = 0;
    long long results = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (armed && event->type() == QEvent::Paint) {
            ++widgets;
            if (watched == mainResult_ || watched == compactResult_)
                ++results;
        }
        return false;
    }

private:
    const QObject *mainResult_;
    const QObject *compactResult_;
};

// Both windows shown and filled, the results computed once and painted. The benchmark drives
// the ticks itself, so the window's own timer is stopped.
class FilledWindows
{
public:
    FilledWindows()
        : main_(forms_.mainWindow()), compact_(forms_.compactWindow()),
          counter_(FormControl<QLabel>(main_, "lblshitsudo"),
                   FormControl<QLabel>(compact_, "lblshitsudo"))
    {
        main_.Form_Load();
        main_.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        ShowModeless(compact_);
        FormControl<QLineEdit>(main_, "txtkankyu")->setText(QStringLiteral("25"));
        FormControl<QLineEdit>(main_, "txtshittukyu")->setText(QStringLiteral("20"));
        FormControl<QLineEdit>(compact_, "txtkankyu")->setText(QStringLiteral("30"));
        FormControl<QLineEdit>(compact_, "txtshittukyu")->setText(QStringLiteral("25"));
        main_.Timer1_Timer();
        Settle();
    }

    frmshitsudo &main() { return main_; }
    PaintCounter &counter() { return counter_; }
    // As the constants dialog's OK does it.
    void confirmConstants(const QString &pressure, const QString &constant)
    {
        forms_.confirmConstants(pressure, constant);
        main_.Timer1_Timer();
        Settle();
    }

    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    void report(benchmark::State &state) const
    {
        const auto ticks = static_cast<double>(state.iterations());
        state.counters["result_paints_per_tick"] = static_cast<double>(counter_.results) / ticks;
        state.counters["widget_paints_per_tick"] = static_cast<double>(counter_.widgets) / ticks;
    }

private:
    AppForms forms_{[] {}};
    frmshitsudo &main_;
    frmshitsudo2 &compact_;
    PaintCounter counter_;
};

// The tick handler alone, nothing changing. Events that it posts are delivered after the loop;
// their paints are counted too.
void BM_TickUnchanged(benchmark::State &state)
{
    FilledWindows windows;
    windows.counter().armed = true;
    for (auto _ : state)
        windows.main().Timer1_Timer();
    FilledWindows::Settle();
    windows.counter().armed = false;
    windows.report(state);
}
BENCHMARK(BM_TickUnchanged);

// A tick as the event loop runs it: the handler, then whatever it posted, repaints included.
void BM_TickUnchangedWithEventLoop(benchmark::State &state)
{
    FilledWindows windows;
    windows.counter().armed = true;
    for (auto _ : state) {
        windows.main().Timer1_Timer();
        QCoreApplication::processEvents();
    }
    windows.counter().armed = false;
    windows.report(state);
}
BENCHMARK(BM_TickUnchangedWithEventLoop);

// The handler alone with a confirmed pressure of the given length ("1007" and blanks), the
// longest the constants dialog takes among them: a long text should cost a tick no more than a
// short one.
void BM_TickUnchangedPressureOfLength(benchmark::State &state)
{
    FilledWindows windows;
    const auto length = static_cast<qsizetype>(state.range(0));
    windows.confirmConstants(QStringLiteral("1007").leftJustified(length, u' '),
                             QStringLiteral("0.000662"));
    for (auto _ : state)
        windows.main().Timer1_Timer();
    FilledWindows::Settle();
}
BENCHMARK(BM_TickUnchangedPressureOfLength)->Arg(4)->Arg(50000);

// The dry bulb changes between ticks, as when the user types: the main result changes on every
// tick and is repainted once. The time is the handler's and that of the events it posted, the
// label's repaint among them; handler_ns is the handler's share. The typing and its own
// repaint are not timed. Warm: tick after tick. Cold: each tick after the 100 ms the window's
// timer leaves between two, in which the machine's other work takes the caches.
void TickOneInputChanging(benchmark::State &state, std::chrono::milliseconds rest)
{
    FilledWindows windows;
    const QString readings[] = {QStringLiteral("26"), QStringLiteral("25")};
    std::size_t i = 0;
    qint64 handlerNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        FormControl<QLineEdit>(windows.main(), "txtkankyu")->setText(readings[i++ % 2]);
        FilledWindows::Settle();
        std::this_thread::sleep_for(rest);
        windows.counter().armed = true;
        clock.start();
        windows.main().Timer1_Timer();
        const qint64 handler = clock.nsecsElapsed();
        QCoreApplication::processEvents();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        windows.counter().armed = false;
        handlerNs += handler;
    }
    windows.report(state);
    state.counters["handler_ns"] =
        static_cast<double>(handlerNs) / static_cast<double>(state.iterations());
}

void BM_TickOneInputChanging(benchmark::State &state)
{
    TickOneInputChanging(state, std::chrono::milliseconds(0));
}
BENCHMARK(BM_TickOneInputChanging)->UseManualTime();

void BM_TickOneInputChangingCold(benchmark::State &state)
{
    TickOneInputChanging(state, std::chrono::milliseconds(100));
}
BENCHMARK(BM_TickOneInputChangingCold)->UseManualTime()->Iterations(40);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings file and the window preferences go to a directory of their own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QDir::setCurrent(home.path());

    // The offscreen platform warns about every raise(); the figures are what this prints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Wetra"));
    QCoreApplication::setApplicationName(QStringLiteral("Wetra"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
