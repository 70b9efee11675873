/*
 * Checks the humidity formulas from the inside out: the steps of the saturation pressure, that
 * pressure itself, the vapour pressure, the relative humidity and the final rounding. Results are
 * compared as texts of the reference's digits, or bit for bit where the order of operations
 * matters. A second strand gives bad input and checks which kind of CalcFault comes out, since
 * several steps can fail at once and the first in order must win. The worked example, dry 25 and
 * wet 20 with constant 0.000662 and pressure 1007, runs through most layers, so a failure can be
 * traced to the lowest layer that breaks.
 */
#include "calcfault.h"
#include "numbertext.h"
#include "psychrometrics.h"
#include "referencedigits.h"

#include <QTest>
#include <cmath>

namespace {

// The formula a fault row calls.
enum class Formula
{
    Saturation,
    Log10,
    // The one argument serves as both K and p, with the bulbs fixed at 25 and 20.
    Humidity,
    Round,
};

} // namespace

// The reference figures of the formulas: intermediates to 12 significant digits, humidities to
// 15 (their result text). Every digit given must match.
class TestPsychrometrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // For 20 degrees, T is 20 + 273.16 = 293.16 and r is 373.16 / 293.16. The sum a + b + c + d
    // gives s = 1.36784725131, 10^s is 23.3263749004, and the square term 0.00014 * 400 = 0.056
    // brings the result to 23.3823749004. A wrong result can so be followed back to its first
    // wrong step.
    void workedExampleSteps_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QStringList>("steps");
        // T, r, a, b, q, c, d, s, 10^s, 0.00014 t^2, saturation pressure
        QTest::newRow("wet bulb 20")
            << 20.0 << QStringList{"293.16",         "1.27288852504",   "-2.1566325556",
                                   "0.526894370542", "-0.999589512089", "-0.00812946158392",
                                   "3.00571489795",  "1.36784725131",   "23.3263749004",
                                   "0.056",          "23.3823749004"};
        QTest::newRow("dry bulb 25")
            << 25.0 << QStringList{"298.16",         "1.25154279581",   "-1.98793768446",
                                   "0.489964798677", "-0.999596395774", "-0.00812951756755",
                                   "3.00571489795",  "1.49961249459",   "31.5945733153",
                                   "0.0875",         "31.6820733153"};
    }
    void workedExampleSteps()
    {
        QFETCH(double, t);
        QFETCH(QStringList, steps);
        const SaturationSteps s = SaturationPressureSteps(t);
        // The order must match both the names below and the lists in the rows, as all three are
        // read with one index; a new step needs a place in each of them and a higher loop limit.
        const double actual[] = {s.T, s.r, s.a,        s.b,          s.q,     s.c,
                                 s.d, s.s, s.powerOfS, s.squareTerm, s.result};
        const char *names[] = {"T", "r", "a", "b", "q", "c", "d", "s", "10^s", "t2", "result"};
        // The step's name is put in front of both texts so that a failure message tells which step
        // is off.
        for (int i = 0; i < 11; ++i)
            QCOMPARE(QString(QLatin1String(names[i]) + ' ' + ToDigitsOf(actual[i], steps[i])),
                     QString(QLatin1String(names[i]) + ' ' + steps[i]));
        // Ties the step-by-step function to the one the other formulas use: they must agree to the
        // last bit, or the steps checked above would say nothing about it.
        QCOMPARE_EXACT(s.result, SaturationPressure(t));
    }

    void steamPointLogarithm()
    {
        // This is the d of the steps above, the same at every temperature, here to 15 digits
        // instead of 12.
        QCOMPARE(ToDigitsOf(LOG10(1013.246), "3.00571489794903"), "3.00571489794903");
    }

    // The rows for 20 and 25 degrees repeat the results of the worked steps; those for 0 and -2
    // are the two pressures behind the humidity row "0 and -2".
    void saturationPressure_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 C") << 0.0 << "6.10394997217";
        QTest::newRow("10 C") << 10.0 << "12.2706610023";
        QTest::newRow("20 C") << 20.0 << "23.3823749004";
        QTest::newRow("25 C") << 25.0 << "31.6820733153";
        QTest::newRow("30 C") << 30.0 << "42.4344739622";
        QTest::newRow("-2 C") << -2.0 << "5.27320632675";
    }
    void saturationPressure()
    {
        QFETCH(double, t);
        QFETCH(QString, expected);
        QCOMPARE(ToDigitsOf(SaturationPressure(t), expected), expected);
    }

    void relativeHumidity_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("wet");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("p");
        QTest::addColumn<QString>("text");
        // K p is 0.000662 * 1007 = 0.666634 and the drop 5 * 0.666634 = 3.33317. So e is
        // 23.3823749004 - 3.33317 = 20.0492049004, and dividing by 31.6820733153 and multiplying
        // by 100 gives 63.28.
        QTest::newRow("worked example") << 25.0 << 20.0 << 0.000662 << 1007.0 << "63.2824900719722";
        QTest::newRow("household constant")
            << 25.0 << 20.0 << 0.0008 << 1007.0 << "61.0893570876374";
        // With K or p at 0 the drop vanishes and the ratio of the two saturation pressures is
        // left: 23.3823749004 / 31.6820733153 * 100 = 73.80.
        QTest::newRow("constant 0") << 25.0 << 20.0 << 0.0 << 1007.0 << "73.8031714895784";
        QTest::newRow("pressure 0") << 25.0 << 20.0 << 0.000662 << 0.0 << "73.8031714895784";
        QTest::newRow("30 and 25") << 30.0 << 25.0 << 0.000662 << 1007.0 << "66.8063031500438";
        QTest::newRow("10 and 8") << 10.0 << 8.0 << 0.000662 << 1007.0 << "76.4840581344412";
        QTest::newRow("0 and -2") << 0.0 << -2.0 << 0.000662 << 1007.0 << "64.5473561335016";
        QTest::newRow("equal temperatures") << 20.0 << 20.0 << 0.000662 << 1007.0 << "100";
        // The result is not held within 0 to 100. Here the drop is negative and raises e to
        // 35.0152433153 over 23.3823749004; in the next row the drop exceeds the wet bulb's
        // pressure and the humidity falls below 0.
        QTest::newRow("wet above dry") << 20.0 << 25.0 << 0.000662 << 1007.0 << "149.750585492403";
        QTest::newRow("large depression")
            << 40.0 << 5.0 << 0.000662 << 1007.0 << "-19.8319639187536";
    }
    void relativeHumidity()
    {
        QFETCH(double, dry);
        QFETCH(double, wet);
        QFETCH(double, K);
        QFETCH(double, p);
        QFETCH(QString, text);
        QCOMPARE(TextFromNumber(RelativeHumidity(dry, wet, K, p)), text);
    }

    // Readings at which an operation formed in another order changes the last bits, one for each
    // such change: the expected doubles come from the steps transcribed one by one in another
    // language, with the same double arithmetic and the same library logarithm and power. The
    // saturation pressure is the checked path, the humidity the unchecked one.
    void operationOrder_data()
    {
        // Floating-point sums and products depend on their grouping, so a tidied formula that is
        // equal on paper can fail here. Compiler options that let operations be regrouped or fused
        // can do the same. Each row names the order to keep and then the one it rules out.
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("wet");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("humidity");
        QTest::newRow("s summed ((a + b) + c) + d, not (a + b) + (c + d)")
            << 8.0 << 7.9 << 10.645520849627138 << 98.69840211289304;
        QTest::newRow("s summed ((a + b) + c) + d, not ((a + c) + b) + d")
            << 2.5 << 2.4 << 7.254151708662819 << 98.37771349092381;
        QTest::newRow(
            "s summed ((a + b) + c) + d, not ((a + b) + d) + c; (e / S) 100, not e 100 / S")
            << 0.5 << 0.4 << 6.28352518407477 << 98.22584365229471;
        QTest::newRow("s summed ((a + b) + c) + d, not a + ((b + c) + d)")
            << 3.0 << 2.9 << 7.516772680792345 << 98.41233225899913;
        QTest::newRow("c = (10^-3 8.1328) q, not 10^-3 (8.1328 q) nor 0.0081328 q")
            << 23.0 << 22.6 << 27.424135995381516 << 96.6558601199129;
        QTest::newRow("c = (10^-3 8.1328) q, not (8.1328 q) / 1000")
            << 0.0 << -2.6 << 5.044625710806573 << 54.24974526174834;
        QTest::newRow("a = (r - 1) -7.90298, not r -7.90298 + 7.90298")
            << 1.0 << 0.9 << 6.514629060506518 << 98.26593455294179;
        // At this cold the power of ten adds only about 0.00004 to a square term of about 1.39916,
        // so a change in the last bit of the square term is not lost in the sum.
        QTest::newRow("0.00014 t^2, not (0.00014 t) t")
            << -99.5 << -99.97 << 1.399195510191431 << 78.34196996289648;
        QTest::newRow("K p formed first, not K (p (dry - wet))")
            << 0.0 << -0.6 << 5.843194580958665 << 89.17527512146216;
        QTest::newRow("K p formed first, not (K (dry - wet)) p")
            << 4.5 << 2.7 << 7.410726032505509 << 73.8070378102566;
    }
    void operationOrder()
    {
        QFETCH(double, dry);
        QFETCH(double, wet);
        QFETCH(double, saturation);
        QFETCH(double, humidity);
        // The wet bulb's pressure is compared on its own; the dry bulb's enters only as the
        // divisor of the humidity.
        QCOMPARE_EXACT(SaturationPressure(wet), saturation);
        QCOMPARE_EXACT(RelativeHumidity(dry, wet, 0.000662, 1007.0), humidity);
    }

    // The humidity forms its two saturation pressures without a check between the steps and
    // looks back only at the end; each fault must still come out, as the one its first failing
    // step signals.
    void humidityFaults_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("wet");
        QTest::addColumn<double>("K");
        // The alias after this line is called K like the column before it; in the test function K
        // is the double again.
        QTest::addColumn<CalcFault::Kind>("kind");
        using K = CalcFault::Kind;
        // T is -273.16 + 273.16 = 0, and r divides by it.
        QTest::newRow("wet bulb at absolute zero")
            << 25.0 << -273.16 << 0.000662 << K::DivisionByZero;
        QTest::newRow("dry bulb at absolute zero")
            << -273.16 << 20.0 << 0.000662 << K::DivisionByZero;
        // T is -26.84, which makes r negative, and its logarithm is an invalid argument.
        QTest::newRow("wet bulb below absolute zero")
            << 25.0 << -300.0 << 0.000662 << K::InvalidArgument;
        QTest::newRow("dry bulb below absolute zero")
            << -300.0 << 20.0 << 0.000662 << K::InvalidArgument;
        // 1e155 squared is 1e310, beyond the largest double of about 1.8e308.
        QTest::newRow("wet bulb whose square overflows")
            << 25.0 << 1e155 << 0.000662 << K::Overflow;
        QTest::newRow("dry bulb whose square overflows")
            << 1e155 << 20.0 << 0.000662 << K::Overflow;
        // K p is 1.007e308 and still fits; multiplied by the difference of 5 it does not.
        QTest::newRow("drop beyond the double range") << 25.0 << 20.0 << 1e305 << K::Overflow;
        // With K ten times larger, K p itself is 1.007e309 and overflows before the wet bulb is
        // looked at.
        QTest::newRow("first fault wins: K p before the wet bulb")
            << 25.0 << -300.0 << 1e306 << K::Overflow;
        // K p fits again, so the logarithm for the wet bulb fails first, although the drop, 325
        // times K p, would overflow after it.
        QTest::newRow("first fault wins: the wet bulb before the drop")
            << 25.0 << -300.0 << 1e305 << K::InvalidArgument;
        // The wet bulb is good here and the drop of -320 times K p overflows before the dry bulb's
        // pressure is needed. Forming the dry bulb's pressure earlier would turn this into
        // InvalidArgument.
        QTest::newRow("first fault wins: the drop before the dry bulb")
            << -300.0 << 20.0 << 1e305 << K::Overflow;
    }
    void humidityFaults()
    {
        QFETCH(double, dry);
        QFETCH(double, wet);
        QFETCH(double, K);
        QFETCH(CalcFault::Kind, kind);
        try {
            RelativeHumidity(dry, wet, K, 1007.0);
            QFAIL("no fault signalled");
        } catch (const CalcFault &fault) {
            QCOMPARE(fault.kind(), kind);
        }
    }

    // The e of the humidity, which the other quantities of a reading share: the wet bulb's
    // saturation pressure less K p (dry - wet), K p formed first.
    void vapourPressure_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("wet");
        QTest::addColumn<double>("K");
        QTest::addColumn<QString>("expected");
        QTest::newRow("worked example") << 25.0 << 20.0 << 0.000662 << "20.0492049004";
        // The drop is 0.0008 * 1007 * 5 = 4.028, and 23.3823749004 - 4.028 = 19.3543749004.
        QTest::newRow("household constant") << 25.0 << 20.0 << 0.0008 << "19.3543749004";
        QTest::newRow("equal temperatures") << 20.0 << 20.0 << 0.000662 << "23.3823749004";
        QTest::newRow("wet above dry") << 20.0 << 25.0 << 0.000662 << "35.0152433153";
    }
    void vapourPressure()
    {
        QFETCH(double, dry);
        QFETCH(double, wet);
        QFETCH(double, K);
        QFETCH(QString, expected);
        const double e = VapourPressure(dry, wet, K, 1007.0);
        QCOMPARE(ToDigitsOf(e, expected), expected);
        // Grouped as in the formula on purpose: the exact comparisons that follow hold only if the
        // test rounds at the same places.
        const double drop = (K * 1007.0) * (dry - wet);
        QCOMPARE_EXACT(e, SaturationPressure(wet) - drop);
        // The right side is built from the checked functions, so this also shows that the
        // humidity's own unchecked path gives the same bits.
        QCOMPARE_EXACT(RelativeHumidity(dry, wet, K, 1007.0),
                       (e / SaturationPressure(dry)) * 100.0);
    }

    // The first failing step names the fault: K p, the wet bulb, the drop, e.
    void vapourPressureFaults_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("wet");
        QTest::addColumn<double>("K");
        QTest::addColumn<CalcFault::Kind>("kind");
        using K = CalcFault::Kind;
        // No row has a faulty dry bulb: it enters the vapour pressure only through the difference
        // dry - wet, and no saturation pressure is formed from it.
        QTest::newRow("K p overflows before the wet bulb's fault")
            << 25.0 << -300.0 << 1e306 << K::Overflow;
        QTest::newRow("wet bulb at absolute zero")
            << 25.0 << -273.16 << 0.000662 << K::DivisionByZero;
        QTest::newRow("wet bulb before the drop") << 25.0 << -300.0 << 1e305 << K::InvalidArgument;
        QTest::newRow("drop beyond the double range") << 25.0 << 20.0 << 1e305 << K::Overflow;
    }
    void vapourPressureFaults()
    {
        QFETCH(double, dry);
        QFETCH(double, wet);
        QFETCH(double, K);
        QFETCH(CalcFault::Kind, kind);
        try {
            VapourPressure(dry, wet, K, 1007.0);
            QFAIL("no fault signalled");
        } catch (const CalcFault &fault) {
            QCOMPARE(fault.kind(), kind);
        }
    }

    void equalTemperaturesGiveExactlyHundred()
    {
        // The difference is 0 and so is the drop, which makes e the very double it is divided by.
        // The quotient is then exactly 1, provided both pressures come from the same sequence of
        // operations.
        QCOMPARE_EXACT(RelativeHumidity(-10.0, -10.0, 0.000662, 1007.0), 100.0);
    }

    void round_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // Halves go up, towards plus infinity, as floor(10 x + 0.5) / 10 does: 2.25 gives 23 / 10
        // and -2.25 gives -22 / 10. std::round moves halves away from zero and would give -2.3 for
        // the second, and -0.1 for -0.05.
        QTest::newRow("half up") << 2.25 << 2.3;
        QTest::newRow("negative half towards plus infinity") << -2.25 << -2.2;
        QTest::newRow("negative below half") << -2.26 << -2.3;
        QTest::newRow("carries to a whole number") << 99.95 << 100.0;
        QTest::newRow("small negative to zero") << -0.05 << 0.0;
        QTest::newRow("worked example") << 63.2824900719722 << 63.3;
    }
    void round()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        QCOMPARE_EXACT(Round(x, 1), expected);
    }

    void roundOfSmallNegativeShowsAsZero()
    {
        // The sign must not survive as "-0".
        QCOMPARE(TextFromNumber(Round(-0.05, 1)), QStringLiteral("0"));
    }

    void faults_data()
    {
        QTest::addColumn<Formula>("formula");
        QTest::addColumn<double>("argument");
        QTest::addColumn<CalcFault::Kind>("kind");
        using K = CalcFault::Kind;
        QTest::newRow("saturation at absolute zero")
            << Formula::Saturation << -273.16 << K::DivisionByZero;
        QTest::newRow("saturation below absolute zero")
            << Formula::Saturation << -300.0 << K::InvalidArgument;
        QTest::newRow("saturation of a huge temperature")
            << Formula::Saturation << 1e155 << K::Overflow;
        // The logarithm of 0 counts as an invalid argument. DivisionByZero at absolute zero comes
        // from the division by T, before any logarithm is taken.
        QTest::newRow("log of zero") << Formula::Log10 << 0.0 << K::InvalidArgument;
        QTest::newRow("log of a negative number") << Formula::Log10 << -1.0 << K::InvalidArgument;
        QTest::newRow("humidity with an overflowing K p")
            << Formula::Humidity << 1e200 << K::Overflow;
        // Rounding to one decimal scales by 10, and 1.7e309 no longer fits, though the argument
        // itself does.
        QTest::newRow("round beyond the double range") << Formula::Round << 1.7e308 << K::Overflow;
    }
    void faults()
    {
        QFETCH(Formula, formula);
        QFETCH(double, argument);
        QFETCH(CalcFault::Kind, kind);
        try {
            // There is no default, so a compiler can warn when a Formula is added without a case.
            // The results are dropped because only the exception matters.
            switch (formula) {
            case Formula::Saturation:
                SaturationPressure(argument);
                break;
            case Formula::Log10:
                LOG10(argument);
                break;
            case Formula::Humidity:
                RelativeHumidity(25.0, 20.0, argument, argument);
                break;
            case Formula::Round:
                Round(argument, 1);
                break;
            }
            QFAIL("no fault signalled");
        } catch (const CalcFault &fault) {
            QCOMPARE(fault.kind(), kind);
        }
    }
};

QTEST_APPLESS_MAIN(TestPsychrometrics)
#include "tst_psychrometrics.moc"
