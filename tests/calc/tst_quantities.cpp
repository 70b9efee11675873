#include "psychrometrics.h"
#include "quantities.h"
#include "referencedigits.h"

#include <QTest>
#include <cmath>

// The quantities of a reading that wetra-calc prints besides the humidity: the vapour
// pressure, the dew point where there is one, the absolute humidity and the deficit, to 12
// significant digits (the dew point to as many as the row gives).
class TestQuantities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quantities_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("wet");
        QTest::addColumn<QString>("vapourPressure");
        QTest::addColumn<QString>("dewPoint"); // empty: none
        QTest::addColumn<QString>("absoluteHumidity");
        QTest::addColumn<QString>("deficit");
        QTest::newRow("worked example") << 25.0 << 20.0 << "20.0492049004"
                                        << "17.541545921"
                                        << "14.5710428468"
                                        << "8.45435142931";
        QTest::newRow("saturated air: its own temperature") << 20.0 << 20.0 << "23.3823749004"
                                                            << "20"
                                                            << "17.2833138167"
                                                            << "0";
        QTest::newRow("e below zero: no dew point") << 40.0 << 5.0 << "-14.6177408573"
                                                    << ""
                                                    << "-10.1147729177"
                                                    << "61.1171494806";
        QTest::newRow("e above zero but below the curve's lowest point: none")
            << -44.2 << -44.7 << "0.0621530470411"
            << ""
            << "0.058823392998"
            << "0.315638912824";
        // Below about -44.7 degrees the curve rises again, so e has a root on each side of its
        // lowest point; the one nearer the wet bulb is the dew point.
        QTest::newRow("two roots, the wet bulb on the rising side")
            << -40.0 << -40.0 << "0.41420130083"
            << "-40"
            << "0.384950008311"
            << "0";
        QTest::newRow("two roots, the wet bulb on the falling side")
            << -50.0 << -50.0 << "0.414291764806"
            << "-50"
            << "0.402288579876"
            << "0";
        QTest::newRow("two roots, far down the falling side") << -60.0 << -60.0 << "0.523422606725"
                                                              << "-60"
                                                              << "0.532102664465"
                                                              << "0";
    }
    void quantities()
    {
        QFETCH(double, dry);
        QFETCH(double, wet);
        QFETCH(QString, vapourPressure);
        QFETCH(QString, dewPoint);
        QFETCH(QString, absoluteHumidity);
        QFETCH(QString, deficit);
        const Quantities q = ComputeQuantities(dry, wet, 0.000662, 1007.0);
        QCOMPARE_EXACT(q.vapourPressure, VapourPressure(dry, wet, 0.000662, 1007.0));
        QCOMPARE(ToDigitsOf(q.vapourPressure, vapourPressure), vapourPressure);
        QCOMPARE(bool(q.dewPoint), !dewPoint.isEmpty());
        if (q.dewPoint)
            QCOMPARE(ToDigitsOf(*q.dewPoint, dewPoint), dewPoint);
        QCOMPARE(ToDigitsOf(q.absoluteHumidity, absoluteHumidity), absoluteHumidity);
        QCOMPARE(ToDigitsOf(q.humidityDeficit, deficit), deficit);
    }

    // Within 0.001 degrees: the saturation pressure crosses e between dp - 0.001 and dp + 0.001.
    void dewPointIsPrecise()
    {
        for (double e = 0.5; e < 800; e *= 1.01) {
            const std::optional<double> dp = DewPoint(e, 20);
            QVERIFY(dp);
            QVERIFY2(SaturationPressure(*dp - 0.001) < e && e < SaturationPressure(*dp + 0.001),
                     qPrintable(QString::number(e)));
        }
        QVERIFY(!DewPoint(0, 0));
        QVERIFY(!DewPoint(-3, 0));
        QVERIFY(!DewPoint(0.3, -45));
        // Saturated air has its own temperature as dew point, also where the curve has two.
        for (double t : {20.0, -10.0, -44.0, -50.0, -60.0, -100.0})
            QVERIFY2(std::abs(*DewPoint(SaturationPressure(t), t) - t) < 1e-9,
                     qPrintable(QString::number(t)));
    }
};

QTEST_APPLESS_MAIN(TestQuantities)
#include "tst_quantities.moc"
