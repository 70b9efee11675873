#include "resulttext.h"

#include "calcfault.h"
#include "numbertext.h"
#include "psychrometrics.h"

QString ResultText(const QString &dry, const QString &wet, const QString &pressure,
                   const QString &constant)
{
    if (dry.isEmpty() || wet.isEmpty())
        return QString();
    try {
        const double h = RelativeHumidity(NumberFromText(dry), NumberFromText(wet),
                                          NumberFromText(constant), NumberFromText(pressure));
        // The label first holds the 15-digit text; the rounding works on that text read back,
        // not on h itself.
        const QString unrounded = TextFromNumber(h);
        return TextFromNumber(Round(NumberFromText(unrounded), 1));
    } catch (const CalcFault &) {
        return FaultNotice();
    }
}

QString FaultNotice()
{
    return QStringLiteral("エラー");
}
