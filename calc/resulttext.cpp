#include "resulttext.h"

#include "calcfault.h"
#include "numbertext.h"
#include "psychrometrics.h"

QString ResultText(const QString &dry, const QString &wet, const QString &pressure,
                   const QString &constant)
{
    if (dry.isEmpty() || wet.isEmpty())
        return QString();
    return ResultText(dry, wet, SettingFiguresOf(pressure, constant));
}

SettingFigures SettingFiguresOf(const QString &pressure, const QString &constant)
{
    return {Computing([&] { return NumberFromText(pressure); }),
            Computing([&] { return NumberFromText(constant); })};
}

QString ResultText(const QString &dry, const QString &wet, const SettingFigures &settings)
{
    if (dry.isEmpty() || wet.isEmpty())
        return QString();
    if (!settings.pressure.ok() || !settings.constant.ok())
        return FaultNotice();
    return ResultTextOf(Computing([&] {
        return RelativeHumidity(NumberFromText(dry), NumberFromText(wet), settings.constant.value(),
                                settings.pressure.value());
    }));
}

QString ResultTextOf(const Computed<double> &h)
{
    if (!h.ok())
        return FaultNotice();
    const Computed<QString> shown = Computing([&] { return HumidityText(h.value()); });
    return shown.ok() ? shown.value() : FaultNotice();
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
