/*
 * Checks ReachablePosition against a table of frames and screens, one row per call. Taken together
 * the rows fix the rule: a frame stays if its top edge lies within a free area and at least a
 * third of its width, but no less than 64 pixels, shows there. Otherwise it moves just far enough
 * to stand whole in the nearest free area, or to that area's top-left corner if it is too large.
 * With no screen it stays.
 */
#include "reachableposition.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<ScreenArea>)

namespace {

// A screen of 1920 x 1080 pixels with a panel of 30 along its bottom, and one of 1280 x 1024 to
// its right, without a panel.
const ScreenArea Left{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1050)};
// Begins at x = 1920, right after Left's last column 1919, so a frame can lie across both.
const ScreenArea Right{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)};

} // namespace

// Where a stored frame comes to stand, as a pure function of the frame and the screens: the
// offscreen platform has one screen, so the cases with two are only reachable here.
class TestReachablePosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reachablePosition_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QList<ScreenArea>>("screens");
        QTest::addColumn<QPoint>("expected");
        const QList<ScreenArea> one{Left}, two{Left, Right};
        QTest::newRow("wholly on the screen stays")
            << QRect(100, 200, 400, 300) << one << QPoint(100, 200);
        // The frame ends at 770 + 300 = 1070, below the free area's 1050: covering the panel alone
        // moves nothing.
        QTest::newRow("wholly on the screen, over its panel, stays")
            << QRect(100, 770, 400, 300) << one << QPoint(100, 770);
        QTest::newRow("top edge on the free area's last row stays")
            << QRect(100, 1049, 400, 300) << one << QPoint(100, 1049);
        // Row 1050 is the panel's first, so the frame rises until it ends with the free area: 1050
        // - 300 = 750.
        QTest::newRow("top edge a row below the free area comes up")
            << QRect(100, 1050, 400, 300) << one << QPoint(100, 750);
        QTest::newRow("top edge on the free area's first row stays")
            << QRect(100, 0, 400, 1200) << one << QPoint(100, 0);
        QTest::newRow("top edge a row above the screen comes down")
            << QRect(100, -1, 400, 300) << one << QPoint(100, 0);
        QTest::newRow("a third of the width on the screen stays")
            << QRect(1820, 500, 300, 200) << one << QPoint(1820, 500);
        // From 1821 on, 99 columns show, one short of 300 / 3, so x becomes 1920 - 300 = 1620.
        QTest::newRow("less than a third comes back")
            << QRect(1821, 500, 300, 200) << one << QPoint(1620, 500);
        // A third of 120 is only 40, so the minimum of 64 decides: 1920 - 1856 = 64.
        QTest::newRow("64 pixels of a narrow frame on the screen stays")
            << QRect(1856, 500, 120, 200) << one << QPoint(1856, 500);
        QTest::newRow("63 pixels of a narrow frame comes back")
            << QRect(1857, 500, 120, 200) << one << QPoint(1800, 500);
        QTest::newRow("left of the screen comes to its left edge")
            << QRect(-900, 500, 400, 200) << one << QPoint(0, 500);
        // Lining up the right edge would give x = 1920 - 2500 = -580; the top-left corner takes
        // precedence.
        QTest::newRow("larger than the free area: its top-left corner")
            << QRect(-50, -50, 2500, 1500) << one << QPoint(0, 0);
        QTest::newRow("no screen at all: stays")
            << QRect(-5000, -5000, 400, 300) << QList<ScreenArea>{} << QPoint(-5000, -5000);
        QTest::newRow("two screens: the frame on the second stays")
            << QRect(2500, 600, 400, 300) << two << QPoint(2500, 600);
        QTest::newRow("two screens: right of both comes to the nearer")
            << QRect(3500, 100, 400, 300) << two << QPoint(2800, 100);
        QTest::newRow("two screens, listed the other way: still the nearer")
            << QRect(3500, 100, 400, 300) << QList<ScreenArea>{Right, Left} << QPoint(2800, 100);
        QTest::newRow("two screens: below the first comes to the first")
            << QRect(300, 1500, 400, 300) << two << QPoint(300, 750);
        // Columns 1800 to 2199 put 120 on Left and 280 on Right.
        QTest::newRow("two screens: above both, more on the second, comes to the second")
            << QRect(1800, -300, 400, 600) << two << QPoint(1920, 0);
        // Columns 1700 to 2099 put 220 on Left and 180 on Right, hence x = 1920 - 400 = 1520.
        QTest::newRow("two screens: above both, more on the first, comes to the first")
            << QRect(1700, -300, 400, 600) << two << QPoint(1520, 0);
    }
    void reachablePosition()
    {
        QFETCH(QRect, frame);
        QFETCH(QList<ScreenArea>, screens);
        QFETCH(QPoint, expected);
        QCOMPARE(ReachablePosition(frame, screens), expected);
    }
};

// Creates no application object; the test handles plain values only.
QTEST_APPLESS_MAIN(TestReachablePosition)
#include "tst_reachableposition.moc"
