/*
 * Runs the program against a prepared settings file and checks both directions: what start-up
 * makes of the stored positions and flags, and what an exit writes back. A typical test writes the
 * store, calls run_.start(), waits until the window in use is exposed, then inspects the windows
 * or presses an exit and reads the file again. The file is state that all tests share, so init
 * empties it before a row and cleanup ends the run after it. Positions are stored in twips, 15 to
 * a pixel, and compared in pixels.
 */
#include "controls.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "guitest.h"
#include "runningforms.h"
#include "twips.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <optional>

using Store = QMap<QString, QString>;
// The typedef is needed because the comma in QMap<QString, QString> would split the macro's
// argument in two.
Q_DECLARE_METATYPE(Store)

namespace {

// A window's expected place after start-up: the design position, or a frame position.
struct Place
{
    // While this is true, frame has no meaning and verifyPlace does not read it.
    bool design = true;
    QPoint frame;
};

Place Design()
{
    return {};
}

Place Frame(int x, int y)
{
    // Filled by position, so the order of Place's members matters here.
    return {false, QPoint(x, y)};
}

} // namespace

// The macro has to stand at global scope, which is why the unnamed namespace is closed before it
// and opened again after it.
Q_DECLARE_METATYPE(Place)

namespace {

// The exit commands: the window in use's exit button, the main window's exit menu item, and
// the frame's close command of the window in use.
enum class Exit
{
    Button,
    MenuItem,
    FrameClose,
};

} // namespace

// What start-up makes of the stored window preferences, and what every exit command stores.
class TestWindowPreferences : public QObject
{
    Q_OBJECT

public:
    // The watchdog is not used, but the parameter stays: the other GUI test class is constructed
    // with the same pair.
    TestWindowPreferences(GuiTestEnvironment &environment, ModalWatchdog &)
        : environment_(environment)
    {
    }

private:
    // Held by reference, so the environment must outlive the test object.
    GuiTestEnvironment &environment_;
    // One object serves all rows; it is started and stopped again for each run, even twice within
    // one test.
    RunningForms run_;

    frmshitsudo &main() { return run_.main(); }
    frmshitsudo2 &compact() { return run_.compact(); }

    void writeStore(const Store &store)
    {
        QSettings settings;
        // Without this, a key that a row leaves out could still be there from the row before.
        settings.clear();
        for (auto entry = store.cbegin(); entry != store.cend(); ++entry)
            settings.setValue(QStringLiteral("Option/") + entry.key(), entry.value());
        // Brings the file up to date before the program starts and reads it.
        settings.sync();
    }

