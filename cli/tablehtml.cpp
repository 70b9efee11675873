#include "humiditytable.h"

#include <algorithm>

namespace {

// Millimetres of an A4 sheet inside 10 mm margins, the heading's share taken off the height.
constexpr double LongSide = 277, ShortSide = 190, Heading = 24;
constexpr double MillimetresPerPoint = 25.4 / 72;

// The largest font, in points, at which the table fits a sheet of that width and height: a row
// is about 1.25 lines plus its rule, a cell about five digits wide plus padding.
double FittingPoints(double width, double height, qsizetype rows, qsizetype columns)
{
    const double perRow = (height - Heading) / double(rows + 1) - 0.3;
    const double perColumn = width / double(columns + 1) - 0.8;
    return std::min(
        {10.0, perRow / (1.25 * MillimetresPerPoint), perColumn / (3.1 * MillimetresPerPoint)});
}

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Points(double points)
{
    return QString::number(std::max(points, 3.0), 'f', 1) + QLatin1String("pt");
}

} // namespace

std::string TableHtml(const HumidityTable &table)
{
    const qsizetype rows = table.dry.size(), columns = table.difference.size();
    const double portrait = FittingPoints(ShortSide, LongSide, rows, columns);
    const double landscape = FittingPoints(LongSide, ShortSide, rows, columns);
    const bool wide = landscape > portrait;
    const RunSettings &s = table.settings;
    const QString type =
        s.aspirated ? QStringLiteral("アスマン通風温湿度計") : QStringLiteral("家庭用温湿度計");
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>湿度表</title>\n<style>\n");
    html += QStringLiteral("@page { size: A4 %1; margin: 10mm; }\n")
                .arg(wide ? "landscape" : "portrait");
    html +=
        QStringLiteral("body { margin: 0; font-family: \"IPAPGothic\", \"IPAGothic\", sans-serif; "
                       "font-size: %1; color: #000; }\n"
                       "h1 { font-size: 14pt; margin: 0 0 1mm; }\n"
                       "p { font-size: 9pt; margin: 0 0 2mm; }\n"
                       "table { %2border-collapse: collapse; font-variant-numeric: tabular-nums; "
                       "page-break-inside: avoid; }\n"
                       "th, td { border: 0.2mm solid #888; padding: 0 0.6mm; text-align: right; "
                       "line-height: 1.2; }\n"
                       "th { background: #eee; }\n"
                       "tbody tr:nth-child(5n) td, tbody tr:nth-child(5n) th "
                       "{ border-bottom: 0.4mm solid #000; }\n"
                       "</style>\n</head>\n<body>\n")
            // A wide table fills the sheet; a narrow one keeps its cells together.
            .arg(Points(wide ? landscape : portrait),
                 columns >= 10 ? QStringLiteral("width: 100%; ") : QString());
    html +=
        QStringLiteral("<h1>湿度表（相対湿度 ％）</h1>\n<p>補正気圧 %1 mb（hPa）　乾湿定数 %2　%3"
                       "<br>行は乾球温度（℃）、列は乾球温度と湿球温度の差（℃）</p>\n")
            .arg(Escaped(s.pressure), Escaped(s.constant), Escaped(type));
    html += QStringLiteral("<table>\n<thead>\n<tr><th>乾球＼差</th>");
    for (const QString &difference : table.difference)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(difference));
    html += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (qsizetype r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr><th>%1</th>").arg(Escaped(table.dry[r]));
        for (const QString &cell : table.cells[std::size_t(r)])
            html += QStringLiteral("<td>%1</td>").arg(Escaped(cell));
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return html.toStdString();
}
