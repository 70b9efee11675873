#include "calcfault.h"
#include "numbertext.h"
#include "psychrometrics.h"
#include "resulttext.h"

#include <QCryptographicHash>
#include <QTest>
#include <QtEndian>
#include <bit>
#include <functional>

// One reading's contribution to a grid's hash.
using Feed = std::function<void(QCryptographicHash &, double dry, double wet)>;
Q_DECLARE_METATYPE(Feed)

// Every result of a large grid of readings, down to the last bit, against digests kept here.
// A compiler that fuses a multiply and an add, a faster formula that rounds once less, or a
// library whose logarithm differs in the last bit changes some of the two million results, and
// with them the digest; the small tables of the other suites would seldom notice.
//
// The grid: 1000 dry-bulb readings from -10.00 to 39.95 °C in steps of 0.05, times 2000
// wet-bulb readings from -15.000 to 34.975 °C in steps of 0.025, the wet bulb both below and
// above the dry bulb. Each reading is the double nearest to its decimal text, as typing it gives.
class TestGridDigest : public QObject
{
    Q_OBJECT

    static constexpr int DryCount = 1000;
    static constexpr int WetCount = 2000;

    static double Dry(int i) { return (5 * i - 1000) / 100.0; }
    static double Wet(int j) { return (25 * j - 15000) / 1000.0; }

    static QByteArray GridDigest(const Feed &feed)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (int i = 0; i < DryCount; ++i)
            for (int j = 0; j < WetCount; ++j)
                feed(hash, Dry(i), Wet(j));
        return hash.result().toHex();
    }

    static Feed HumidityBits(double K, double p)
    {
        return [K, p](QCryptographicHash &hash, double dry, double wet) {
            try {
                const quint64 bits =
                    qToLittleEndian(std::bit_cast<quint64>(RelativeHumidity(dry, wet, K, p)));
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(&bits), sizeof bits));
            } catch (const CalcFault &fault) {
                hash.addData(QByteArray("fault ") + QByteArray::number(int(fault.kind())));
            }
        };
    }

    static Feed ShownText(const QString &pressure, const QString &constant)
    {
        return [pressure, constant](QCryptographicHash &hash, double dry, double wet) {
            const QString shown =
                ResultText(TextFromNumber(dry), TextFromNumber(wet), pressure, constant);
            hash.addData(shown.toUtf8() + '\n');
        };
    }

private Q_SLOTS:
    void gridDigest_data()
    {
        QTest::addColumn<Feed>("feed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("humidity bits, aspirated psychrometer")
            << HumidityBits(0.000662, 1007)
            << QByteArray("6c0c5ff2add788c2e36741b7aea5541c2ce2418130d26d8b8fadd58842fac016");
        QTest::newRow("humidity bits, household thermometer")
            << HumidityBits(0.0008, 1007)
            << QByteArray("bedcf1061de006b4a787578439acc9f1e6bd1c05415201dd05bb4bc5dcbf8ab1");
        QTest::newRow("shown text, aspirated psychrometer")
            << ShownText(QStringLiteral("1007"), QStringLiteral("0.000662"))
            << QByteArray("ee05bd04f47eaba264887c8e3ea947a2ff47a6d765d65b497f9d789796c04a15");
    }
    void gridDigest()
    {
        QFETCH(Feed, feed);
        QFETCH(QByteArray, expected);
        QCOMPARE(GridDigest(feed), expected);
    }

    // The grid's corners and its worked example, so that the grid is the one described above.
    void gridReadings()
    {
        QCOMPARE(Dry(0), -10.0);
        QCOMPARE(Dry(DryCount - 1), 39.95);
        QCOMPARE(Wet(0), -15.0);
        QCOMPARE(Wet(WetCount - 1), 34.975);
        QCOMPARE(Dry(700), 25.0);
        QCOMPARE(Wet(1400), 20.0);
    }
};

QTEST_APPLESS_MAIN(TestGridDigest)
#include "tst_griddigest.moc"
