/*
 * Checks the compact window together with the main window: switching between them, what each keeps
 * for itself and what they share. Inputs and results belong to one window, while the constant and
 * the always-on-top mode carry over to the other. Most cases go through toCompact and toMain,
 * which use the real menu item and button and wait until the target window is on screen and
 * active, and then call nextTick, which computes both windows whether or not they are visible. The
 * screen reader case also replaces the announcer's clock with one it sets itself, and has to put
 * the real one back.
 */
#include "controls.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmver.h"
#include "guitest.h"
#include "resultannouncer.h"
#include "runningforms.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace {

// The time that FakeClock reports. It is at namespace scope because the clock is handed over as a
// plain function, which cannot carry state of its own.
qint64 FakeNow = 0;

qint64 FakeClock()
{
    return FakeNow;
}

} // namespace

// The compact window and the switches between it and the main window.
class TestCompactWindow : public QObject
{
    Q_OBJECT

public:
    TestCompactWindow(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    // One object serves all cases; init starts its forms and cleanup stops them, for every data
    // row as well.
    RunningForms run_;

    frmshitsudo &main() { return run_.main(); }
    // The reference can be used while the window is hidden; several cases fill in its inputs
    // before it is ever shown.
    frmshitsudo2 &compact() { return run_.compact(); }
    void nextTick() { QVERIFY(run_.nextTick()); }

    // Starts from the main window's menu action. Activating the compact window afterwards lets
    // focusWidget() and the key presses of the cases refer to it.
    void toCompact()
    {
        Find<QAction>(main(), "mnulittle")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&compact()));
        QApplication::setActiveWindow(&compact());
    }

    // Clicks the compact window's own button, so that window has to be on screen, normally after
    // toCompact.
    void toMain()
    {
        QTest::mouseClick(Find<QPushButton>(compact(), "cmdreturn"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QApplication::setActiveWindow(&main());
    }

    // Collects what the window's announcer presents to a screen reader while context lives.
    static void Listen(QWidget &window, QObject &context, QStringList &heard)
    {
        // The lambda holds heard by reference, so the list has to outlive context, whose
        // destruction cuts the connection.
        connect(window.findChild<ResultAnnouncer *>(), &ResultAnnouncer::presented, &context,
                [&heard](const QString &message) { heard.append(message); });
    }

    // Wakes the window's announcer as its settle timer would.
    static bool Wake(QWidget &window)
    {
        // Calling timeout by name fires the timer's signal at once, so no real time has to pass.
        // The result is false when the announcer or its timer is not found, which lets the caller
        // tell silence from a wake-up that never happened.
        auto *announcer = window.findChild<ResultAnnouncer *>();
        auto *settle =
            announcer ? announcer->findChild<QTimer *>(QStringLiteral("settle")) : nullptr;
        return settle && QMetaObject::invokeMethod(settle, "timeout");
    }

    static bool onTop(const QWidget &window)
    {
        return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }

private Q_SLOTS:
    void init()
    {
        RunningForms::forget();
        // The forms must be running before main() is used, and each case begins with the main
        // window exposed and active.
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QApplication::setActiveWindow(&main());
    }
    // A case that confirms settings saves them; the next one starts from the defaults again.
    void cleanup()
    {
        run_.stop();
        QFile::remove(QStringLiteral("wetra.dat"));
    }

    void switchingShowsOneWindowAtATime()
    {
        toCompact();
        QVERIFY(!main().isVisible());
        QVERIFY(compact().isVisible());
        // Switching also puts the focus into the dry-bulb input, which tabOrder relies on as its
        // starting point.
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(compact(), "txtkankyu"));
        toMain();
        QVERIFY(main().isVisible());
        QVERIFY(!compact().isVisible());
        QCOMPARE(run_.ended(), 0);
    }

    // The two windows get different values, 25 and 20 against 30 and 25, so a value that leaked
    // across would be noticed. The first tick in the compact window must give no result although
    // the main window has both of its inputs filled.
    void inputsStayInTheirWindow()
    {
        QTest::keyClicks(Find<QLineEdit>(main(), "txtkankyu"), "25");
        QTest::keyClicks(Find<QLineEdit>(main(), "txtshittukyu"), "20");
        toCompact();
        QCOMPARE(Find<QLineEdit>(compact(), "txtkankyu")->text(), QString());
        QCOMPARE(Find<QLineEdit>(compact(), "txtshittukyu")->text(), QString());
        nextTick();
        QCOMPARE(Find<QLabel>(compact(), "lblshitsudo")->text(), QString());
        QTest::keyClicks(Find<QLineEdit>(compact(), "txtkankyu"), "30");
        QTest::keyClicks(Find<QLineEdit>(compact(), "txtshittukyu"), "25");
        nextTick();
        QCOMPARE(Find<QLabel>(compact(), "lblshitsudo")->text(), QStringLiteral("66.8"));
        toMain();
        QCOMPARE(Find<QLineEdit>(main(), "txtkankyu")->text(), QStringLiteral("25"));
        QCOMPARE(Find<QLineEdit>(main(), "txtshittukyu")->text(), QStringLiteral("20"));
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        QCOMPARE(Find<QLineEdit>(compact(), "txtkankyu")->text(), QStringLiteral("30"));
    }

    // The hidden window's result follows the main window's constant, whichever window is hidden.
    void hiddenResultFollowsTheConstant_data()
    {
        QTest::addColumn<bool>("compactHidden");
        QTest::newRow("compact window hidden") << true;
        QTest::newRow("main window hidden") << false;
    }
    void hiddenResultFollowsTheConstant()
    {
        QFETCH(bool, compactHidden);
        // Both windows get the same inputs, so one expected value fits both: 63.3 before the
        // constant changes and 61.1 after it.
        Find<QLineEdit>(compact(), "txtkankyu")->setText("25");
        Find<QLineEdit>(compact(), "txtshittukyu")->setText("20");
        Find<QLineEdit>(main(), "txtkankyu")->setText("25");
        Find<QLineEdit>(main(), "txtshittukyu")->setText("20");
        // The main window is the one shown after init, so a switch is needed only when it is the
        // one to be hidden.
        if (!compactHidden)
            toCompact();
        nextTick();
        QCOMPARE(Find<QLabel>(compact(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        run_.forms().confirmConstants(QStringLiteral("1007"), QStringLiteral("0.0008"));
        nextTick();
        // The tick comes before the switch and none is requested after it, so the window that was
        // hidden has to hold 61.1 already when it appears.
        if (compactHidden)
            toCompact();
        else
            toMain();
        QCOMPARE(Find<QLabel>(compact(), "lblshitsudo")->text(), QStringLiteral("61.1"));
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("61.1"));
    }

    void onlyTheWindowInUseSpeaks_data()
    {
        QTest::addColumn<bool>("compactInUse");
        QTest::newRow("main window in use") << false;
        QTest::newRow("compact window in use") << true;
    }
    // Every tick computes both windows, so one tick changes the result of the window not in
    // use too; only the window in use tells the screen reader. Both results stand for their
    // half second on a clock the test sets, and both announcers are woken.
    void onlyTheWindowInUseSpeaks()
    {
        QFETCH(bool, compactInUse);
        if (compactInUse)
            toCompact();
        Find<QLineEdit>(main(), "txtkankyu")->setText("25");
        Find<QLineEdit>(main(), "txtshittukyu")->setText("20");
        Find<QLineEdit>(compact(), "txtkankyu")->setText("30");
        Find<QLineEdit>(compact(), "txtshittukyu")->setText("25");
        // The lists are declared before context and so are destroyed after it; the connections end
        // before the lists they write to.
        QStringList mainHeard, compactHeard;
        QObject context;
        Listen(main(), context, mainHeard);
        Listen(compact(), context, compactHeard);
        // The tick runs at time 0 and the announcers are woken at exactly SettleMilliseconds, so
        // both results have stood for the full settle time and no more.
        FakeNow = 0;
        ResultAnnouncer::setClockForTests(&FakeClock);
        nextTick();
        FakeNow = ResultAnnouncer::SettleMilliseconds;
        const bool woken = Wake(main()) && Wake(compact());
        // The real clock is restored before any check, because a failing QVERIFY returns at once
        // and would leave the fake one in place for later cases.
        ResultAnnouncer::setClockForTests(nullptr);
        QVERIFY(woken);
        const QStringList none;
        QCOMPARE(mainHeard, compactInUse ? none : QStringList{"相対湿度 63.3 パーセント"});
        // The window not in use must present nothing at all, although its result changed in the
        // same tick and its announcer was woken too.
        QCOMPARE(compactHeard, compactInUse ? QStringList{"相対湿度 66.8 パーセント"} : none);
    }

    void onTopFollowsTheModeAtEverySwitch_data()
    {
        QTest::addColumn<bool>("onInMain");
        QTest::addColumn<bool>("clickInCompact");
        QTest::newRow("on in main, kept") << true << false;
        QTest::newRow("on in main, off in compact") << true << true;
        QTest::newRow("off in main, on in compact") << false << true;
        QTest::newRow("off throughout") << false << false;
    }
    void onTopFollowsTheModeAtEverySwitch()
    {
        QFETCH(bool, onInMain);
        QFETCH(bool, clickInCompact);
        if (onInMain)
            Find<QAction>(main(), "mnuzenmen")->trigger();
        // Taken after the toggle in the main window, so the later comparison covers only the
        // switch to the compact window and back.
        const QRect mainGeometry = main().geometry();

        toCompact();
        QCOMPARE(Find<QCheckBox>(compact(), "chkzenmen")->isChecked(), onInMain);
        QCOMPARE(onTop(compact()), onInMain);
        // A click flips the mode, so the two flags combine as exclusive or: on in main and clicked
        // gives off, off in main and clicked gives on.
        const bool onInCompact = onInMain != clickInCompact;
        if (clickInCompact)
            QTest::mouseClick(Find<QCheckBox>(compact(), "chkzenmen"), Qt::LeftButton);
        QCOMPARE(onTop(compact()), onInCompact);
        // "True" is expected when the mode is now on, "False" when it was on and has been switched
        // off. The last choice covers the row in which neither window has toggled it.
        QCOMPARE(run_.forms().module1().zenmen, QString(onInCompact ? "True"
                                                        : onInMain  ? "False"
                                                                    : ""));
        // Changing window flags can hide a window in Qt, so the click on the box must leave the
        // compact window showing.
        QVERIFY(compact().isVisible());

        toMain();
        QCOMPARE(Find<QAction>(main(), "mnuzenmen")->isChecked(), onInCompact);
        QCOMPARE(onTop(main()), onInCompact);
        QCOMPARE(main().geometry(), mainGeometry);

        // Back again: the compact window takes over what the main window holds now.
        Find<QAction>(main(), "mnuzenmen")->trigger();
        toCompact();
        QCOMPARE(Find<QCheckBox>(compact(), "chkzenmen")->isChecked(), !onInCompact);
        QCOMPARE(onTop(compact()), !onInCompact);
    }

    // The main window's inputs and its 63.3 have to survive both the Reset and the tick after it,
    // while the compact result must stay empty over that tick.
    void resetEmptiesOnlyTheCompactWindow()
    {
        Find<QLineEdit>(main(), "txtkankyu")->setText("25");
        Find<QLineEdit>(main(), "txtshittukyu")->setText("20");
        toCompact();
        QTest::keyClicks(Find<QLineEdit>(compact(), "txtkankyu"), "30");
        QTest::keyClicks(Find<QLineEdit>(compact(), "txtshittukyu"), "25");
        nextTick();
        QTest::mouseClick(Find<QPushButton>(compact(), "cmdreset"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>(compact(), "txtkankyu")->text(), QString());
        QCOMPARE(Find<QLineEdit>(compact(), "txtshittukyu")->text(), QString());
        QCOMPARE(Find<QLabel>(compact(), "lblshitsudo")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(compact(), "txtkankyu"));
        nextTick();
        QCOMPARE(Find<QLabel>(compact(), "lblshitsudo")->text(), QString());
        QCOMPARE(Find<QLineEdit>(main(), "txtkankyu")->text(), QStringLiteral("25"));
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
    }

    void escapeDoesNotExit_data()
    {
        QTest::addColumn<QByteArray>("control"); // the object name of the focused control
        QTest::newRow("in the dry-bulb input") << QByteArray("txtkankyu");
        QTest::newRow("on the exit button") << QByteArray("cmdend");
        QTest::newRow("on the check box") << QByteArray("chkzenmen");
    }
    // The opposite of the main window, where Escape in an input ends the program. Here the key
    // must neither end it nor switch back, including while the exit button has the focus.
    void escapeDoesNotExit()
    {
        QFETCH(QByteArray, control);
        toCompact();
        QWidget *target = Find<QWidget>(compact(), control.constData());
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(run_.ended(), 0);
        QVERIFY(compact().isVisible());
        QVERIFY(!main().isVisible());
    }

    void exitCommandsRecordTheCompactMode_data()
    {
        QTest::addColumn<bool>("frameClose");
        QTest::newRow("exit button") << false;
        QTest::newRow("frame close") << true;
    }
    // Both ways out must end the program once and record "True" for syukusyo, where leaving from
    // the main window records "False".
    void exitCommandsRecordTheCompactMode()
    {
        QFETCH(bool, frameClose);
        toCompact();
        if (frameClose)
            compact().close();
        else
            QTest::mouseClick(Find<QPushButton>(compact(), "cmdend"), Qt::LeftButton);
        QCOMPARE(run_.ended(), 1);
        QCOMPARE(run_.forms().module1().syukusyo, QStringLiteral("True"));
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ended");
        QTest::addColumn<bool>("mainShown");
        QTest::newRow("reset") << "cmdreset" << 0 << false;
        QTest::newRow("exit") << "cmdend" << 1 << false;
        QTest::newRow("return") << "cmdreturn" << 0 << true;
    }
    // Each button leaves its own trace: Reset empties the typed 25, Exit raises the ended count
    // and Return brings back the main window. Checking all three in every row shows that only the
    // focused button was pressed.
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, ended);
        QFETCH(bool, mainShown);
        toCompact();
        auto *dry = Find<QLineEdit>(compact(), "txtkankyu");
        QTest::keyClicks(dry, "25");
        auto *target = Find<QPushButton>(compact(), qPrintable(button));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(run_.ended(), ended);
        QCOMPARE(main().isVisible(), mainShown);
        QCOMPARE(dry->text().isEmpty(), button == u"cmdreset");
    }

    void enterInAnInputPressesNothing()
    {
        toCompact();
        auto *dry = Find<QLineEdit>(compact(), "txtkankyu");
        QTest::keyClicks(dry, "25");
        QTest::keyClick(dry, Qt::Key_Return);
        // The keypad's Enter has its own key code in Qt. Neither key may reset, exit or switch
        // windows.
        QTest::keyClick(dry, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(run_.ended(), 0);
        QCOMPARE(dry->text(), QStringLiteral("25"));
        QVERIFY(compact().isVisible());
        QVERIFY(!main().isVisible());
    }

    // The always-on-top box is pale cyan all over, the indicator drawn whole inside it. Run
    // again at 120 dpi (a scale factor of 1.25) by its own test entry.
    void checkBoxIsPaleCyanWithTheIndicatorWhole()
    {
        toCompact();
        auto *box = Find<QCheckBox>(compact(), "chkzenmen");
        const QImage image = box->grab().toImage();
        const QColor paleCyan(192, 255, 255);
        // The sample points are taken from the image's own size, because at a scale factor of 1.25
        // the grabbed image has more pixels than the box has logical units. Both lie near the
        // right edge, one at half height and one near the top, to show that the colour reaches
        // that far.
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() / 2), paleCyan);
        QCOMPARE(image.pixelColor(image.width() - 2, 1), paleCyan);
        QStyleOptionButton option;
        // The option has to carry the box's rectangle and state before the style can work out
        // where the indicator goes; that rectangle is then in the same logical units as
        // box->rect().
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QVERIFY2(box->rect().contains(indicator),
                 qPrintable(QStringLiteral("indicator %1,%2 %3x%4 in a box %5 high")
                                .arg(indicator.x())
                                .arg(indicator.y())
                                .arg(indicator.width())
                                .arg(indicator.height())
                                .arg(box->height())));
        // The box still stands where its row of controls is: between the result and the buttons.
        QVERIFY(box->geometry().bottom() < Find<QPushButton>(compact(), "cmdreset")->y());
        QVERIFY(box->y() > Find<QLabel>(compact(), "lblshitsudo")->geometry().bottom());
    }

    void tabOrder()
    {
        toCompact();
        // No focus is set first, since toCompact leaves it in the dry-bulb input. The list ends
        // there as well, so the six stops form a closed cycle.
        QWidget *expected[] = {
            Find<QLineEdit>(compact(), "txtshittukyu"), Find<QPushButton>(compact(), "cmdreset"),
            Find<QPushButton>(compact(), "cmdend"),     Find<QPushButton>(compact(), "cmdreturn"),
            Find<QCheckBox>(compact(), "chkzenmen"),    Find<QLineEdit>(compact(), "txtkankyu")};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // A dialog's OK shows the main window without hiding the compact one.
    void dialogOkInCompactModeLeavesBothOnScreen()
    {
        // The dialog is opened from the main window's menu before the switch. Triggering the
        // action returns while the dialog is still open, so the case can go to the compact window
        // and confirm the dialog from there.
        Find<QAction>(main(), "mnuver")->trigger();
        frmver &dialog = run_.forms().versionDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        toCompact();
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdok"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QVERIFY(compact().isVisible());
        // The main window is already visible at this point; the return button still has to hide
        // the compact one.
        toMain();
        QVERIFY(!compact().isVisible());
    }
};

// As the class with Q_OBJECT is defined in a .cpp file, its generated .moc code is included below
// to be compiled with it.
WETRA_GUITEST_MAIN(TestCompactWindow)
#include "tst_frmshitsudo2.moc"
