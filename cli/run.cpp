#include "run.h"

#include "calcfault.h"
#include "convertfiles.h"
#include "fastfigures.h"
#include "humiditytable.h"
#include "messagetext.h"
#include "numbertext.h"
#include "psychrometrics.h"
#include "quantities.h"
#include "quantitynames.h"
#include "resulttext.h"
#include "settingsource.h"
#include "usageerror.h"
#include "usagetext.h"
#include "wetra_version.h"

#include <cstdio>
#include <new>

namespace {

void Print(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

QString Temperature(const char *which, const std::string &argument)
{
    const QString text = ArgumentText(argument);
    if (!IsNumberText(text))
        throw UsageError(std::string("the ") + which + " temperature \"" + argument +
                         "\" is not a number");
    return text;
}

std::string QuantityLines(double dry, double wet, double K, double p, const QString &humidity)
{
    const Quantities q = ComputeQuantities(dry, wet, K, p);
    std::string figures[std::size(QuantityNames)] = {humidity.toStdString()};
    AppendRoundedText(figures[1], q.vapourPressure);
    if (q.dewPoint)
        AppendRoundedText(figures[2], *q.dewPoint);
    AppendRoundedText(figures[3], q.absoluteHumidity);
    AppendRoundedText(figures[4], q.humidityDeficit);
    std::string out;
    for (std::size_t i = 0; i < std::size(QuantityNames); ++i)
        out += std::string(QuantityNames[i].name) + '\t' + figures[i] + '\t' +
               QuantityNames[i].unit + '\n';
    return out;
}

// One reading: the text the window's result label shows for the humidity, computed once, and
// with --all the other quantities. A fault is a message and status 1.
int PrintReading(const CalcOptions &options, const CalculationSettings &settings)
{
    const QString dry = Temperature("dry-bulb", options.operands[0]);
    const QString wet = Temperature("wet-bulb", options.operands[1]);
    try {
        const double p = NumberFromText(settings.pressure), K = NumberFromText(settings.constant);
        const double d = NumberFromText(dry), w = NumberFromText(wet);
        const QString humidity = ResultTextOf(RelativeHumidity(d, w, K, p));
        Print(options.all ? QuantityLines(d, w, K, p, humidity) : humidity.toStdString() + '\n');
    } catch (const CalcFault &fault) {
        std::fprintf(stderr, "wetra-calc: cannot compute: %s\n", fault.what());
        return 1;
    }
    return 0;
}

int PrintTable(const CalcOptions &options, const CalculationSettings &settings)
{
    const HumidityTable table = BuildHumidityTable(options, settings);
    switch (options.format) {
    case TableFormat::Text:
        Print(TableText(table));
        break;
    case TableFormat::Csv:
        Print(TableCsv(table));
        break;
    case TableFormat::Html:
        Print(TableHtml(table));
        break;
    }
    return 0;
}

int Run(const CalcOptions &options)
{
    switch (options.mode) {
    case Mode::Help:
        Print(UsageText(JapaneseLocale()));
        return 0;
    case Mode::Version:
        Print(WETRA_VERSION_COMMENT "\n");
        return 0;
    case Mode::Reading:
        return PrintReading(options, ResolveSettings(options));
    case Mode::Convert:
        return ConvertFiles(options, ResolveSettings(options));
    case Mode::Table:
        return PrintTable(options, ResolveSettings(options));
    }
    return 2;
}

} // namespace

int RunWetraCalc(int argc, const char *const argv[])
{
    int status = 0;
    try {
        status = Run(ParseArguments(argc, argv));
    } catch (const std::bad_alloc &) {
        // Whatever was written stays; the run says it could not finish.
        std::fflush(stdout);
        std::fputs(JapaneseLocale() ? "wetra-calc: メモリが足りません\n"
                                    : "wetra-calc: out of memory\n",
                   stderr);
        return 1;
    } catch (const UsageError &error) {
        const std::string line =
            "wetra-calc: " + EscapedBytes(error.what()) +
            (JapaneseLocale() ? "（wetra-calc --help を参照）\n" : " (see wetra-calc --help)\n");
        std::fwrite(line.data(), 1, line.size(), stderr);
        return 2;
    }
    // A full disk or a closed pipe must not pass for a finished run.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "wetra-calc: cannot write the output\n");
        return 1;
    }
    return status;
}
