#include "humiditytable.h"

#include "numbertext.h"
#include "resulttext.h"
#include "usageerror.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxRows = 1000;
constexpr int MaxColumns = 100;

// The texts FROM, FROM + STEP, ... up to TO, each written as TextFromNumber writes it, so that
// 0.1 steps give "0.3" and not a binary neighbour of it.
QStringList Steps(const char *option, const Range &range, int limit)
{
    const QString texts[] = {ArgumentText(range.from), ArgumentText(range.to),
                             ArgumentText(range.step)};
    for (const QString &text : texts)
        if (!StartsWithNumber(text))
            throw UsageError(std::string(option) + " needs FROM:TO:STEP in numbers");
    double from = 0, to = 0, step = 0;
    try {
        from = NumberFromText(texts[0]);
        to = NumberFromText(texts[1]);
        step = NumberFromText(texts[2]);
    } catch (const std::exception &) {
        throw UsageError(std::string(option) + ": a number beyond the double range");
    }
    if (!(step > 0) || from > to)
        throw UsageError(std::string(option) + " needs FROM <= TO and a STEP above 0");
    // A step that lands on TO up to the last few bits counts as reaching it.
    const double count = std::floor((to - from) / step * (1 + 1e-12)) + 1;
    if (!(count <= limit))
        throw UsageError(std::string(option) + " gives more than " + std::to_string(limit) +
                         (limit == MaxRows ? " rows" : " columns"));
    QStringList steps;
    for (int i = 0; i < int(count); ++i)
        steps.append(TextFromNumber(from + i * step));
    return steps;
}

QString WetText(const QString &dry, const QString &difference)
{
    return TextFromNumber(NumberFromText(dry) - NumberFromText(difference));
}

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

HumidityTable BuildHumidityTable(const CalcOptions &options, const RunSettings &settings)
{
    HumidityTable table;
    table.settings = settings;
    table.dry = Steps("--dry", options.dry, MaxRows);
    table.difference = Steps("--difference", options.difference, MaxColumns);
    for (const QString &dry : table.dry) {
        QStringList row;
        for (const QString &difference : table.difference)
            row.append(
                ResultText(dry, WetText(dry, difference), settings.pressure, settings.constant));
        table.cells.push_back(row);
    }
    return table;
}

std::string TableText(const HumidityTable &table)
{
    const QString corner = QStringLiteral("dry\\difference");
    std::vector<qsizetype> widths{corner.size()};
    for (const QString &dry : table.dry)
        widths[0] = std::max(widths[0], dry.size());
    for (qsizetype c = 0; c < table.difference.size(); ++c) {
        qsizetype width = table.difference[c].size();
        for (const QStringList &row : table.cells)
            width = std::max(width, row[c].size());
        widths.push_back(width);
    }
    QString text = corner.leftJustified(widths[0]);
    for (qsizetype c = 0; c < table.difference.size(); ++c)
        text += u' ' + table.difference[c].rightJustified(widths[c + 1]);
    text += u'\n';
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        text += table.dry[qsizetype(r)].rightJustified(widths[0]);
        for (qsizetype c = 0; c < table.difference.size(); ++c)
            text += u' ' + table.cells[r][c].rightJustified(widths[c + 1]);
        text += u'\n';
    }
    return Utf8(text);
}

std::string TableCsv(const HumidityTable &table)
{
    QString text = QStringLiteral("dry\\difference");
    for (const QString &difference : table.difference)
        text += u',' + difference;
    text += QLatin1String("\r\n");
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        text += table.dry[qsizetype(r)];
        for (const QString &cell : table.cells[r])
            text += u',' + cell;
        text += QLatin1String("\r\n");
    }
    return Utf8(text);
}
