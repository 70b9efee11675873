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
Q_DECLARE_METATYPE(Store)

namespace {

// A window's expected place after start-up: the design position, or a frame position.
struct Place
{
    bool design = true;
    QPoint frame;
};

Place Design()
{
    return {};
}

Place Frame(int x, int y)
{
    return {false, QPoint(x, y)};
}

} // namespace

Q_DECLARE_METATYPE(Place)

// What start-up makes of the stored window preferences, and what every exit command stores.
class TestWindowPreferences : public QObject
{
    Q_OBJECT

public:
    TestWindowPreferences(GuiTestEnvironment &environment, ModalWatchdog &)
        : environment_(environment)
    {
    }

private:
    GuiTestEnvironment &environment_;
    RunningForms run_;

    frmshitsudo &main() { return run_.main(); }
    frmshitsudo2 &compact() { return run_.compact(); }

    void writeStore(const Store &store)
    {
        QSettings settings;
        settings.clear();
        for (auto entry = store.cbegin(); entry != store.cend(); ++entry)
            settings.setValue(QStringLiteral("Option/") + entry.key(), entry.value());
        settings.sync();
    }

    // The [Option] section of the store file as the program left it, key by key.
    Store readStoreFile()
    {
        QFile file(environment_.path() + QStringLiteral("/config/Wetra/Wetra.conf"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        Store store;
        bool inOption = false;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1Char('[')))
                inOption = line == QStringLiteral("[Option]");
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (inOption && equals > 0)
                store.insert(line.left(equals), line.mid(equals + 1));
        }
        return store;
    }

    static bool onTop(const QWidget &window)
    {
        return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }

    // A window without a design position of its own is left where the system puts it.
    static void verifyPlace(const QWidget &window, const Place &place, std::optional<QPoint> design)
    {
        if (!place.design)
            QCOMPARE(window.pos(), place.frame);
        else if (design)
            QCOMPARE(window.geometry().topLeft(), *design);
        else
            QVERIFY2(!window.testAttribute(Qt::WA_Moved), "placed although nothing was read");
    }

