/*
 * Drives the main window of a humidity calculator with simulated typing, clicks and menu actions,
 * then checks its labels, its settings and which windows are on screen. Qt Test calls init before
 * and cleanup after every test function and every data row, and both act on the shared run_, so
 * each case gets freshly started forms. The usual path through a case is to fill the two inputs,
 * call nextTick so that the result is computed, and compare the result label. Controls are looked
 * up by name through Find, so renaming one in the form means changing it here too.
 */
#include "controls.h"
#include "frmhelp.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "guitest.h"
#include "helpfile.h"
#include "resulttext.h"
#include "runningforms.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The ways out of the window that exitCommands tries. A new way needs a value here, a row in
// exitCommands_data and a branch in the switch, which has no default.
enum class Exit
{
    EscapeInAnInput,
    Button,
    MenuItem,
    FrameClose,
};

} // namespace

// The main window as the user meets it: typing, the result on the next tick, Reset, the keys,
// the always-on-top item and F1.
class TestMainWindow : public QObject
{
    Q_OBJECT

public:
    TestMainWindow(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    // Lives as long as the test object and so spans all cases; init and cleanup start and stop it
    // around each of them.
    RunningForms run_;

    frmshitsudo &main() { return run_.main(); }
    // A failing QVERIFY returns only from the function it stands in, so after a failed tick the
    // calling case still runs on to its own comparisons.
    void nextTick() { QVERIFY(run_.nextTick()); }

private Q_SLOTS:
    void init()
    {
        // The forms must be started before main() is used. Waiting for exposure and then
        // activating the window matters because key presses and QApplication::focusWidget() depend
        // on an active window.
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QApplication::setActiveWindow(&main());
    }
    // A case that confirms settings saves them; the next one starts from the defaults again.
    void cleanup()
    {
        // Stopping comes first, so a settings file written while the forms were still running is
        // also gone before the next start.
        run_.stop();
        QFile::remove(QStringLiteral("wetra.dat"));
    }

    // The first tick comes with only the dry bulb filled in and must leave the result empty; the
    // second comes with both values and must show 63.3.
    void typingShowsTheResultAtTheNextTick()
    {
        Find<QLineEdit>(main(), "txtkankyu")->setFocus();
        QTest::keyClicks(Find<QLineEdit>(main(), "txtkankyu"), "25");
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QString());
        // The second value is typed into whatever control has the focus after Tab, so this also
        // proves that Tab leads from the dry-bulb to the wet-bulb input.
        QTest::keyClick(Find<QLineEdit>(main(), "txtkankyu"), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "20");
        QCOMPARE(Find<QLineEdit>(main(), "txtshittukyu")->text(), QStringLiteral("20"));
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
    }

