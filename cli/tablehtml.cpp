#include "humiditytable.h"

#include <algorithm>

namespace {

// One A4 landscape sheet inside 10 mm margins holds the heading and RowsPerSheet rows of
// 3.8 mm under the column headings, and ColumnsPerSheet cells of 10 mm beside the row labels,
// at 8 pt. A larger table is cut into sheets of the same shape, each with its column headings
// and row labels, the rows and columns shared out evenly so that no sheet holds a lone row.
constexpr qsizetype RowsPerSheet = 42;
constexpr qsizetype ColumnsPerSheet = 26;

struct Cut
{
    qsizetype count; // pieces
    qsizetype size;  // items in each piece but the last
};

Cut EvenCut(qsizetype items, qsizetype perPiece)
{
    const qsizetype count = std::max<qsizetype>(1, (items + perPiece - 1) / perPiece);
    return {count, (items + count - 1) / count};
}

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Sheet(const HumidityTable &table, qsizetype row, qsizetype rows, qsizetype column,
              qsizetype columns)
{
    QString html = QStringLiteral("<table>\n<thead>\n<tr><th>乾球＼差</th>");
    for (qsizetype c = column; c < column + columns; ++c)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(table.difference[c]));
    html += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (qsizetype r = row; r < row + rows; ++r) {
        html += QStringLiteral("<tr><th>%1</th>").arg(Escaped(table.dry[r]));
        const QStringList &cells = table.cells[std::size_t(r)];
        for (qsizetype c = column; c < column + columns; ++c)
            html += QStringLiteral("<td>%1</td>").arg(Escaped(cells[c]));
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table>\n");
}

} // namespace

std::string TableHtml(const HumidityTable &table)
{
    const qsizetype rows = table.dry.size(), columns = table.difference.size();
    const CalculationSettings &s = table.settings;
    const QString type =
        s.aspirated ? QStringLiteral("アスマン通風温湿度計") : QStringLiteral("家庭用温湿度計");
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>湿度表</title>\n<style>\n"
                       "@page { size: A4 landscape; margin: 10mm; }\n"
                       "body { margin: 0; font-family: \"IPAPGothic\", \"IPAGothic\", sans-serif; "
                       "color: #000; }\n"
                       "h1 { font-size: 14pt; margin: 0 0 1mm; }\n"
                       "p { font-size: 9pt; margin: 0 0 2mm; }\n"
                       "table { border-collapse: collapse; table-layout: fixed; font-size: 8pt; "
                       "font-variant-numeric: tabular-nums; break-inside: avoid; }\n"
                       "table + table { break-before: page; }\n"
                       "th, td { width: 10mm; height: 3.6mm; box-sizing: border-box; "
                       "border: 0.2mm solid #888; padding: 0 0.6mm; text-align: right; "
                       "line-height: 3.2mm; white-space: nowrap; overflow: hidden; }\n"
                       "th { background: #eee; }\n"
                       "tbody tr:nth-child(5n) td, tbody tr:nth-child(5n) th "
                       "{ border-bottom: 0.4mm solid #000; }\n"
                       "</style>\n</head>\n<body>\n");
    html +=
        QStringLiteral("<h1>湿度表（相対湿度 ％）</h1>\n<p>補正気圧 %1 mb（hPa）　乾湿定数 %2　%3"
                       "<br>行は乾球温度（℃）、列は乾球温度と湿球温度の差（℃）</p>\n")
            .arg(Escaped(s.pressure), Escaped(s.constant), Escaped(type));
    const Cut rowCut = EvenCut(rows, RowsPerSheet), columnCut = EvenCut(columns, ColumnsPerSheet);
    for (qsizetype column = 0; column < columns; column += columnCut.size)
        for (qsizetype row = 0; row < rows; row += rowCut.size)
            html += Sheet(table, row, std::min(rowCut.size, rows - row), column,
                          std::min(columnCut.size, columns - column));
    html += QStringLiteral("</body>\n</html>\n");
    return html.toStdString();
}
