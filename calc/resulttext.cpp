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
        return HumidityText(RelativeHumidity(NumberFromText(dry), NumberFromText(wet),
                                             NumberFromText(constant), NumberFromText(pressure)));
    } catch (const CalcFault &) {
        return FaultNotice();
    }
}

QString HumidityText(double h)
{
    const QString unrounded = TextFromNumber(h);
    return TextFromNumber(Round(NumberFromText(unrounded), 1));
}

QString FaultNotice()
{
    return QStringLiteral("エラー");
}
