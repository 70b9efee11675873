/*
 * Checks the last stretch, from the four input texts to the text shown for the humidity.
 * ResultText is tried on whole readings, HumidityText on the rounding alone, and ResultTextOf on a
 * humidity that was computed earlier or failed to compute. Inside the calculation a failure is a
 * CalcFault exception; Computing turns it into a Computed value that holds either the figure or
 * the kind of fault, and the display turns each kind into the same notice.
 */
#include "calcfault.h"
#include "nearties.h"
#include "resulttext.h"

#include <QTest>
#include <limits>

// One window's half of a tick: from the four texts to what the result label shows.
class TestResultText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultText_data()
    {
        // The pressure comes before the constant here, the other way round from
        // RelativeHumidity(dry, wet, K, p).
        QTest::addColumn<QString>("dry");
        QTest::addColumn<QString>("wet");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("expected");
        const QString p = "1007", K = "0.000662";
        QTest::newRow("worked example") << "25"
                                        << "20" << p << K << "63.3";
        QTest::newRow("household constant") << "25"
                                            << "20" << p << "0.0008"
                                            << "61.1";
        QTest::newRow("constant 0") << "25"
                                    << "20" << p << "0"
                                    << "73.8";
        QTest::newRow("equal temperatures") << "20"
                                            << "20" << p << K << "100";
        // A text of blanks alone reads as 0, so both bulbs stand at 0 degrees, and equal
        // temperatures give 100.
        QTest::newRow("blanks read as 0 and 0") << " "
                                                << " " << p << K << "100";
        QTest::newRow("letters read as 0") << "abc"
                                           << "0" << p << K << "100";
        // 149.750585492403 rounds to 149.8; figures above 100 are shown as they come, and so are
        // those below 0 in the next row.
        QTest::newRow("wet above dry") << "20"
                                       << "25" << p << K << "149.8";
        QTest::newRow("large depression") << "40"
                                          << "5" << p << K << "-19.8";
        QTest::newRow("30 and 25") << "30"
                                   << "25" << p << K << "66.8";
        QTest::newRow("10 and 8") << "10"
                                  << "8" << p << K << "76.5";
        QTest::newRow("0 and -2") << "0"
                                  << "-2" << p << K << "64.5";
        QTest::newRow("empty dry bulb") << ""
                                        << "20" << p << K << "";
        QTest::newRow("empty wet bulb") << "25"
                                        << "" << p << K << "";
        // Letters read as 0 and raise no fault; with K at 0 the drop vanishes and 73.8031714895784
        // shows as 73.8.
        QTest::newRow("constant of letters reads as 0") << "25"
                                                        << "20" << p << "abc"
                                                        << "73.8";
        QTest::newRow("empty constant reads as 0") << "25"
                                                   << "20" << p << ""
                                                   << "73.8";
        QTest::newRow("full-width input") << "２５"
                                          << "２０" << p << K << "63.3";
        QTest::newRow("absolute zero faults") << "25"
                                              << "-273.16" << p << K << FaultNotice();
        QTest::newRow("below absolute zero faults") << "-300"
                                                    << "20" << p << K << FaultNotice();
        // The fault arises while the text is read, before any formula runs, and must still end in
        // the notice instead of an exception.
        QTest::newRow("beyond the double range") << "1e999"
                                                 << "20" << p << K << FaultNotice();
        QTest::newRow("overflowing product") << "1e308"
                                             << "-1e308" << p << K << FaultNotice();
        // Each factor fits a double, but K p would be 1e616.
        QTest::newRow("huge pressure") << "25"
                                       << "20"
                                       << "1e308"
                                       << "1e308" << FaultNotice();
    }
    void resultText()
    {
        QFETCH(QString, dry);
        QFETCH(QString, wet);
        QFETCH(QString, pressure);
        QFETCH(QString, constant);
        QFETCH(QString, expected);
        QCOMPARE(ResultText(dry, wet, pressure, constant), expected);
    }

    // The rounding of a computed humidity, on its own: the worked examples, and the near ties
    // where rounding the humidity instead of its 15-digit text read back shows another figure.
    void humidityText_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("shown");
        // The path is humidity, 15-digit text, number, one decimal. It matters next to a tie:
        // 63.24999999999998 becomes "63.25" at 15 digits and shows as 63.3, whereas rounding it
        // directly would give 63.2.
        QTest::newRow("worked example") << 63.282490071972205 << "63.3";
        QTest::newRow("exactly hundred") << 100.0 << "100";
        QTest::newRow("negative") << -19.8319639187536 << "-19.8";
        QTest::newRow("above hundred") << 149.750585492403 << "149.8";
        for (const NearTie &tie : NearTieHumidities)
            QTest::newRow(tie.name) << tie.humidity << QString::fromLatin1(tie.shown);
    }
    void humidityText()
    {
        QFETCH(double, h);
        QFETCH(QString, shown);
        QCOMPARE(HumidityText(h), shown);
    }

    void humidityTextFaultsWhereRoundDoes()
    {
        // The largest double passes through its text and back, since TextFromNumber gives it 17
        // digits; the fault comes from Round, which scales it by 10.
        QVERIFY_THROWS_EXCEPTION(CalcFault, HumidityText(std::numeric_limits<double>::max()));
    }

    // A humidity computed once shows as the text ResultText gives; a fault, of the formulas or
    // of the rounding, as the notice.
    void resultTextOfComputed_data()
    {
        QTest::addColumn<double>("h");
        // The kind travels as an int so that -1 can stand for no fault; h is not used in a row
        // that has one.
        QTest::addColumn<int>("fault"); // -1: none
        QTest::addColumn<QString>("shown");
        QTest::newRow("a figure") << 63.2824900719722 << -1 << "63.3";
        QTest::newRow("division by zero")
            << 0.0 << int(CalcFault::Kind::DivisionByZero) << FaultNotice();
        QTest::newRow("invalid argument")
            << 0.0 << int(CalcFault::Kind::InvalidArgument) << FaultNotice();
        QTest::newRow("overflow") << 0.0 << int(CalcFault::Kind::Overflow) << FaultNotice();
        // The computation itself succeeded, so ok() is true and the fault appears only in the
        // rounding. ResultTextOf has to handle that as well as a stored fault.
        QTest::newRow("a figure whose rounding overflows")
            << std::numeric_limits<double>::max() << -1 << FaultNotice();
    }
    void resultTextOfComputed()
    {
        QFETCH(double, h);
        QFETCH(int, fault);
        QFETCH(QString, shown);
        // Built directly from a figure or a kind; further down the same outcome is produced by a
        // throw, so both ways into Computed are covered.
        const Computed<double> computed =
            fault < 0 ? Computed<double>(h) : Computed<double>(CalcFault::Kind(fault));
        QCOMPARE(computed.ok(), fault < 0);
        QCOMPARE(ResultTextOf(computed), shown);
        // Computing must catch the CalcFault thrown inside and keep its kind; if the exception
        // escaped, the test would fail here.
        const Computed<double> caught = Computing([&]() -> double {
            if (fault >= 0)
                throw CalcFault(CalcFault::Kind(fault));
            return h;
        });
        QCOMPARE(caught.ok(), fault < 0);
        // The kind is asked for only when there is a fault, and compared as int to match the
        // column.
        if (!caught.ok())
            QCOMPARE(int(caught.fault()), fault);
    }
};

QTEST_APPLESS_MAIN(TestResultText)
#include "tst_resulttext.moc"
