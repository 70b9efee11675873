#include "appforms.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "guitest.h"
#include "resulttext.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

// The main window as the user meets it: typing, the result on the next tick, Reset, the keys
// and the always-on-top item.
class TestMainWindow : public QObject
{
    Q_OBJECT

public:
    TestMainWindow(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    std::unique_ptr<AppForms> forms_;
    int ended_ = 0;

    frmshitsudo &main() { return forms_->mainWindow(); }

    // Waits for the next tick of the window's own timer; its handler has run when this returns.
    void nextTick()
    {
        QSignalSpy tick(main().Timer1, &QTimer::timeout);
        QVERIFY(tick.wait(1000));
    }

private Q_SLOTS:
    void init()
    {
        ended_ = 0;
        forms_ = std::make_unique<AppForms>([this] { ++ended_; });
        main().Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QApplication::setActiveWindow(&main());
    }
    void cleanup() { forms_.reset(); }

    void typingShowsTheResultAtTheNextTick()
    {
        main().txtkankyu->setFocus();
        QTest::keyClicks(main().txtkankyu, "25");
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QString());
        QTest::keyClick(main().txtkankyu, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "20");
        QCOMPARE(main().txtshittukyu->text(), QStringLiteral("20"));
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("63.3"));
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
        QTest::newRow("household constant") << "25"
                                            << "20"
                                            << "0.0008"
                                            << "61.1";
        QTest::newRow("equal temperatures") << "20"
                                            << "20"
                                            << "0.000662"
                                            << "100";
        QTest::newRow("blanks") << " "
                                << " "
                                << "0.000662"
                                << "100";
        QTest::newRow("letters") << "abc"
                                 << "abc"
                                 << "0.000662"
                                 << "100";
        QTest::newRow("wet above dry") << "20"
                                       << "25"
                                       << "0.000662"
                                       << "149.8";
        QTest::newRow("large depression") << "40"
                                          << "5"
                                          << "0.000662"
                                          << "-19.8";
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
        main().txtkankyu->setText(dry);
        main().txtshittukyu->setText(wet);
        main().lblkanshitsuteisuu->setText(constant);
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), result);
    }

    void constantChangedBetweenTicks()
    {
        main().txtkankyu->setText("25");
        main().txtshittukyu->setText("20");
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("63.3"));
        main().lblkanshitsuteisuu->setText("0.0008");
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("61.1"));
    }

    void faultIsShownAndPassesOnceTheInputIsValid()
    {
        main().txtkankyu->setText("-300");
        main().txtshittukyu->setText("20");
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), FaultNotice());
        main().txtkankyu->setText("25");
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("63.3"));
        QVERIFY(main().Timer1->isActive());
    }

    void emptyingOneInputEmptiesOnlyThatWindow()
    {
        frmshitsudo2 &compact = forms_->compactWindow();
        main().txtkankyu->setText("25");
        main().txtshittukyu->setText("20");
        compact.txtkankyu->setText("30");
        compact.txtshittukyu->setText("25");
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QStringLiteral("63.3"));
        QCOMPARE(compact.lblshitsudo->text(), QStringLiteral("66.8"));
        main().txtshittukyu->clear();
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QString());
        QCOMPARE(compact.lblshitsudo->text(), QStringLiteral("66.8"));
    }

    void resetEmptiesInputsAndResult()
    {
        frmshitsudo2 &compact = forms_->compactWindow();
        compact.txtkankyu->setText("30");
        compact.txtshittukyu->setText("25");
        main().txtkankyu->setText("25");
        main().txtshittukyu->setText("20");
        nextTick();
        main().txtshittukyu->setFocus();
        QTest::mouseClick(main().Command3, Qt::LeftButton);
        QCOMPARE(main().txtkankyu->text(), QString());
        QCOMPARE(main().txtshittukyu->text(), QString());
        QCOMPARE(main().lblshitsudo->text(), QString());
        QCOMPARE(QApplication::focusWidget(), main().txtkankyu);
        nextTick();
        QCOMPARE(main().lblshitsudo->text(), QString());
        QCOMPARE(compact.txtkankyu->text(), QStringLiteral("30"));
        QCOMPARE(compact.lblshitsudo->text(), QStringLiteral("66.8"));
    }

    void tabOrder()
    {
        main().txtkankyu->setFocus();
        QWidget *expected[] = {main().txtshittukyu, main().Command3, main().Command2,
                               main().txtkankyu};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void exitCommands_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("escape in an input") << 0;
        QTest::newRow("exit button") << 1;
        QTest::newRow("exit menu item") << 2;
        QTest::newRow("window frame close") << 3;
    }
    void exitCommands()
    {
        QFETCH(int, how);
        switch (how) {
        case 0:
            main().txtshittukyu->setFocus();
            QTest::keyClick(main().txtshittukyu, Qt::Key_Escape);
            break;
        case 1:
            QTest::mouseClick(main().Command2, Qt::LeftButton);
            break;
        case 2:
            main().mnusyuuryo->trigger();
            break;
        case 3:
            main().close();
            break;
        }
        QCOMPARE(ended_, 1);
        QCOMPARE(forms_->module1().syukusyo, QStringLiteral("False"));
    }

    void alwaysOnTopToggles()
    {
        const QRect before = main().geometry();
        main().mnuzenmen->trigger();
        QVERIFY(main().mnuzenmen->isChecked());
        QCOMPARE(forms_->module1().zenmen, QStringLiteral("True"));
        QVERIFY(main().windowFlags() & Qt::WindowStaysOnTopHint);
        main().mnuzenmen->trigger();
        QVERIFY(!main().mnuzenmen->isChecked());
        QCOMPARE(forms_->module1().zenmen, QStringLiteral("False"));
        QVERIFY(!(main().windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(main().isVisible());
        QCOMPARE(main().geometry(), before);
    }

    void accessibleNames()
    {
        QCOMPARE(main().txtkankyu->accessibleName(), QStringLiteral("乾球温度"));
        QCOMPARE(main().txtshittukyu->accessibleName(), QStringLiteral("湿球温度"));
    }
};

WETRA_GUITEST_MAIN(TestMainWindow)
#include "tst_frmshitsudo.moc"
