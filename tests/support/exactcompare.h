#pragma once

#include <QByteArray>
#include <QTest>
#include <bit>
#include <type_traits>

// Qt Test's QCOMPARE on two doubles is a fuzzy compare: it passes QCOMPARE(0.0, 1e-315),
// QCOMPARE(1e-13, 0.0) and QCOMPARE(nextafter(100, 200), 100.0). Every figure of the formulas
// is meant to the last bit, so a double is compared with QCOMPARE_EXACT, which wants the same
// bits (0 and -0 differ; a not-a-number equals only the same not-a-number) and prints both
// values to 17 significant digits, enough to tell any two doubles apart.
//
// Every test includes this header first (wetra_add_test does it), and QCOMPARE itself refuses a
// floating-point value at compile time, so a fuzzy comparison cannot come back unnoticed.

namespace ExactCompare {

inline QByteArray Shown(double x)
{
    return QByteArray::number(x, 'g', 17) + " (bits 0x" +
           QByteArray::number(std::bit_cast<quint64>(x), 16) + ')';
}

inline bool Same(double actual, double expected, const char *actualText, const char *expectedText,
                 const char *file, int line)
{
    if (std::bit_cast<quint64>(actual) == std::bit_cast<quint64>(expected))
        return true;
    const QByteArray message = QByteArray("Compared doubles differ.\n   Actual   (") + actualText +
                               "): " + Shown(actual) + "\n   Expected (" + expectedText +
                               "): " + Shown(expected);
    QTest::qFail(message.constData(), file, line);
    return false;
}

template <typename T> constexpr bool IsFloating = std::is_floating_point_v<std::remove_cvref_t<T>>;

} // namespace ExactCompare

#define QCOMPARE_EXACT(actual, expected)                                                           \
    do {                                                                                           \
        if (!ExactCompare::Same(double(actual), double(expected), #actual, #expected, __FILE__,    \
                                __LINE__))                                                         \
            return;                                                                                \
    } while (false)

#undef QCOMPARE
#define QCOMPARE(actual, expected)                                                                 \
    do {                                                                                           \
        static_assert(!ExactCompare::IsFloating<decltype(actual)> &&                               \
                          !ExactCompare::IsFloating<decltype(expected)>,                           \
                      "QCOMPARE on a floating-point value is fuzzy: use QCOMPARE_EXACT");          \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))            \
            return;                                                                                \
    } while (false)
