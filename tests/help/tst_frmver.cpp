/*
 * Opens the version dialog through its menu item and checks its text, geometry, painting, focus
 * and closing. init() starts the forms afresh for each test and cleanup() stops them; both windows
 * are reached through run_, which the tests share. The text and layout tests read the dialog while
 * it is still hidden, whereas the painting, focus and closing tests go through showDialog() to
 * open and activate it. However the dialog is closed, the main window must stay visible.
 */
#include "controls.h"
#include "frmshitsudo.h"
#include "frmver.h"
#include "guitest.h"
#include "runningforms.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// How the user presses OK.
enum class Press
{
    Click,
    // Qt's Key_Enter is the keypad key and Key_Return the one on the main block, so the dialog has
    // to answer to two key codes.
    Enter,
    Return,
};

} // namespace

// The version dialog as start-up leaves it and as the user closes it.
class TestVersionDialog : public QObject
{
    Q_OBJECT

public:
    TestVersionDialog(GuiTestEnvironment &, ModalWatchdog &) {}

private:
    RunningForms run_;

    frmshitsudo &main() { return run_.main(); }
    frmver &dialog() { return run_.forms().versionDialog(); }

    // The trigger has to return while the dialog is still open, because the tests go on to click
    // and type. Activation comes after exposure; without an active window there may be no focus
    // widget to check or send keys to. A failed QVERIFY here leaves this helper, not the calling
    // test.
    void showDialog()
    {
        Find<QAction>(main(), "mnuver")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog()));
        QApplication::setActiveWindow(&dialog());
    }

private Q_SLOTS:
    void init()
    {
        RunningForms::forget();
        run_.start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }
    void cleanup() { run_.stop(); }

    void startUpPutsTheVersionTextInPlace()
    {
        QVERIFY(!dialog().isVisible());
        QCOMPARE(Find<QLabel>(dialog(), "lblversion")->text(),
                 QStringLiteral("湿度計算 Ver1.11 97-09-16"));
        // The label grows to its text rather than cutting it off.
        QVERIFY(Find<QLabel>(dialog(), "lblversion")->width() >=
                Find<QLabel>(dialog(), "lblversion")->sizeHint().width());
        QVERIFY(Find<QLabel>(dialog(), "lblversion")->height() >=
                Find<QLabel>(dialog(), "lblversion")->sizeHint().height());
    }

    // The heading above the frame, the version text inside it, OK on its bottom edge.
    void layoutAroundTheFrame()
    {
        // Two different pairs of lines are united, and each pair has to span the whole outline.
        const QRect frame = Find<QWidget>(dialog(), "Line1")
                                ->geometry()
                                .united(Find<QWidget>(dialog(), "Line4")->geometry());
        QCOMPARE(frame, Find<QWidget>(dialog(), "Line2")
                            ->geometry()
                            .united(Find<QWidget>(dialog(), "Line3")->geometry()));
        // A QRect made from two points includes both, so the extra (1, 1) takes in the second
        // pixel of the 2-pixel lines.
        QCOMPARE(frame, QRect(TwipsPoint(240, 360), TwipsPoint(2880, 1200) + QPoint(1, 1)));
        // The heading may overlap the top line but must not reach below it.
        QVERIFY(Find<QLabel>(dialog(), "Label1")->geometry().bottom() <=
                Find<QWidget>(dialog(), "Line1")->geometry().bottom());
        QVERIFY(frame.contains(Find<QLabel>(dialog(), "lblversion")->geometry()));
        QCOMPARE(Find<QPushButton>(dialog(), "cmdok")->geometry().top(),
                 Find<QWidget>(dialog(), "Line2")->geometry().top());
        QCOMPARE(dialog().size(), TwipsSize(3090, 1575));
    }

    // Every line is drawn 2 pixels wide, also where the heading label meets the top edge; OK
    // lies over the middle of the bottom edge.
    void frameIsDrawnGreen()
    {
        showDialog();
        const QImage image = dialog().grab().toImage();
        // Geometry is in logical pixels but the grabbed image is in device pixels: at a ratio of
        // 2, point (16, 24) is read at pixel (32, 48).
        const auto colourAt = [&image](const QPoint &p) {
            return image.pixelColor(p * image.devicePixelRatio());
        };
        const QColor green(0, 192, 0);
        const QWidget *lines[] = {
            Find<QWidget>(dialog(), "Line1"), Find<QWidget>(dialog(), "Line2"),
            Find<QWidget>(dialog(), "Line3"), Find<QWidget>(dialog(), "Line4")};
        for (const QWidget *line : lines) {
            const QRect r = line->geometry();
            // The smaller side is the thickness, whichever way the line runs. The opposite corners
            // then sample both ends and both pixel rows or columns, away from the middle of Line2,
            // which OK covers.
            QCOMPARE(std::min(r.width(), r.height()), 2);
            QCOMPARE(colourAt(r.topLeft()), green);
            QCOMPARE(colourAt(r.bottomRight()), green);
        }
        const QPoint underHeading(Find<QLabel>(dialog(), "Label1")->geometry().center().x(),
                                  Find<QWidget>(dialog(), "Line1")->geometry().top());
        QCOMPARE(colourAt(underHeading), green);
    }

    void onlyOkTakesTheFocus()
    {
        const QList<QWidget *> children = dialog().findChildren<QWidget *>();
        for (const QWidget *child : children) {
            if (child != Find<QPushButton>(dialog(), "cmdok"))
                QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(Find<QPushButton>(dialog(), "cmdok")->focusPolicy() != Qt::NoFocus);
        showDialog();
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(dialog(), "cmdok"));
    }

    void okHidesAndShowsTheMainWindow_data()
    {
        QTest::addColumn<Press>("press");
        QTest::newRow("OK clicked") << Press::Click;
        QTest::newRow("Enter") << Press::Enter;
        QTest::newRow("Return") << Press::Return;
    }
    void okHidesAndShowsTheMainWindow()
    {
        QFETCH(Press, press);
        showDialog();
        // A key goes where the focus is, as it would from the keyboard.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == &dialog());
        switch (press) {
        case Press::Click:
            QTest::mouseClick(Find<QPushButton>(dialog(), "cmdok"), Qt::LeftButton);
            break;
        case Press::Enter:
            QTest::keyClick(focus, Qt::Key_Enter);
            break;
        case Press::Return:
            QTest::keyClick(focus, Qt::Key_Return);
            break;
        }
        QVERIFY(!dialog().isVisible());
        QVERIFY(main().isVisible());
        // Visibility has changed by the time the click or key call returns, but activation can
        // arrive later from the window system, so it is polled.
        QTRY_COMPARE(QApplication::activeWindow(), &main());

        // Shown again, it is the same dialog with the same text.
        showDialog();
        QCOMPARE(Find<QLabel>(dialog(), "lblversion")->text(),
                 QStringLiteral("湿度計算 Ver1.11 97-09-16"));
    }

    void frameCloseOnlyHides()
    {
        showDialog();
        // close() returns true only when the dialog accepts the close event; closing it must not
        // ask the process to end.
        QVERIFY(dialog().close());
        QVERIFY(!dialog().isVisible());
        QVERIFY(main().isVisible());
        QCOMPARE(run_.ended(), 0);
    }
};

WETRA_GUITEST_MAIN(TestVersionDialog)
#include "tst_frmver.moc"
