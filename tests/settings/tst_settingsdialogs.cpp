/*
 * Drives the two settings dialogs through menu actions, mouse clicks and keys, then reads the
 * result from the main window's labels, the settings object and wetra.dat. Each test starts the
 * program in an empty directory, so the default settings are the common starting point. Small
 * helpers choose the dialog, make an unconfirmed edit and give the file expected after OK, which
 * lets one test body serve both dialogs. The central rule is that only OK applies and saves an
 * edit, while any other way of closing keeps it in the dialog for the next opening. Further tests
 * cover both dialogs open at once, the compact window and the recalculation at the next tick.
 */
#include "controls.h"
#include "frmshitsudo2.h"
#include "frmshitsudokei.h"
#include "frmteisuu.h"
#include "guitest.h"
#include "resulttext.h"
#include "settingsfixture.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace {

// Selects the dialog a data row is about; the helpers below turn it into widgets and expected
// bytes.
enum class Which
{
    Constants,
    Hygrometer,
};

// The ways to leave a dialog without confirming. All must have the same effect, so
// dismissKeepsTheEdit runs each of them on both dialogs.
enum class Dismiss
{
    CancelButton,
    Escape,
    FrameClose,
};

} // namespace

// The two settings dialogs as the user meets them: their frames, opening them from the menu,
// OK, Cancel, the keys and the frame, the two open together, and the main and compact windows
// around them.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT

public:
    TestSettingsDialogs(GuiTestEnvironment &environment, ModalWatchdog &) : fixture_(environment) {}

private:
    SettingsFixture fixture_;

    // This accessor and the two after it ask the fixture on each call, because init starts the
    // program anew for each row and a form kept from an earlier start must not be used.
    frmshitsudo &main() { return fixture_.main(); }
    frmteisuu &constants() { return fixture_.forms().constantsDialog(); }
    frmshitsudokei &hygrometer() { return fixture_.forms().hygrometerDialog(); }
    // Returns the common base type for checks that fit both dialogs, such as visibility, title and
    // geometry.
    QDialog &dialog(Which which)
    {
        if (which == Which::Constants)
            return constants();
        return hygrometer();
    }

    // Opens a dialog from the main window's menu, as the user does, and makes it the window that
    // takes the keys.
    void open(Which which)
    {
        (which == Which::Constants ? Find<QAction>(main(), "mnuteisuu")
                                   : Find<QAction>(main(), "mnushitsudokei"))
            ->trigger();
        // Opening happens within trigger(): no event loop runs between the menu action and this
        // check. The dialog must not block either, or the test would not get here.
        QVERIFY(dialog(which).isVisible());
        // QApplication::focusWidget() answers for the active window, so key tests would otherwise
        // depend on which window the platform happened to activate.
        QApplication::setActiveWindow(&dialog(which));
    }

    // Types over the old text with real key events. The final comparison catches a box that drops
    // or alters characters; setText would not show how the box handles typing.
    static void retype(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QCOMPARE(box->text(), text);
    }

    // An unconfirmed edit: a new pressure, or the household type.
    void edit(Which which)
    {
        // The constants edit leaves the constant alone, and the hygrometer edit only selects a
        // button. What each turns into in the file after OK is given by fileAfterEdit.
        if (which == Which::Constants) {
            retype(Find<QLineEdit>(constants(), "txthoseikiatsu"), QStringLiteral("1013"));
        } else {
            QTest::mouseClick(Find<QRadioButton>(hygrometer(), "opttsuujyo"), Qt::LeftButton);
            QVERIFY(Find<QRadioButton>(hygrometer(), "opttsuujyo")->isChecked());
        }
    }
    // For the hygrometer both buttons are looked at, so the household type must be selected and
    // the other one released.
    bool showsEdit(Which which)
    {
        if (which == Which::Constants)
            return Find<QLineEdit>(constants(), "txthoseikiatsu")->text() == QStringLiteral("1013");
        return Find<QRadioButton>(hygrometer(), "opttsuujyo")->isChecked() &&
               !Find<QRadioButton>(hygrometer(), "optasuman")->isChecked();
    }
    // Holds only when the edit was made on the default settings. The new pressure changes the
    // first line alone; the household type changes the third line to False and the second to its
    // own constant, 0.0008.
    QByteArray fileAfterEdit(Which which)
    {
        return which == Which::Constants ? QByteArrayLiteral("1013\r\n0.000662\r\nTrue\r\n")
                                         : QByteArrayLiteral("1007\r\n0.0008\r\nFalse\r\n");
    }
    void clickOk(Which which)
    {
        QTest::mouseClick(which == Which::Constants ? Find<QPushButton>(constants(), "Command1")
                                                    : Find<QPushButton>(hygrometer(), "cmdok"),
                          Qt::LeftButton);
    }

    // The rows for tests that need nothing but the choice of dialog. It is a static helper and not
    // a slot, so that the test runner does not take it for a test.
    static void eachDialog()
    {
        QTest::addColumn<Which>("which");
        QTest::newRow("constants") << Which::Constants;
        QTest::newRow("hygrometer") << Which::Hygrometer;
    }

    // Looks at the labels, the settings object and the file, so an edit that leaked into just one
    // of them is noticed. The type and the constant count as well as the pressure.
    void verifyDefaultsInEffect()
    {
        QCOMPARE(Find<QLabel>(main(), "lblhoseikiatsu")->text(), QStringLiteral("1007"));
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), QStringLiteral("0.000662"));
        QCOMPARE(Find<QLabel>(main(), "lblshitsudokei")->text(), Aspirated);
        QCOMPARE(fixture_.forms().calculationSettings().pressure, QStringLiteral("1007"));
        QCOMPARE(fixture_.forms().calculationSettings().constant, QStringLiteral("0.000662"));
        QVERIFY(fixture_.forms().calculationSettings().aspirated);
        QCOMPARE(SettingsFixture::FileBytes(), SettingsFixture::DefaultFile);
    }