    void cycle_data()
    {
        QTest::addColumn<QString>("dry");
        QTest::addColumn<QString>("wet");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("result");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "0.000662"
                                    << "";
        QTest::newRow("only the dry bulb") << "25"
                                           << ""
                                           << "0.000662"
                                           << "";
        QTest::newRow("only the wet bulb") << ""
                                           << "20"
                                           << "0.000662"
                                           << "";
        QTest::newRow("worked example") << "25"
                                        << "20"
                                        << "0.000662"
                                        << "63.3";
        // Only the constant differs from the worked example, so the drop from 63.3 to 61.1 is the
        // effect of the constant alone.
        QTest::newRow("household constant") << "25"
                                            << "20"
                                            << "0.0008"
                                            << "61.1";
        QTest::newRow("equal temperatures") << "20"
                                            << "20"
                                            << "0.000662"
                                            << "100";
        // Text that is not a number still counts as input: this row and the next expect 100, the
        // same result as two equal temperatures, and neither an empty label nor the fault notice.
        QTest::newRow("blanks") << " "
                                << " "
                                << "0.000662"
                                << "100";
        QTest::newRow("letters") << "abc"
                                 << "abc"
                                 << "0.000662"
                                 << "100";
        // Results are not limited to the range 0 to 100. A wet bulb above the dry bulb gives 149.8
        // here, and the large difference in the next row gives -19.8.
        QTest::newRow("wet above dry") << "20"
                                       << "25"
                                       << "0.000662"
                                       << "149.8";
        QTest::newRow("large depression") << "40"
                                          << "5"
                                          << "0.000662"
                                          << "-19.8";
        // This row expects the fault notice in place of a number. It is taken from FaultNotice(),
        // so the test holds no second copy of the wording.
        QTest::newRow("absolute zero") << "25"
                                       << "-273.16"
                                       << "0.000662" << FaultNotice();
    }
    void cycle()
    {
        QFETCH(QString, dry);
        QFETCH(QString, wet);
        QFETCH(QString, constant);
        QFETCH(QString, result);
        Find<QLineEdit>(main(), "txtkankyu")->setText(dry);
        Find<QLineEdit>(main(), "txtshittukyu")->setText(wet);
        // The constant has to be confirmed before the tick, because the tick is what computes with
        // it. The first argument stays at 1007 in all rows, so only the constant varies.
        run_.forms().confirmConstants(QStringLiteral("1007"), constant);
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), result);
    }

    // The constant comes from the settings a confirmed dialog changed, at the next tick; the
    // label only shows it, so a text put into the label by other means changes nothing.
    void constantChangedBetweenTicks()
    {
        Find<QLineEdit>(main(), "txtkankyu")->setText("25");
        Find<QLineEdit>(main(), "txtshittukyu")->setText("20");
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        // Writes to the label behind the program's back; the tick that follows must still give
        // 63.3, not the 61.1 that 0.0008 would give.
        Find<QLabel>(main(), "lblkanshitsuteisuu")->setText("0.0008");
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        run_.forms().confirmConstants(QStringLiteral("1007"), QStringLiteral("0.0008"));
        // The label follows the confirmed dialog at once, without a tick; only the result has to
        // wait for one.
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), QStringLiteral("0.0008"));
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("61.1"));
    }

    void faultIsShownAndPassesOnceTheInputIsValid()
    {
        // A dry bulb of -300 provokes the fault. Only this input is corrected afterwards, so the
        // return to 63.3 shows that nothing of the fault is left behind.
        Find<QLineEdit>(main(), "txtkankyu")->setText("-300");
        Find<QLineEdit>(main(), "txtshittukyu")->setText("20");
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), FaultNotice());
        Find<QLineEdit>(main(), "txtkankyu")->setText("25");
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        // The timer has to survive the fault, since a stopped timer would leave later input
        // without a result.
        QVERIFY(Find<QTimer>(main(), "Timer1")->isActive());
    }

    void emptyingOneInputEmptiesOnlyThatWindow()
    {
        // The compact window is not on screen here, yet its inputs can be set and the same tick
        // computes its result.
        frmshitsudo2 &compact = run_.compact();
        Find<QLineEdit>(main(), "txtkankyu")->setText("25");
        Find<QLineEdit>(main(), "txtshittukyu")->setText("20");
        Find<QLineEdit>(compact, "txtkankyu")->setText("30");
        Find<QLineEdit>(compact, "txtshittukyu")->setText("25");
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        QCOMPARE(Find<QLabel>(compact, "lblshitsudo")->text(), QStringLiteral("66.8"));
        Find<QLineEdit>(main(), "txtshittukyu")->clear();
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QString());
        QCOMPARE(Find<QLabel>(compact, "lblshitsudo")->text(), QStringLiteral("66.8"));
    }

    void resetEmptiesInputsAndResult()
    {
        // The compact window is filled with other values, 30 and 25, so that a Reset reaching too
        // far would show up in its inputs or its 66.8.
        frmshitsudo2 &compact = run_.compact();
        Find<QLineEdit>(compact, "txtkankyu")->setText("30");
        Find<QLineEdit>(compact, "txtshittukyu")->setText("25");
        Find<QLineEdit>(main(), "txtkankyu")->setText("25");
        Find<QLineEdit>(main(), "txtshittukyu")->setText("20");
        nextTick();
        // Moving the focus away from the dry-bulb input first makes the later focus check
        // meaningful: Reset itself has to bring it back.
        Find<QLineEdit>(main(), "txtshittukyu")->setFocus();
        QTest::mouseClick(Find<QPushButton>(main(), "Command3"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>(main(), "txtkankyu")->text(), QString());
        QCOMPARE(Find<QLineEdit>(main(), "txtshittukyu")->text(), QString());
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(main(), "txtkankyu"));
        // The result is already empty before this tick; running one more makes sure that the old
        // value does not come back.
        nextTick();
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QString());
        QCOMPARE(Find<QLineEdit>(compact, "txtkankyu")->text(), QStringLiteral("30"));
        QCOMPARE(Find<QLabel>(compact, "lblshitsudo")->text(), QStringLiteral("66.8"));
    }

    void tabOrder()
    {
        Find<QLineEdit>(main(), "txtkankyu")->setFocus();
        // The list ends with the control the case starts from, so the loop proves a closed cycle
        // of four stops with nothing else in between.
        QWidget *expected[] = {
            Find<QLineEdit>(main(), "txtshittukyu"), Find<QPushButton>(main(), "Command3"),
            Find<QPushButton>(main(), "Command2"), Find<QLineEdit>(main(), "txtkankyu")};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void exitCommands_data()
    {
        QTest::addColumn<Exit>("how");
        QTest::newRow("escape in an input") << Exit::EscapeInAnInput;
        QTest::newRow("exit button") << Exit::Button;
        QTest::newRow("exit menu item") << Exit::MenuItem;
        QTest::newRow("window frame close") << Exit::FrameClose;
    }
    // Whichever way is taken, the program must end exactly once and record "False" for syukusyo;
    // leaving from the compact window records "True" instead.
    void exitCommands()
    {
        QFETCH(Exit, how);
        switch (how) {
        case Exit::EscapeInAnInput:
            Find<QLineEdit>(main(), "txtshittukyu")->setFocus();
            QTest::keyClick(Find<QLineEdit>(main(), "txtshittukyu"), Qt::Key_Escape);
            break;
        case Exit::Button:
            QTest::mouseClick(Find<QPushButton>(main(), "Command2"), Qt::LeftButton);
            break;
        case Exit::MenuItem:
            Find<QAction>(main(), "mnusyuuryo")->trigger();
            break;
        case Exit::FrameClose:
            main().close();
            break;
        }
        QCOMPARE(run_.ended(), 1);
        QCOMPARE(run_.forms().module1().syukusyo, QStringLiteral("False"));
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ended");
        QTest::newRow("reset") << "Command3" << 0;
        QTest::newRow("exit") << "Command2" << 1;
    }
    // The typed 25 serves as a marker: Reset empties it and Exit leaves it, so the final check
    // tells which button Enter really pressed.
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, ended);
        auto *dry = Find<QLineEdit>(main(), "txtkankyu");
        QTest::keyClicks(dry, "25");
        auto *target = Find<QPushButton>(main(), qPrintable(button));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(run_.ended(), ended);
        QCOMPARE(dry->text().isEmpty(), button == u"Command3");
    }

    void enterInAnInputPressesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("dry bulb") << "txtkankyu";
        QTest::newRow("wet bulb") << "txtshittukyu";
    }
    void enterInAnInputPressesNothing()
    {
        QFETCH(QString, input);
        auto *box = Find<QLineEdit>(main(), qPrintable(input));
        box->setFocus();
        QTest::keyClicks(box, "25");
        QTest::keyClick(box, Qt::Key_Return);
        // Qt has separate key codes for the main Return key and the keypad's Enter, so both are
        // sent.
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(run_.ended(), 0);
        QCOMPARE(box->text(), QStringLiteral("25"));
    }

    void alwaysOnTopToggles()
    {
        // Qt hides a window when setWindowFlags changes its flags, and showing it again may move
        // it. The geometry is kept here so that the end of the case can prove the window is
        // visible and in its old place.
        const QRect before = main().geometry();
        Find<QAction>(main(), "mnuzenmen")->trigger();
        QVERIFY(Find<QAction>(main(), "mnuzenmen")->isChecked());
        QCOMPARE(run_.forms().module1().zenmen, QStringLiteral("True"));
        QVERIFY(main().windowFlags() & Qt::WindowStaysOnTopHint);
        Find<QAction>(main(), "mnuzenmen")->trigger();
        QVERIFY(!Find<QAction>(main(), "mnuzenmen")->isChecked());
        QCOMPARE(run_.forms().module1().zenmen, QStringLiteral("False"));
        QVERIFY(!(main().windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(main().isVisible());
        QCOMPARE(main().geometry(), before);
    }

    // F10 opens the first menu at its first item from wherever the focus is, and Escape then
    // closes the menu, not the program.
    void f10OpensTheMenuBar_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("in the dry-bulb input") << "txtkankyu";
        QTest::newRow("on the reset button") << "Command3";
    }
    void f10OpensTheMenuBar()
    {
        QFETCH(QString, focus);
        QWidget *focused = Find<QWidget>(main(), qPrintable(focus));
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_F10);
        auto *settings = Find<QMenu>(main(), "mnusettutei");
        // The menu may open only after some events have been processed, so the check is retried
        // until it holds or times out.
        QTRY_VERIFY(settings->isVisible());
        QCOMPARE(main().menuBar()->activeAction(), settings->menuAction());
        QCOMPARE(settings->activeAction(), Find<QAction>(main(), "mnushitsudokei"));
        // The key goes to the open menu, not to the window, where Escape in an input would end the
        // program.
        QTest::keyClick(settings, Qt::Key_Escape);
        QTRY_VERIFY(!settings->isVisible());
        QCOMPARE(run_.ended(), 0);
    }

    void f1OpensTheHelp()
    {
        HelpFile::Write("【概要】\r\n");
        QTest::keyClick(Find<QLineEdit>(main(), "txtkankyu"), Qt::Key_F1);
        // The file is removed before the first check, because a failing QVERIFY returns at once
        // and would leave it behind for later cases.
        HelpFile::Remove();
        QVERIFY(run_.forms().helpWindow().isVisible());
        QCOMPARE(Find<QAction>(main(), "mnuhelp")->text(), QStringLiteral("ヘルプ"));
    }

    void accessibleNames()
    {
        // Screen readers announce these names, which say dry-bulb temperature and wet-bulb
        // temperature.
        QCOMPARE(Find<QLineEdit>(main(), "txtkankyu")->accessibleName(),
                 QStringLiteral("乾球温度"));
        QCOMPARE(Find<QLineEdit>(main(), "txtshittukyu")->accessibleName(),
                 QStringLiteral("湿球温度"));
    }
};

// The .moc file is included below because a class with Q_OBJECT is defined in this .cpp file, so
// its generated code has to be compiled along with it.
WETRA_GUITEST_MAIN(TestMainWindow)
#include "tst_frmshitsudo.moc"