    // The [Option] section of the store file as the program left it, key by key.
    Store readStoreFile()
    {
        // Reads the text itself instead of going through QSettings, so a test sees the values as
        // they stand in the file, with any quotes or escapes.
        QFile file(storePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        Store store;
        bool inOption = false;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1Char('[')))
                inOption = line == QStringLiteral("[Option]");
            // Splits at the first equals sign, so a value may contain more of them. A section
            // header has none and an empty key gives 0, so neither is stored.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (inOption && equals > 0)
                store.insert(line.left(equals), line.mid(equals + 1));
        }
        return store;
    }

    static bool onTop(const QWidget &window)
    {
        // Looks at the flag the widget carries, not at how the window manager stacks the window.
        return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }

    // The main window's design position is that of its client area below the menu bar; the
    // compact window has none and is not placed before it is first shown.
    void verifyPlace(const QWidget &window, const Place &place)
    {
        // A failing check in here returns from verifyPlace only: the row is marked as failed, but
        // the calling test goes on.
        if (!place.design)
            QCOMPARE(window.pos(), place.frame);
        else if (&window == &main())
            QCOMPARE(run_.mainClientArea(), TwipsPoint(435, 1005));
        else
            QVERIFY2(!window.testAttribute(Qt::WA_Moved), "placed although nothing was read");
    }

    void writeStoreBytes(const QByteArray &bytes)
    {
        // Empties the store through QSettings first; the bytes written below then make up the
        // whole file. They can have forms QSettings would not write itself, such as an unquoted
        // comma.
        writeStore({});
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QString storePath() const
    {
        // On Unix, QSettings keeps its file at organization/application.conf below the
        // configuration directory. This path must name that same file, or the direct reads and
        // writes here would miss what the program uses.
        return environment_.path() + QStringLiteral("/config/Wetra/Wetra.conf");
    }

private Q_SLOTS:
    // Runs before every data row, but not before a data function.
    void init() { writeStore({}); }
    // Runs after a failed row too, so no run is left open for the next one.
    void cleanup() { run_.stop(); }

    void startUp_data()
    {
        QTest::addColumn<Store>("store");
        QTest::addColumn<Place>("mainPlace");
        QTest::addColumn<Place>("compactPlace");
        QTest::addColumn<bool>("compactMode");
        QTest::addColumn<bool>("alwaysOnTop");
        QTest::addColumn<QString>("zenmen");
        QTest::addColumn<QString>("syukusyo");

        // The base for most rows. At 15 twips to a pixel the main window belongs at x = 3000 / 15
        // = 200, y = 1500 / 15 = 100, and the compact one at 400, 300. Frame takes x first,
        // whereas the store lists Top first.
        const Store all = {{"Top", "1500"},   {"Left", "3000"},   {"Top2", "4500"},
                           {"Left2", "6000"}, {"Zenmen", "True"}, {"Syukusyo", "False"}};
        // Works on a copy of the base; insert replaces the value of a key that is already there.
        const auto with = [&all](std::initializer_list<std::pair<QString, QString>> changes) {
            Store store = all;
            for (const auto &[key, value] : changes)
                store.insert(key, value);
            return store;
        };
        const auto without = [&all](std::initializer_list<QString> keys) {
            Store store = all;
            for (const QString &key : keys)
                store.remove(key);
            return store;
        };

        QTest::newRow("no store") << Store() << Design() << Design() << false << false << ""
                                  << "";
        // Top and Top2 together decide whether anything is read. With one of them missing, even
        // the stored flag "True" is ignored and both strings stay empty.
        QTest::newRow("Top without Top2")
            << without({"Top2"}) << Design() << Design() << false << false << ""
            << "";
        QTest::newRow("Top2 without Top")
            << without({"Top"}) << Design() << Design() << false << false << ""
            << "";
        // An empty Top2 counts as missing: Syukusyo is "True" here, yet the program starts in the
        // main window.
        QTest::newRow("empty Top2") << with({{"Top2", ""}, {"Syukusyo", "True"}}) << Design()
                                    << Design() << false << false << ""
                                    << "";
        QTest::newRow("all six keys, main mode on top")
            << all << Frame(200, 100) << Frame(400, 300) << false << true << "True"
            << "False";
        QTest::newRow("all six keys, compact mode on top")
            << with({{"Syukusyo", "True"}}) << Frame(200, 100) << Frame(400, 300) << true << true
            << "True"
            << "True";
        QTest::newRow("compact mode, not on top")
            << with({{"Zenmen", "False"}, {"Syukusyo", "True"}}) << Frame(200, 100)
            << Frame(400, 300) << true << false << "False"
            << "True";
        QTest::newRow("flags missing") << without({"Zenmen", "Syukusyo"}) << Frame(200, 100)
                                       << Frame(400, 300) << false << false << ""
                                       << "";
        // The text is kept as it was stored, but only the exact spelling "True" switches a flag
        // on.
        QTest::newRow("true in lower case")
            << with({{"Zenmen", "true"}, {"Syukusyo", "true"}}) << Frame(200, 100)
            << Frame(400, 300) << false << false << "true"
            << "true";
        // A bad number costs only the window it belongs to: the compact window is still placed and
        // the flags still hold.
        QTest::newRow("top not a number")
            << with({{"Top", "abc"}}) << Design() << Frame(400, 300) << false << true << "True"
            << "False";
        QTest::newRow("compact left not a number")
            << with({{"Left2", "12px"}}) << Frame(200, 100) << Design() << false << true << "True"
            << "False";
        QTest::newRow("left missing")
            << without({"Left"}) << Design() << Frame(400, 300) << false << true << "True"
            << "False";
        // Text such as "inf" and "nan" can convert to a double without an error, so a successful
        // conversion alone does not make a usable position.
        QTest::newRow("not finite") << with({{"Top", "inf"}, {"Top2", "nan"}}) << Design()
                                    << Design() << false << true << "True"
                                    << "False";
        // Rounds to the nearest pixel and ignores blanks around the number: 1507.4 / 15 = 100.49
        // gives 100, and 2996 / 15 = 199.73 gives 200.
        QTest::newRow("fraction of a pixel")
            << with({{"Top", "1507.4"}, {"Left", " 2996 "}}) << Frame(200, 100) << Frame(400, 300)
            << false << true << "True"
            << "False";
        // Left becomes -1500 / 15 = -100 and stays, since enough of the width still shows. Top2
        // becomes -150 / 15 = -10 and is raised to 0, because a top edge above the screen cannot
        // be reached.
        QTest::newRow("left part off screen stays, top edge above the screen comes down")
            << with({{"Left", "-1500"}, {"Top2", "-150"}}) << Frame(-100, 100) << Frame(400, 0)
            << false << true << "True"
            << "False";
        // -1e30 is far outside the range of an int, so it must be limited before it becomes a
        // pixel coordinate. The compact window's y = 4500 / 15 = 300 is within reach and is left
        // alone.
        QTest::newRow("wholly off screen above and left")
            << with({{"Top", "-150000"}, {"Left", "-150000"}, {"Left2", "-1e30"}}) << Frame(0, 0)
            << Frame(0, 300) << false << true << "True"
            << "False";
    }
    void startUp()
    {
        QFETCH(Store, store);
        QFETCH(Place, mainPlace);
        QFETCH(Place, compactPlace);
        QFETCH(bool, compactMode);
        QFETCH(bool, alwaysOnTop);
        QFETCH(QString, zenmen);
        QFETCH(QString, syukusyo);

        writeStore(store);
        run_.start();
        // Both branches need a common type, hence the cast of one of them to QWidget.
        QWidget &inUse = compactMode ? static_cast<QWidget &>(compact()) : main();
        // Waits for the window in use only; the other one stays hidden, so waiting for it would
        // run into the timeout.
        QVERIFY(QTest::qWaitForWindowExposed(&inUse));

        // The strings are compared as stored, apart from their effect: "true" is kept here
        // although it switches nothing on.
        QCOMPARE(run_.forms().module1().zenmen, zenmen);
        QCOMPARE(run_.forms().module1().syukusyo, syukusyo);
        QCOMPARE(main().isVisible(), !compactMode);
        QCOMPARE(compact().isVisible(), compactMode);
        QCOMPARE(onTop(inUse), alwaysOnTop);
        QCOMPARE(Find<QAction>(main(), "mnuzenmen")->isChecked(), alwaysOnTop);
        if (compactMode)
            QCOMPARE(Find<QCheckBox>(compact(), "chkzenmen")->isChecked(), alwaysOnTop);
        verifyPlace(main(), mainPlace);
        // This holds in main mode as well: a stored place is applied to the compact window while
        // it is still hidden.
        verifyPlace(compact(), compactPlace);
        QCOMPARE(Find<QLineEdit>(main(), "txtkankyu")->text(), QString());
        QCOMPARE(Find<QLineEdit>(main(), "txtshittukyu")->text(), QString());
        // Start-up alone must not count as an end of the program.
        QCOMPARE(run_.ended(), 0);
    }

    // A stored frame whose title bar can be reached stays exactly where it was stored; any
    // other comes onto the screen, just far enough to stand on it whole. The exit then saves
    // the place where it stands.
    void reachable_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("stays");

        // The frame's real size, from a run: the rows lie on the edges of what is reachable.
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        const QSize frame = main().frameGeometry().size();
        const int window = main().width();
        // cleanup does not follow a data function, so the run used for measuring is ended here,
        // before the first row starts its own.
        run_.stop();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The width that must show: a third, rounded up, but at least 64. So 300 gives 100, 301
        // gives 101 and 120 gives 64.
        const auto reach = [](int width) { return std::max((width + 2) / 3, 64); };
        // QRect::right() is the last column inside, so the edge itself lies one further.
        const int right = area.right() + 1;
        // Until it is shown, a window's frame is taken to be the size of the window; at the left
        // edge the rows stand where that makes no difference.
        const int leftmost =
            area.left() + std::max(reach(frame.width()) - frame.width(), reach(window) - window);
        // With a frame of 400 and a window of 392, for example, reach is 134 and 131, and the
        // limits are -266 and -261. The larger, -261, is reachable for both widths; one below the
        // smaller, -267, is reachable for neither.
        const int beyondLeft =
            area.left() + std::min(reach(frame.width()) - frame.width(), reach(window) - window) -
            1;

        QTest::newRow("wholly on the screen") << QPoint(300, 200) << true;
        QTest::newRow("frame above the screen") << QPoint(100, -200) << false;
        QTest::newRow("top edge one pixel above") << QPoint(100, area.top() - 1) << false;
        QTest::newRow("top edge on the top row") << QPoint(100, area.top()) << true;
        QTest::newRow("below the screen") << QPoint(100, area.bottom() + 1) << false;
        // The top edge's row alone counts vertically; it does not matter that only 11 rows of the
        // frame show.
        QTest::newRow("top edge low on the screen, rest below it")
            << QPoint(100, area.bottom() - 10) << true;
        QTest::newRow("right of the screen") << QPoint(right + 50, 100) << false;
        // The top edge is low enough to stay, but the 14 columns that show are fewer than the
        // minimum of 64.
        QTest::newRow("a small corner on screen, below and right")
            << QPoint(right - 14, area.bottom() - 10) << false;
        QTest::newRow("just reachable at the right edge")
            << QPoint(right - reach(frame.width()), 100) << true;
        QTest::newRow("a pixel short of reachable at the right edge")
            << QPoint(right - reach(frame.width()) + 1, 100) << false;
        QTest::newRow("just reachable at the left edge") << QPoint(leftmost, 100) << true;
        QTest::newRow("short of reachable at the left edge") << QPoint(beyondLeft, 100) << false;
    }
    void reachable()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, stays);
        // Top2 has to be there, or Top would not be read at all. The flags are left out, so the
        // program starts in the main window.
        writeStore({{"Top", QString::number(Twips(stored.y()))},
                    {"Left", QString::number(Twips(stored.x()))},
                    {"Top2", "4500"},
                    {"Left2", "6000"}});
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = main().frameGeometry();
        if (stays) {
            QCOMPARE(main().pos(), stored);
        } else {
            // A frame that has to move must end up whole on the screen, not merely within reach.
            QVERIFY2(area.contains(frame), "not wholly on the screen");
            // Just far enough: along each axis it stands where it was or touches the edge.
            QVERIFY(frame.left() == stored.x() || frame.left() == area.left() ||
                    frame.right() == area.right());
            QVERIFY(frame.top() == stored.y() || frame.top() == area.top() ||
                    frame.bottom() == area.bottom());
        }
        // Taken before the click, because the click ends the program and saves.
        const QPoint standing = main().pos();
        Find<QPushButton>(main(), "Command2")->click();
        const Store saved = readStoreFile();
        // The standing position is saved, so a stored place that was out of reach is replaced by
        // the corrected one.
        QCOMPARE(saved.value("Top"), QString::number(Twips(standing.y())));
        QCOMPARE(saved.value("Left"), QString::number(Twips(standing.x())));
    }

    // A store written under a number format with a decimal comma: the positions are read in
    // the user's format as well as in the plain one, and never cost the rest of the store.
    void decimalComma_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Place>("mainPlace");

        // These lines are valid under any number format, so whatever goes wrong with Top and Left
        // must leave the compact window's place and the flags intact.
        const QByteArray rest = "Top2=4500\nLeft2=6000\nZenmen=True\nSyukusyo=False\n";
        // x = 4500.4 / 15 = 300.03 and y = 3000.5 / 15 = 200.03, which round to 300 and 200.
        QTest::newRow("quoted, as the settings library writes it, German format")
            << QLocale(QLocale::German, QLocale::Germany)
            << "[Option]\nTop=\"3000,5\"\nLeft=\"4500,4\"\n" + rest << Frame(300, 200);
        // Without quotes, QSettings takes the comma as a list separator and returns "3000" and "5"
        // as two strings, which have to be put together again before the number can be read.
        QTest::newRow("unquoted, French format")
            << QLocale(QLocale::French, QLocale::France)
            << "[Option]\nTop=3000,5\nLeft=4500,4\n" + rest << Frame(300, 200);
        // The decimal sign is a point in this format, so "3000,5" is no number and only the main
        // window loses its place.
        QTest::newRow("a format without a decimal comma keeps the design position")
            << QLocale::c() << "[Option]\nTop=3000,5\nLeft=4500,4\n" + rest << Design();
    }
    void decimalComma()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, bytes);
        QFETCH(Place, mainPlace);
        writeStoreBytes(bytes);
        // A default-constructed QLocale is a copy of the current default, kept for putting it
        // back.
        const QLocale before;
        QLocale::setDefault(locale);
        run_.start();
        // Restored before the first check of this function, since a failing check returns at once
        // and would leave the locale set for later rows. The positions therefore have to be read
        // within start().
        QLocale::setDefault(before);
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        verifyPlace(main(), mainPlace);
        // From the plain numbers in the rest of the file: 6000 / 15 = 400 and 4500 / 15 = 300.
        QCOMPARE(compact().pos(), QPoint(400, 300));
        QCOMPARE(run_.forms().module1().zenmen, QStringLiteral("True"));
        QVERIFY(Find<QAction>(main(), "mnuzenmen")->isChecked());
    }

    // The compact window's first place is where the main window stands at the first switch;
    // a stored place is kept.
    void firstSwitch_data()
    {
        QTest::addColumn<Store>("store");
        QTest::addColumn<QPoint>("compactAt");
        QTest::newRow("nothing stored") << Store() << QPoint(200, 150);
        QTest::newRow("the compact window's place stored")
            << Store{{"Top", "1500"}, {"Left", "3000"}, {"Top2", "4500"}, {"Left2", "6000"}}
            << QPoint(400, 300);
    }
    void firstSwitch()
    {
        QFETCH(Store, store);
        QFETCH(QPoint, compactAt);
        writeStore(store);
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        // Differs from the design position and from the stored 200, 100, so the test can tell the
        // main window's present place from the one it started with.
        main().move(200, 150);
        Find<QAction>(main(), "mnulittle")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&compact()));
        QCOMPARE(compact().pos(), compactAt);
        Find<QPushButton>(compact(), "cmdend")->click();
        // The exit saves the place the switch gave: 150 * 15 = 2250 and 200 * 15 = 3000 if nothing
        // was stored, else the stored 4500 and 6000 again.
        QCOMPARE(readStoreFile().value("Top2"), QString::number(Twips(compactAt.y())));
        QCOMPARE(readStoreFile().value("Left2"), QString::number(Twips(compactAt.x())));
    }

    void exitStoresEveryKey_data()
    {
        QTest::addColumn<Exit>("command");
        QTest::addColumn<bool>("fromCompact");
        QTest::addColumn<bool>("alwaysOnTop");
        QTest::addColumn<QString>("zenmen");
        QTest::addColumn<QString>("syukusyo");
        // A flag that was never touched is an empty string, not "False", and its key is written
        // all the same.
        QTest::newRow("main exit button, never on top") << Exit::Button << false << false << ""
                                                        << "False";
        QTest::newRow("main exit menu item, on top") << Exit::MenuItem << false << true << "True"
                                                     << "False";
        QTest::newRow("main frame close") << Exit::FrameClose << false << false << ""
                                          << "False";
        // The flag is set in the main window and has to survive the switch to the compact one.
        QTest::newRow("compact exit button, on top") << Exit::Button << true << true << "True"
                                                     << "True";
        QTest::newRow("compact frame close") << Exit::FrameClose << true << false << "False"
                                             << "True";
    }
    void exitStoresEveryKey()
    {
        QFETCH(Exit, command);
        QFETCH(bool, fromCompact);
        QFETCH(bool, alwaysOnTop);
        QFETCH(QString, zenmen);
        QFETCH(QString, syukusyo);

        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        if (alwaysOnTop)
            Find<QAction>(main(), "mnuzenmen")->trigger();
        // 67 * 15 = 1005 and 200 * 15 = 3000 are the Top and Left expected below.
        main().move(200, 67);
        if (fromCompact) {
            Find<QAction>(main(), "mnulittle")->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(&compact()));
            if (!alwaysOnTop) {
                // On and off again: the flag is then "False" rather than never set.
                Find<QCheckBox>(compact(), "chkzenmen")->click();
                Find<QCheckBox>(compact(), "chkzenmen")->click();
            }
            // The switch has just put this window where the main one stands. Moving it away makes
            // its saved place, 4500 and 6000, distinct from the main window's.
            compact().move(400, 300);
        }

        QWidget &inUse = fromCompact ? static_cast<QWidget &>(compact()) : main();
        switch (command) {
        case Exit::Button:
            (fromCompact ? Find<QPushButton>(compact(), "cmdend")
                         : Find<QPushButton>(main(), "Command2"))
                ->click();
            break;
        case Exit::MenuItem:
            Find<QAction>(main(), "mnusyuuryo")->trigger();
            break;
        case Exit::FrameClose:
            // Sends the window a close event, as the frame's close button does.
            inUse.close();
            break;
        }
        // Every way out must end the program exactly once, also when both windows have been in
        // use.
        QCOMPARE(run_.ended(), 1);

        const Store expected = {
            {"Top", "1005"},
            {"Left", "3000"},
            // A compact window never shown is saved where its first switch would put it.
            {"Top2", fromCompact ? "4500" : "1005"},
            {"Left2", fromCompact ? "6000" : "3000"},
            {"Zenmen", zenmen},
            {"Syukusyo", syukusyo},
        };
        // Compares the whole map, so a missing key fails and so does an extra one.
        QCOMPARE(readStoreFile(), expected);
    }

    // What one run stores, the next run restores.
    void positionsSurviveARestart()
    {
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        main().move(123, 45);
        Find<QAction>(main(), "mnulittle")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&compact()));
        compact().move(321, 54);
        // Leaving from the compact window stores Syukusyo as "True", which is why the second run
        // opens there.
        Find<QPushButton>(compact(), "cmdend")->click();
        run_.stop();

        // Nothing is written to the store in between, so this run sees just what the first one
        // saved.
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&compact()));
        QVERIFY(!main().isVisible());
        QCOMPARE(compact().pos(), QPoint(321, 54));
        Find<QPushButton>(compact(), "cmdreturn")->click();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        // The main window was hidden at the exit, yet its place was saved as well. Whole pixels
        // survive the trip through twips exactly: 123 * 15 = 1845, and 1845 / 15 = 123.
        QCOMPARE(main().pos(), QPoint(123, 45));
    }
};

WETRA_GUITEST_MAIN(TestWindowPreferences)
#include "tst_windowpreferences.moc"