private Q_SLOTS:
    // The directory comes first, because the start writes the default file into the current one.
    // The window must be exposed and active before a test sends clicks or keys.
    void init()
    {
        fixture_.enterFreshDirectory();
        fixture_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QApplication::setActiveWindow(&main());
    }
    // Besides ending the program, stop() checks that nothing in the test asked for the process to
    // end, for example by closing a dialog.
    void cleanup() { fixture_.stop(); }

    void windows_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("position");
        // Sizes and positions are given in twips and converted by the helpers. They apply to the
        // client area, as size() and geometry() both leave the window frame out.
        QTest::newRow("constants") << Which::Constants << QStringLiteral("補正気圧・乾湿定数入力")
                                   << TwipsSize(3630, 2490) << TwipsPoint(5055, 3030);
        QTest::newRow("hygrometer") << Which::Hygrometer << QStringLiteral("湿度計選択")
                                    << TwipsSize(3660, 2475) << TwipsPoint(4920, 2865);
    }
    void windows()
    {
        QFETCH(Which, which);
        open(which);
        QDialog &shown = dialog(which);
        QTEST(shown.windowTitle(), "caption");
        QTEST(shown.size(), "client");
        QTEST(shown.geometry().topLeft(), "position");
        // Without a parent and not modal, the dialog does not block the main window; the tests
        // with both dialogs or the compact window open depend on this.
        QVERIFY(shown.parentWidget() == nullptr);
        QVERIFY(!shown.isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void backgrounds()
    {
        // The constants dialog is white whatever the application's palette says.
        QCOMPARE(constants().palette().color(QPalette::Window), QColor(255, 255, 255));
        QVERIFY(constants().autoFillBackground());
        // The hygrometer dialog keeps the standard colour, so it is compared with the
        // application's palette for that widget and not with a fixed value.
        QCOMPARE(hygrometer().palette().color(QPalette::Window),
                 QApplication::palette(&hygrometer()).color(QPalette::Window));
    }

    void labelsOfTheConstantsDialog()
    {
        for (QLabel *label :
             {Find<QLabel>(constants(), "Label1"), Find<QLabel>(constants(), "Label2"),
              Find<QLabel>(constants(), "Label3")}) {
            // The labels must not paint a background of their own, or the white of the dialog
            // would be interrupted behind the text.
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // A bit test instead of a comparison, since the alignment also carries a vertical
            // part.
            QVERIFY(label->alignment() & Qt::AlignLeft);
        }
        // As much as a temperature input takes, no more: a long paste holds a core while it is
        // on screen.
        const int reading = Find<QLineEdit>(main(), "txtkankyu")->maxLength();
        // A bound on the main window's own limit: comparing the boxes with each other alone would
        // also pass if all of them took huge texts.
        QVERIFY(reading < 100000);
        QCOMPARE(Find<QLineEdit>(constants(), "txthoseikiatsu")->maxLength(), reading);
        QCOMPARE(Find<QLineEdit>(constants(), "txtkanshitsuteisuu")->maxLength(), reading);
    }

    void tabOrder_data() { eachDialog(); }
    void tabOrder()
    {
        QFETCH(Which, which);
        open(which);
        QList<QWidget *> order;
        if (which == Which::Constants) {
            order = {Find<QLineEdit>(constants(), "txthoseikiatsu"),
                     Find<QLineEdit>(constants(), "txtkanshitsuteisuu"),
                     Find<QPushButton>(constants(), "Command1"),
                     Find<QPushButton>(constants(), "cmdteisuuCAN")};
        } else {
            // Only one of the two option buttons is listed: Qt treats an exclusive group as a
            // single tab stop, at the selected button, and the default type selects optasuman.
            order = {Find<QRadioButton>(hygrometer(), "optasuman"),
                     Find<QPushButton>(hygrometer(), "cmdok"),
                     Find<QPushButton>(hygrometer(), "cmdshitsudokeiCAN")};
        }
        // Opening alone must put the focus on the first control, before any key is pressed.
        QCOMPARE(QApplication::focusWidget(), order.first());
        // The first control is added again at the end to check that Tab wraps round. With four
        // controls the loop presses Tab four times, and the last press must lead back to the
        // pressure box.
        order.append(order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whatever has the focus now, so each step starts from where the last
            // one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order.at(i));
        }
    }

    void constantsOk()
    {
        open(Which::Constants);
        retype(Find<QLineEdit>(constants(), "txthoseikiatsu"), QStringLiteral("1013"));
        retype(Find<QLineEdit>(constants(), "txtkanshitsuteisuu"), QStringLiteral("0.0008"));
        QTest::mouseClick(Find<QPushButton>(constants(), "Command1"), Qt::LeftButton);
        QVERIFY(!constants().isVisible());
        QVERIFY(main().isVisible());
        QCOMPARE(Find<QLabel>(main(), "lblhoseikiatsu")->text(), QStringLiteral("1013"));
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), QStringLiteral("0.0008"));
        QCOMPARE(Find<QLabel>(main(), "lblshitsudokei")->text(), Aspirated);
        // The type was not edited, so the other dialog must still show the one in effect.
        QVERIFY(Find<QRadioButton>(hygrometer(), "optasuman")->isChecked());
        QCOMPARE(SettingsFixture::FileBytes(), QByteArray("1013\r\n0.0008\r\nTrue\r\n"));
    }

    void constantsTakenAsTyped_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QByteArray>("file");
        // No check of the input takes place: letters are accepted, shown, held in the settings and
        // saved as they are.
        QTest::newRow("letters") << "abc"
                                 << "xyz" << QByteArray("abc\r\nxyz\r\nTrue\r\n");
        // An empty pressure still takes its line in the file, so the constant stays on the second
        // line.
        QTest::newRow("empty pressure") << ""
                                        << "0.0008" << QByteArray("\r\n0.0008\r\nTrue\r\n");
        QTest::newRow("blanks and a comma")
            << " 1013 "
            << "0,0008" << QByteArray(" 1013 \r\n0,0008\r\nTrue\r\n");
        // Each full-width digit takes two bytes in CP932: 1 is 82 50, 0 is 82 4f and 3 is 82 52,
        // so the four digits 1013 give eight bytes.
        QTest::newRow("full-width digits in CP932")
            << QStringLiteral("１０１３") << "0.0008"
            << QByteArray("\x82\x50\x82\x4f\x82\x50\x82\x52\r\n0.0008\r\nTrue\r\n");
    }
    void constantsTakenAsTyped()
    {
        QFETCH(QString, pressure);
        QFETCH(QString, constant);
        open(Which::Constants);
        // The texts are set, not typed, and the OK handler is called directly: this test is about
        // what happens to the values, while constantsOk covers keys and mouse.
        Find<QLineEdit>(constants(), "txthoseikiatsu")->setText(pressure);
        Find<QLineEdit>(constants(), "txtkanshitsuteisuu")->setText(constant);
        constants().Command1_Click();
        QCOMPARE(Find<QLabel>(main(), "lblhoseikiatsu")->text(), pressure);
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), constant);
        QCOMPARE(fixture_.forms().calculationSettings().pressure, pressure);
        QCOMPARE(fixture_.forms().calculationSettings().constant, constant);
        QTEST(SettingsFixture::FileBytes(), "file");
    }

    void hygrometerOk_data()
    {
        // An empty text means that the constants dialog is not used before the hygrometer dialog.
        QTest::addColumn<QString>("confirmedFirst"); // a constant confirmed in the other dialog
        QTest::addColumn<QList<bool>>("choices");    // aspirated or not, each confirmed with OK
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("household") << QString() << QList<bool>{false} << Household << "0.0008"
                                   << QByteArray("1007\r\n0.0008\r\nFalse\r\n");
        // Going to household and back must bring back 0.000662, not leave 0.0008 from the first
        // OK.
        QTest::newRow("aspirated again")
            << QString() << QList<bool>{false, true} << Aspirated << "0.000662"
            << QByteArray("1007\r\n0.000662\r\nTrue\r\n");
        // OK on the type already in effect is not without result: the constant 0.0007 confirmed
        // before is replaced by 0.000662, the constant of the aspirated type.
        QTest::newRow("same type restores its constant")
            << "0.0007" << QList<bool>{true} << Aspirated << "0.000662"
            << QByteArray("1007\r\n0.000662\r\nTrue\r\n");
    }
    void hygrometerOk()
    {
        QFETCH(QString, confirmedFirst);
        QFETCH(QList<bool>, choices);
        QFETCH(QString, constant);
        if (!confirmedFirst.isEmpty()) {
            open(Which::Constants);
            Find<QLineEdit>(constants(), "txtkanshitsuteisuu")->setText(confirmedFirst);
            constants().Command1_Click();
            // Confirms that the special constant was really in effect; otherwise its replacement
            // below would prove nothing.
            QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), confirmedFirst);
        }
        // OK closes the dialog, so it has to be opened again for each choice.
        for (bool aspirated : choices) {
            open(Which::Hygrometer);
            QTest::mouseClick(aspirated ? Find<QRadioButton>(hygrometer(), "optasuman")
                                        : Find<QRadioButton>(hygrometer(), "opttsuujyo"),
                              Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(hygrometer(), "cmdok"), Qt::LeftButton);
            QVERIFY(!hygrometer().isVisible());
            QVERIFY(main().isVisible());
        }
        QTEST(Find<QLabel>(main(), "lblshitsudokei")->text(), "typeLabel");
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), constant);
        // The new constant must also reach the box of the other dialog. If the old text stayed
        // there, the next OK in that dialog would bring it back.
        QCOMPARE(Find<QLineEdit>(constants(), "txtkanshitsuteisuu")->text(), constant);
        QCOMPARE(fixture_.forms().calculationSettings().constant, constant);
        // The type affects the constant only, so the pressure stays the same in the label, the box
        // and the file.
        QCOMPARE(Find<QLabel>(main(), "lblhoseikiatsu")->text(), QStringLiteral("1007"));
        QCOMPARE(Find<QLineEdit>(constants(), "txthoseikiatsu")->text(), QStringLiteral("1007"));
        QTEST(SettingsFixture::FileBytes(), "file");
    }

    void dismissKeepsTheEdit_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<Dismiss>("how");
        QTest::newRow("constants, Cancel") << Which::Constants << Dismiss::CancelButton;
        QTest::newRow("constants, Escape") << Which::Constants << Dismiss::Escape;
        QTest::newRow("constants, frame close") << Which::Constants << Dismiss::FrameClose;
        QTest::newRow("hygrometer, Cancel") << Which::Hygrometer << Dismiss::CancelButton;
        QTest::newRow("hygrometer, Escape") << Which::Hygrometer << Dismiss::Escape;
        QTest::newRow("hygrometer, frame close") << Which::Hygrometer << Dismiss::FrameClose;
    }
    void dismissKeepsTheEdit()
    {
        QFETCH(Which, which);
        QFETCH(Dismiss, how);
        open(which);
        edit(which);
        switch (how) {
        case Dismiss::CancelButton:
            QTest::mouseClick(which == Which::Constants
                                  ? Find<QPushButton>(constants(), "cmdteisuuCAN")
                                  : Find<QPushButton>(hygrometer(), "cmdshitsudokeiCAN"),
                              Qt::LeftButton);
            break;
        case Dismiss::Escape:
            // Sent to the control that has the focus, as a real key would be, so the control must
            // let Escape through to the dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case Dismiss::FrameClose:
            // Closes the native window, the way the frame's own button does, and not the dialog
            // through a method of its class. The window handle exists because the dialog has been
            // shown.
            dialog(which).windowHandle()->close();
            break;
        }
        QVERIFY(!dialog(which).isVisible());
        // At this point the edit lives in the dialog alone; labels, settings and file still hold
        // the defaults.
        verifyDefaultsInEffect();

        open(which);
        // The edit is there again without being repeated, and OK now applies it. A dialog that
        // reset itself on closing or opening would fail here.
        QVERIFY(showsEdit(which));
        clickOk(which);
        QCOMPARE(SettingsFixture::FileBytes(), fileAfterEdit(which));
    }

    void enterRunsOk_data()
    {
        QTest::addColumn<Which>("which");
        // The object name of the control that gets the key. Return must work from the text boxes
        // and from an option button, not only from the OK button.
        QTest::addColumn<QString>("focus");
        QTest::newRow("constants, in the pressure box") << Which::Constants << "txthoseikiatsu";
        QTest::newRow("constants, in the constant box") << Which::Constants << "txtkanshitsuteisuu";
        QTest::newRow("hygrometer, on an option") << Which::Hygrometer << "opttsuujyo";
    }
    void enterRunsOk()
    {
        QFETCH(Which, which);
        QFETCH(QString, focus);
        open(which);
        edit(which);
        // Searched as a plain QWidget, because the named control is a text box in some rows and an
        // option button in another.
        auto *target = dialog(which).findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(!dialog(which).isVisible());
        QCOMPARE(SettingsFixture::FileBytes(), fileAfterEdit(which));
    }

    void constantsOkWhileTheHygrometerDialogIsOpen()
    {
        open(Which::Hygrometer);
        edit(Which::Hygrometer);
        open(Which::Constants);
        edit(Which::Constants);
        clickOk(Which::Constants);
        // OK in the constants dialog also closes the hygrometer dialog, although that one held an
        // unconfirmed choice.
        QVERIFY(!hygrometer().isVisible());
        QVERIFY(!constants().isVisible());
        QCOMPARE(Find<QLabel>(main(), "lblshitsudokei")->text(), Aspirated);
        QCOMPARE(Find<QLabel>(main(), "lblkanshitsuteisuu")->text(), QStringLiteral("0.000662"));
        QVERIFY(fixture_.forms().calculationSettings().aspirated);
        // The pending household choice must not slip into the file: the third line stays True and
        // the constant stays 0.000662, with only the pressure now 1013.
        QCOMPARE(SettingsFixture::FileBytes(), fileAfterEdit(Which::Constants));
        // Neither applied nor reset: the next opening shows the selection again.
        open(Which::Hygrometer);
        QVERIFY(showsEdit(Which::Hygrometer));
    }

    void hygrometerOkWhileTheConstantsDialogIsOpen()
    {
        open(Which::Constants);
        retype(Find<QLineEdit>(constants(), "txthoseikiatsu"), QStringLiteral("1020"));
        retype(Find<QLineEdit>(constants(), "txtkanshitsuteisuu"), QStringLiteral("0.0005"));
        open(Which::Hygrometer);
        edit(Which::Hygrometer);
        clickOk(Which::Hygrometer);
        // Unlike the case above, OK in the hygrometer dialog leaves the other dialog open.
        QVERIFY(constants().isVisible());
        // The unconfirmed 0.0005 is overwritten, because the type just confirmed sets the constant
        // to 0.0008 in the open box too.
        QCOMPARE(Find<QLineEdit>(constants(), "txtkanshitsuteisuu")->text(),
                 QStringLiteral("0.0008"));
        // The unconfirmed pressure 1020 survives in its box but is not applied: the label, the
        // settings and the file keep 1007.
        QCOMPARE(Find<QLineEdit>(constants(), "txthoseikiatsu")->text(), QStringLiteral("1020"));
        QCOMPARE(Find<QLabel>(main(), "lblhoseikiatsu")->text(), QStringLiteral("1007"));
        QCOMPARE(fixture_.forms().calculationSettings().pressure, QStringLiteral("1007"));
        QCOMPARE(SettingsFixture::FileBytes(), fileAfterEdit(Which::Hygrometer));
    }

    void okWhileTheCompactWindowIsInUse_data() { eachDialog(); }
    void okWhileTheCompactWindowIsInUse()
    {
        QFETCH(Which, which);
        // The dialog is opened first, since its menu belongs to the main window, which the next
        // step hides.
        open(which);
        Find<QAction>(main(), "mnulittle")->trigger();
        frmshitsudo2 &compact = fixture_.forms().compactWindow();
        QVERIFY(compact.isVisible());
        QVERIFY(!main().isVisible());
        QVERIFY(dialog(which).isVisible());
        edit(which);
        clickOk(which);
        // OK brings the main window back on screen and leaves the compact one visible, so both are
        // shown afterwards.
        QVERIFY(main().isVisible());
        QVERIFY(compact.isVisible());
        QVERIFY(!dialog(which).isVisible());
        QCOMPARE(SettingsFixture::FileBytes(), fileAfterEdit(which));
    }

    void theNextTickUsesTheNewSettings_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("result");
        // With the same readings the larger constant of the household type, 0.0008 against
        // 0.000662, lowers the result from 63.3 to 61.1.
        QTest::newRow("household type") << Which::Hygrometer << QStringLiteral("61.1");
        // A constant that is not a number counts as 0, so the expected text is worked out with "0"
        // in its place.
        QTest::newRow("letters as the constant")
            << Which::Constants << ResultText("25", "20", "1007", "0");
    }
    void theNextTickUsesTheNewSettings()
    {
        QFETCH(Which, which);
        frmshitsudo2 &compact = fixture_.forms().compactWindow();
        // The readings go into both windows, because each has its own input boxes and its own
        // result label, and both results are compared at the end.
        for (QLineEdit *box :
             {Find<QLineEdit>(main(), "txtkankyu"), Find<QLineEdit>(compact, "txtkankyu")})
            box->setText(QStringLiteral("25"));
        for (QLineEdit *box :
             {Find<QLineEdit>(main(), "txtshittukyu"), Find<QLineEdit>(compact, "txtshittukyu")})
            box->setText(QStringLiteral("20"));
        fixture_.nextTick();
        // The result under the default settings, taken before the change so that the later
        // comparison shows the new settings at work and not a value that was there all along.
        QCOMPARE(Find<QLabel>(main(), "lblshitsudo")->text(), QStringLiteral("63.3"));
        open(which);
        if (which == Which::Constants)
            Find<QLineEdit>(constants(), "txtkanshitsuteisuu")->setText(QStringLiteral("abc"));
        else
            edit(which);
        clickOk(which);
        // The test requires the new result only after a tick; it does not demand that OK
        // recalculates at once.
        fixture_.nextTick();
        QTEST(Find<QLabel>(main(), "lblshitsudo")->text(), "result");
        QTEST(Find<QLabel>(compact, "lblshitsudo")->text(), "result");
    }

    void openingTwiceShowsTheSameDialogWithItsTexts()
    {
        open(Which::Constants);
        retype(Find<QLineEdit>(constants(), "txthoseikiatsu"), QStringLiteral("1020"));
        Find<QLineEdit>(main(), "txtkankyu")->setText(QStringLiteral("25"));
        // The second opening comes while the dialog is still on screen with unconfirmed text. It
        // must neither fill the boxes again from the settings nor make another dialog.
        open(Which::Constants);
        QCOMPARE(Find<QLineEdit>(constants(), "txthoseikiatsu")->text(), QStringLiteral("1020"));
        int shown = 0;
        // Counts the visible top-level windows of that name over the whole application, so a
        // second copy would be found even though constants() returns just one. Each match adds 1
        // to the sum.
        for (QWidget *window : QApplication::topLevelWidgets())
            shown += window->objectName() == QStringLiteral("frmteisuu") && window->isVisible();
        QCOMPARE(shown, 1);
    }
};

WETRA_GUITEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
