#include "csvconverter.h"
#include "csvfields.h"
#include "fastfigures.h"
#include "numbertext.h"
#include "psychrometrics.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

// What a row of a file conversion costs, part by part: reading the two fields and writing the
// result, against the formula between them and against the window's text round trip.
namespace {

struct Row
{
    std::string dry, wet;
    double h;
};

const std::vector<Row> &Rows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        for (int i = 0; i < 4096; ++i) {
            const int dry = (i * 37) % 450 - 100, depression = (i * 11) % 100;
            char d[16], w[16];
            std::snprintf(d, sizeof d, "%.1f", dry / 10.0);
            std::snprintf(w, sizeof w, "%.1f", (dry - depression) / 10.0);
            made.push_back(
                {d, w, RelativeHumidity(dry / 10.0, (dry - depression) / 10.0, 0.000662, 1007)});
        }
        return made;
    }();
    return rows;
}

void BM_RowFieldsAndText(benchmark::State &state)
{
    const std::vector<Row> &rows = Rows();
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        const Row &row = rows[i++ % rows.size()];
        double dry = 0, wet = 0;
        ReadField(row.dry, dry);
        ReadField(row.wet, wet);
        out.clear();
        AppendHumidityText(out, row.h + dry * 0 + wet * 0);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RowFieldsAndText);

void BM_RowFormula(benchmark::State &state)
{
    const std::vector<Row> &rows = Rows();
    std::size_t i = 0;
    for (auto _ : state) {
        const Row &row = rows[i++ % rows.size()];
        benchmark::DoNotOptimize(RelativeHumidity(row.h / 10, row.h / 20, 0.000662, 1007));
    }
}
BENCHMARK(BM_RowFormula);

// The result text as the window forms it: 15 digits written and read back, rounded, written.
void BM_WindowTextRoundTrip(benchmark::State &state)
{
    const std::vector<Row> &rows = Rows();
    std::size_t i = 0;
    for (auto _ : state) {
        const Row &row = rows[i++ % rows.size()];
        benchmark::DoNotOptimize(TextFromNumber(Round(NumberFromText(TextFromNumber(row.h)), 1)));
    }
}
BENCHMARK(BM_WindowTextRoundTrip);

// Whole rows through the converter, a megabyte at a time.
void BM_ConvertRows(benchmark::State &state)
{
    std::string input;
    std::size_t lines = 0;
    while (input.size() < (1 << 20)) {
        for (const Row &row : Rows()) {
            input += row.dry + ',' + row.wet + '\n';
            ++lines;
        }
    }
    CalcOptions options;
    for (auto _ : state) {
        CsvConverter converter(CalculationSettings{}, options, "bench", [](const std::string &) {});
        converter.feed(input.data(), input.size());
        converter.finish();
        benchmark::DoNotOptimize(converter.output().data());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * lines));
    state.counters["rows"] = double(lines);
}
BENCHMARK(BM_ConvertRows);

} // namespace

BENCHMARK_MAIN();