private Q_SLOTS:
    void init() { writeStore({}); }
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

        const Store all = {{"Top", "1500"},   {"Left", "3000"},   {"Top2", "4500"},
                           {"Left2", "6000"}, {"Zenmen", "True"}, {"Syukusyo", "False"}};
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
        QTest::newRow("Top without Top2")
            << without({"Top2"}) << Design() << Design() << false << false << ""
            << "";
        QTest::newRow("Top2 without Top")
            << without({"Top"}) << Design() << Design() << false << false << ""
            << "";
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
        QTest::newRow("true in lower case")
            << with({{"Zenmen", "true"}, {"Syukusyo", "true"}}) << Frame(200, 100)
            << Frame(400, 300) << false << false << "true"
            << "true";
        QTest::newRow("top not a number")
            << with({{"Top", "abc"}}) << Design() << Frame(400, 300) << false << true << "True"
            << "False";
        QTest::newRow("compact left not a number")
            << with({{"Left2", "12px"}}) << Frame(200, 100) << Design() << false << true << "True"
            << "False";
        QTest::newRow("left missing")
            << without({"Left"}) << Design() << Frame(400, 300) << false << true << "True"
            << "False";
        QTest::newRow("not finite") << with({{"Top", "inf"}, {"Top2", "nan"}}) << Design()
                                    << Design() << false << true << "True"
                                    << "False";
        QTest::newRow("fraction of a pixel")
            << with({{"Top", "1507.4"}, {"Left", " 2996 "}}) << Frame(200, 100) << Frame(400, 300)
            << false << true << "True"
            << "False";
        QTest::newRow("partly off screen stays")
            << with({{"Left", "-1500"}, {"Top2", "-150"}}) << Frame(-100, 100) << Frame(400, -10)
            << false << true << "True"
            << "False";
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
        QWidget &inUse = compactMode ? static_cast<QWidget &>(compact()) : main();
        QVERIFY(QTest::qWaitForWindowExposed(&inUse));

        QCOMPARE(run_.forms().module1().zenmen, zenmen);
        QCOMPARE(run_.forms().module1().syukusyo, syukusyo);
        QCOMPARE(main().isVisible(), !compactMode);
        QCOMPARE(compact().isVisible(), compactMode);
        QCOMPARE(onTop(inUse), alwaysOnTop);
        QCOMPARE(Find<QAction>(main(), "mnuzenmen")->isChecked(), alwaysOnTop);
        if (compactMode)
            QCOMPARE(Find<QCheckBox>(compact(), "chkzenmen")->isChecked(), alwaysOnTop);
        verifyPlace(main(), mainPlace, TwipsPoint(435, 1005));
        verifyPlace(compact(), compactPlace, std::nullopt);
        QCOMPARE(Find<QLineEdit>(main(), "txtkankyu")->text(), QString());
        QCOMPARE(Find<QLineEdit>(main(), "txtshittukyu")->text(), QString());
        QCOMPARE(run_.ended(), 0);
    }

    // A store saved far to the right and below a smaller screen: the window comes back inside.
    void offScreenBelowAndRightComesBack()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        writeStore({{"Top", QString::number(Twips(screen.bottom() + 5000))},
                    {"Left", QString::number(Twips(screen.right() + 5000))},
                    {"Top2", "4500"},
                    {"Left2", "6000"},
                    {"Syukusyo", "False"}});
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        // The frame's size is not known before the first showing, so only its corner is sure to
        // be on the screen; it stands at the screen's nearest corner.
        QVERIFY(screen.contains(main().pos()));
        QVERIFY(main().pos().x() > screen.center().x());
        QVERIFY(main().pos().y() > screen.center().y());
    }

    void exitStoresEveryKey_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("fromCompact");
        QTest::addColumn<bool>("alwaysOnTop");
        QTest::addColumn<QString>("zenmen");
        QTest::addColumn<QString>("syukusyo");
        // Commands: 0 the exit button, 1 the exit menu item, 2 the window's frame close.
        QTest::newRow("main exit button, never on top") << 0 << false << false << ""
                                                        << "False";
        QTest::newRow("main exit menu item, on top") << 1 << false << true << "True"
                                                     << "False";
        QTest::newRow("main frame close") << 2 << false << false << ""
                                          << "False";
        QTest::newRow("compact exit button, on top") << 0 << true << true << "True"
                                                     << "True";
        QTest::newRow("compact frame close") << 2 << true << false << "False"
                                             << "True";
    }
    void exitStoresEveryKey()
    {
        QFETCH(int, command);
        QFETCH(bool, fromCompact);
        QFETCH(bool, alwaysOnTop);
        QFETCH(QString, zenmen);
        QFETCH(QString, syukusyo);

        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        if (alwaysOnTop)
            Find<QAction>(main(), "mnuzenmen")->trigger();
        main().move(200, 67);
        if (fromCompact) {
            Find<QAction>(main(), "mnulittle")->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(&compact()));
            if (!alwaysOnTop) {
                // On and off again: the flag is then "False" rather than never set.
                Find<QCheckBox>(compact(), "chkzenmen")->click();
                Find<QCheckBox>(compact(), "chkzenmen")->click();
            }
            compact().move(400, 300);
        }

        QWidget &inUse = fromCompact ? static_cast<QWidget &>(compact()) : main();
        switch (command) {
        case 0:
            (fromCompact ? Find<QPushButton>(compact(), "cmdend")
                         : Find<QPushButton>(main(), "Command2"))
                ->click();
            break;
        case 1:
            Find<QAction>(main(), "mnusyuuryo")->trigger();
            break;
        case 2:
            inUse.close();
            break;
        }
        QCOMPARE(run_.ended(), 1);

        const Store expected = {
            {"Top", "1005"},
            {"Left", "3000"},
            {"Top2", fromCompact ? "4500" : "0"},
            {"Left2", fromCompact ? "6000" : "0"},
            {"Zenmen", zenmen},
            {"Syukusyo", syukusyo},
        };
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
        Find<QPushButton>(compact(), "cmdend")->click();
        run_.stop();

        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&compact()));
        QVERIFY(!main().isVisible());
        QCOMPARE(compact().pos(), QPoint(321, 54));
        Find<QPushButton>(compact(), "cmdreturn")->click();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QCOMPARE(main().pos(), QPoint(123, 45));
    }
};

WETRA_GUITEST_MAIN(TestWindowPreferences)
#include "tst_windowpreferences.moc"
