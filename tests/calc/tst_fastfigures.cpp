#include "calcfault.h"
#include "computed.h"
#include "fastfigures.h"
#include "nearties.h"
#include "numbertext.h"
#include "psychrometrics.h"
#include "resulttext.h"

#include <QRandomGenerator>
#include <QTest>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

// The fast conversions of a file row against the window's own: the whole-field rule,
// TextFromNumber and Round, on millions of random and edge values.
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WETRA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(WETRA_SANITIZED)
// The sanitized run looks for memory faults; the ordinary build compares the millions.
constexpr int Samples = 100'000;
#else
constexpr int Samples = 2'000'000;
#endif

struct Parsed
{
    bool number = false, fault = false;
    double value = 0;
};

// The reading of a file's field by the program's one whole-field rule.
Parsed Window(const QString &text)
{
    Parsed p;
    try {
        const std::optional<double> number = WholeNumberFromText(text);
        p.number = number.has_value();
        p.value = number.value_or(0);
    } catch (const CalcFault &) {
        p = {false, true, 0};
    }
    return p;
}

// The fast path of a field and, where it does not serve, its text (UTF-8 here; wetra-calc
// decodes a CP932 field before it reaches the text).
Parsed Fast(const QByteArray &bytes)
{
    Parsed p;
    try {
        p.number =
            ReadPlainDecimal({bytes.constData(), std::size_t(bytes.size())}, false, p.value) ||
            ReadFieldText(QString::fromUtf8(bytes), p.value) == FieldKind::Number;
    } catch (const CalcFault &) {
        p = {false, true, 0};
    }
    return p;
}

// What text gives, or "fault" where it throws CalcFault.
template <typename Text> std::string OrFault(Text &&text)
{
    const Computed<std::string> shown = Computing(std::forward<Text>(text));
    return shown.ok() ? shown.value() : "fault";
}

// What the window shows for h, and what the fast path appends.
std::string WindowHumidity(double h)
{
    return OrFault([&] { return HumidityText(h).toStdString(); });
}

std::string FastHumidity(double h)
{
    return OrFault([&] {
        std::string out;
        AppendHumidityText(out, h);
        return out;
    });
}

std::string WindowRounded(double x)
{
    return OrFault([&] { return TextFromNumber(Round(x, 1)).toStdString(); });
}

std::string FastRounded(double x)
{
    return OrFault([&] {
        std::string out;
        AppendRoundedText(out, x);
        return out;
    });
}

// Values where the rounding is closest to a tie: each tenth plus 0.05, and its neighbours.
QList<double> NearTies(QRandomGenerator &random, int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i) {
        const double tie = (random.bounded(30000) - 10000) / 10.0 + 0.05;
        double v = tie;
        const int steps = random.bounded(40) - 20;
        for (int s = 0; s < std::abs(steps); ++s)
            v = std::nextafter(v, steps < 0 ? -INFINITY : INFINITY);
        values.append(v);
    }
    return values;
}

double AnyDouble(QRandomGenerator &random)
{
    double v;
    do {
        v = std::bit_cast<double>(random.generate64());
    } while (!std::isfinite(v));
    return v;
}

QByteArray FieldText(QRandomGenerator &random)
{
    const double v = (random.bounded(2000000) - 1000000) / std::pow(10.0, random.bounded(8));
    QByteArray text;
    switch (random.bounded(8)) {
    case 0:
        text = QByteArray::number(v, 'g', 17);
        break;
    case 1:
        text = QByteArray::number(AnyDouble(random), 'g', random.bounded(1, 18));
        break;
    case 2:
        text = QByteArray::number(v, 'f', random.bounded(0, 20));
        break;
    case 3:
        text = QByteArray::number(v, 'e', random.bounded(0, 10)).toUpper();
        break;
    default:
        text = QByteArray::number(v, 'f', random.bounded(0, 3));
        break;
    }
    // Now and then what a hand-kept log holds: a sign, blanks, a unit, a stray character.
    static const char *const Extras[] = {"+", " ", "-", ".", "e", "℃", "x", "1", "0", "\t"};
    const int extras = random.bounded(4) == 0 ? random.bounded(1, 3) : 0;
    for (int i = 0; i < extras; ++i)
        text.insert(random.bounded(text.size() + 1), Extras[random.bounded(10)]);
    return text;
}

} // namespace

class TestFastFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsReadAsTheWindowReads_data()
    {
        QTest::addColumn<QByteArray>("field");
        for (const char *field : {"25",
                                  "-5",
                                  "-0",
                                  "0",
                                  ".5",
                                  "5.",
                                  "-.5",
                                  "+7",
                                  "1e2",
                                  "1E-1",
                                  "25.5℃",
                                  " 2 5",
                                  "1,5",
                                  "abc",
                                  "-",
                                  ".",
                                  "",
                                  "e5",
                                  "999999999999999",
                                  "9999999999999999",
                                  "0.000000000000001",
                                  "1e999",
                                  "-2e400",
                                  "1e-999",
                                  "２５．５",
                                  "－３",
                                  "12345678901234567890.5"})
            QTest::newRow(field) << QByteArray(field);
    }
    void fieldsReadAsTheWindowReads()
    {
        QFETCH(QByteArray, field);
        const Parsed window = Window(QString::fromUtf8(field)), fast = Fast(field);
        QCOMPARE(fast.fault, window.fault);
        if (fast.fault)
            return;
        QCOMPARE(fast.number, window.number);
        if (fast.number)
            QCOMPARE(std::bit_cast<quint64>(fast.value), std::bit_cast<quint64>(window.value));
    }

    void randomFieldsReadAsTheWindowReads()
    {
        QRandomGenerator random(13);
        for (int i = 0; i < Samples; ++i) {
            const QByteArray field = FieldText(random);
            const Parsed window = Window(QString::fromUtf8(field)), fast = Fast(field);
            const bool same =
                fast.fault == window.fault && fast.number == window.number &&
                (!fast.number || fast.fault ||
                 std::bit_cast<quint64>(fast.value) == std::bit_cast<quint64>(window.value));
            if (!same)
                QFAIL(qPrintable("differs for \"" + QString::fromUtf8(field) + "\" (" +
                                 field.toHex() + ")"));
        }
    }

    void humidityTextIsTheWindows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("ordinary humidities") << "ordinary";
        QTest::newRow("near the ties of the rounding") << "ties";
        QTest::newRow("any finite double") << "any";
    }
    void humidityTextIsTheWindows()
    {
        QFETCH(QString, kind);
        QRandomGenerator random(kind.size());
        QList<double> values;
        if (kind == "ties") {
            values = NearTies(random, Samples);
        } else {
            for (int i = 0; i < Samples; ++i)
                values.append(kind == "any" ? AnyDouble(random)
                                            : random.generateDouble() * 1400 - 200);
        }
        values += {0.0,
                   -0.0,
                   100,
                   63.25,
                   -0.05,
                   99.95,
                   999.95,
                   1e15,
                   -1e15,
                   1e300,
                   std::numeric_limits<double>::max(),
                   -std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::denorm_min()};
        for (double h : values) {
            if (FastHumidity(h) != WindowHumidity(h))
                QFAIL(qPrintable(QString::number(h, 'g', 17) + ": " +
                                 QString::fromStdString(FastHumidity(h)) + " against " +
                                 QString::fromStdString(WindowHumidity(h))));
            if (FastRounded(h) != WindowRounded(h))
                QFAIL(qPrintable(QString::number(h, 'g', 17) +
                                 " rounded: " + QString::fromStdString(FastRounded(h)) +
                                 " against " + QString::fromStdString(WindowRounded(h))));
        }
    }

    // The window's figures at the ties, held as written: the fast path must send each of these
    // through the 15-digit text, as the window does.
    void humidityTextAtNearTies_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("shown");
        for (const NearTie &tie : NearTieHumidities)
            QTest::newRow(tie.name) << tie.humidity << QString::fromLatin1(tie.shown);
    }
    void humidityTextAtNearTies()
    {
        QFETCH(double, h);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(FastHumidity(h)), shown);
    }
};

QTEST_APPLESS_MAIN(TestFastFigures)
#include "tst_fastfigures.moc"
