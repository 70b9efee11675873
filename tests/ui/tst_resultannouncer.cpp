#include "resultannouncer.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

// When a result is told to a screen reader: once it has stood for half a second since its last
// change, on a clock the test sets, so that no row depends on how fast the machine is. The test
// wakes the announcer itself, as its timer would, at the times each row gives.
namespace {

qint64 FakeNow = 0;

qint64 FakeClock()
{
    return FakeNow;
}

// A step of a row: at a time of the clock, a result shown, or (a null text) the timer waking.
struct Step
{
    qint64 at;
    QString shown;
};

Step Wake(qint64 at)
{
    return {at, QString()};
}

} // namespace

class TestResultAnnouncer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ResultAnnouncer::setClockForTests(&FakeClock); }
    void cleanupTestCase() { ResultAnnouncer::setClockForTests(nullptr); }

    void spokenOnceItStood_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("spoken");
        const QString h = QStringLiteral("相対湿度 63.3 パーセント");
        QTest::newRow("a result spoken when it has stood 500 ms")
            << QList<Step>{{0, "63.3"}, Wake(500)} << QStringList{h};
        QTest::newRow("not at 499 ms") << QList<Step>{{0, "63.3"}, Wake(499)} << QStringList{};
        QTest::newRow("a change restarts the wait: nothing 500 ms after the first")
            << QList<Step>{{0, "6"}, {300, "63.3"}, Wake(500), Wake(799)} << QStringList{};
        QTest::newRow("a change restarts the wait: spoken 500 ms after the last")
            << QList<Step>{{0, "6"}, {300, "63.3"}, Wake(500), Wake(800)} << QStringList{h};
        QTest::newRow("a number typed key by key: only its last result")
            << QList<Step>{{0, "2"}, {150, "25"}, {300, "25."}, {450, "63.3"}, Wake(950)}
            << QStringList{h};
        QTest::newRow("the fault notice as it stands")
            << QList<Step>{{0, "エラー"}, Wake(500)} << QStringList{"エラー"};
        QTest::newRow("nothing for empty inputs")
            << QList<Step>{{0, ""}, Wake(500)} << QStringList{};
        QTest::newRow("a result back within the wait is not spoken again")
            << QList<Step>{{0, "63.3"}, Wake(500), {600, "6"}, {700, "63.3"}, Wake(1200)}
            << QStringList{h};
        QTest::newRow("a result typed again after the inputs were emptied is spoken again")
            << QList<Step>{{0, "63.3"}, Wake(500),      {600, ""},
                           Wake(1100),  {1200, "63.3"}, Wake(1700)}
            << QStringList{h, h};
    }
    void spokenOnceItStood()
    {
        QFETCH(QList<Step>, steps);
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        FakeNow = 0;
        ResultAnnouncer announcer(window);
        auto *settle = announcer.findChild<QTimer *>(QStringLiteral("settle"));
        QVERIFY(settle);
        QStringList presented;
        connect(&announcer, &ResultAnnouncer::presented, this,
                [&presented](const QString &message) { presented << message; });
        for (const Step &step : steps) {
            FakeNow = step.at;
            if (step.shown.isNull())
                QVERIFY(QMetaObject::invokeMethod(settle, "timeout"));
            else
                announcer.resultShown(step.shown);
        }
        QTEST(presented, "spoken");
    }
};

QTEST_MAIN(TestResultAnnouncer)
#include "tst_resultannouncer.moc"
