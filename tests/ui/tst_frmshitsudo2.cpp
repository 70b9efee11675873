#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "frmver.h"
#include "guitest.h"
#include "runningforms.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The compact window and the switches between it and the main window.
class TestCompactWindow : public QObject
{
    Q_OBJECT

public:
    TestCompactWindow(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    RunningForms run_;

    frmshitsudo &main() { return run_.main(); }
    frmshitsudo2 &compact() { return run_.compact(); }
    void nextTick() { QVERIFY(run_.nextTick()); }

    void toCompact()
    {
        main().mnulittle->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&compact()));
        QApplication::setActiveWindow(&compact());
    }

    void toMain()
    {
        QTest::mouseClick(compact().cmdreturn, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QApplication::setActiveWindow(&main());
    }

    static bool onTop(const QWidget &window)
    {
        return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }

private Q_SLOTS:
    void init()
    {
        RunningForms::forget();
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QApplication::setActiveWindow(&main());
    }
    void cleanup() { run_.stop(); }

    void switchingShowsOneWindowAtATime()
    {
        toCompact();
        QVERIFY(!main().isVisible());
        QVERIFY(compact().isVisible());
        QCOMPARE(QApplication::focusWidget(), compact().txtkankyu);
        toMain();
        QVERIFY(main().isVisible());
        QVERIFY(!compact().isVisible());
        QCOMPARE(run_.ended(), 0);
    }

    void inputsStayInTheirWindow()
    {
        QTest::keyClicks(main().txtkankyu, "25");
        QTest::keyClicks(main().txtshittukyu, "20");
        toCompact();
        QCOMPARE(compact().txtkankyu->text(), QString());
        QCOMPARE(compact().txtshittukyu->text(), QString());
        nextTick();
        QCOMPARE(compact().lblshitsudo->text(), QString());
        QTest::keyClicks(compact().txtkankyu, "30");
        QTest::keyClicks(compact().txtshittukyu, "25");
        nextTick();
        QCOMPARE(compact().lblshitsudo->text(), QStringLiteral("66.8"));
        toMain();
        QCOMPARE(main().txtkankyu->text(), QStringLiteral("25"));
        QCOMPARE(main().txtshittukyu->text(), QStringLiteral("20"));
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("63.3"));
        QCOMPARE(compact().txtkankyu->text(), QStringLiteral("30"));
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
        compact().txtkankyu->setText("25");
        compact().txtshittukyu->setText("20");
        main().txtkankyu->setText("25");
        main().txtshittukyu->setText("20");
        if (!compactHidden)
            toCompact();
        nextTick();
        QCOMPARE(compact().lblshitsudo->text(), QStringLiteral("63.3"));
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("63.3"));
        main().lblkanshitsuteisuu->setText("0.0008");
        nextTick();
        if (compactHidden)
            toCompact();
        else
            toMain();
        QCOMPARE(compact().lblshitsudo->text(), QStringLiteral("61.1"));
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("61.1"));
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
            main().mnuzenmen->trigger();
        const QRect mainGeometry = main().geometry();

        toCompact();
        QCOMPARE(compact().chkzenmen->isChecked(), onInMain);
        QCOMPARE(onTop(compact()), onInMain);
        const bool onInCompact = onInMain != clickInCompact;
        if (clickInCompact)
            QTest::mouseClick(compact().chkzenmen, Qt::LeftButton);
        QCOMPARE(onTop(compact()), onInCompact);
        QCOMPARE(run_.forms().module1().zenmen, QString(onInCompact ? "True"
                                                        : onInMain  ? "False"
                                                                    : ""));
        QVERIFY(compact().isVisible());

        toMain();
        QCOMPARE(main().mnuzenmen->isChecked(), onInCompact);
        QCOMPARE(onTop(main()), onInCompact);
        QCOMPARE(main().geometry(), mainGeometry);

        // Back again: the compact window takes over what the main window holds now.
        main().mnuzenmen->trigger();
        toCompact();
        QCOMPARE(compact().chkzenmen->isChecked(), !onInCompact);
        QCOMPARE(onTop(compact()), !onInCompact);
    }

    void resetEmptiesOnlyTheCompactWindow()
    {
        main().txtkankyu->setText("25");
        main().txtshittukyu->setText("20");
        toCompact();
        QTest::keyClicks(compact().txtkankyu, "30");
        QTest::keyClicks(compact().txtshittukyu, "25");
        nextTick();
        QTest::mouseClick(compact().cmdreset, Qt::LeftButton);
        QCOMPARE(compact().txtkankyu->text(), QString());
        QCOMPARE(compact().txtshittukyu->text(), QString());
        QCOMPARE(compact().lblshitsudo->text(), QString());
        QCOMPARE(QApplication::focusWidget(), compact().txtkankyu);
        nextTick();
        QCOMPARE(compact().lblshitsudo->text(), QString());
        QCOMPARE(main().txtkankyu->text(), QStringLiteral("25"));
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("63.3"));
    }

    void escapeDoesNotExit_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("in the dry-bulb input") << 0;
        QTest::newRow("on the exit button") << 1;
        QTest::newRow("on the check box") << 2;
    }
    void escapeDoesNotExit()
    {
        QFETCH(int, control);
        toCompact();
        QWidget *const controls[] = {compact().txtkankyu, compact().cmdend, compact().chkzenmen};
        QWidget *target = controls[control];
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
    void exitCommandsRecordTheCompactMode()
    {
        QFETCH(bool, frameClose);
        toCompact();
        if (frameClose)
            compact().close();
        else
            QTest::mouseClick(compact().cmdend, Qt::LeftButton);
        QCOMPARE(run_.ended(), 1);
        QCOMPARE(run_.forms().module1().syukusyo, QStringLiteral("True"));
    }

    void tabOrder()
    {
        toCompact();
        QWidget *expected[] = {compact().txtshittukyu, compact().cmdreset,  compact().cmdend,
                               compact().cmdreturn,    compact().chkzenmen, compact().txtkankyu};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // A dialog's OK shows the main window without hiding the compact one.
    void dialogOkInCompactModeLeavesBothOnScreen()
    {
        main().mnuver->trigger();
        frmver &dialog = run_.forms().versionDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        toCompact();
        QTest::mouseClick(dialog.cmdok, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QVERIFY(compact().isVisible());
        toMain();
        QVERIFY(!compact().isVisible());
    }
};

WETRA_GUITEST_MAIN(TestCompactWindow)
#include "tst_frmshitsudo2.moc"
