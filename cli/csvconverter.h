#pragma once

#include "csvfields.h"
#include "options.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The psychrometer settings as numbers, read from their texts as the window reads its labels.
struct Calculation
{
    double pressure = 0;
    double constant = 0;
    // A setting beyond the double range: every reading then faults, as in the window.
    bool overflow = false;
};

// Converts one input, fed in pieces of any size, into the same lines with the result columns
// added. LF, CR LF and a lone CR each end a line; every line comes back as it came, its own
// line end kept, the columns before it, so nothing is lost or reordered. Memory stays bounded
// by the longest record kept whole, MaxRecordBytes; a longer one passes through to its end.
class CsvConverter
{
public:
    static constexpr std::size_t MaxRecordBytes = 1 << 20;

    using Report = std::function<void(const std::string &)>;

    // name is the input's name in messages; report receives each message as one line.
    CsvConverter(const Calculation &calculation, const CalcOptions &options, std::string name,
                 Report report);

    void feed(const char *data, std::size_t size);
    // The input has ended: the last line, with or without a line end, is converted.
    void finish();

    // What has been converted so far; the caller writes it out and clears it.
    std::string &output() { return out_; }
    // True once a row could not be read or computed, or the input was refused.
    bool hadBadRows() const { return bad_; }
    // True when the input is one the converter does not read (UTF-16): nothing of it is
    // written, and the rest of it need not be fed.
    bool refused() const { return refused_; }
    std::uint64_t lines() const { return line_ - 1; }

private:
    void process(bool atEnd);
    bool startInput(bool atEnd);
    void record(std::string_view content, std::string_view lineEnd, bool unclosed);
    void firstRecord(std::string_view content, std::string_view lineEnd, bool unclosed);
    void row(std::string_view content, bool unclosed);
    bool readFields(std::string_view content, std::string_view &dry, std::string_view &wet);
    void badField(bool dry, std::string_view field, bool firstData);
    std::string headerList() const;
    void resolvePending(int column);
    void compute(double dry, double wet);
    void emptyColumns();
    void decimalCommas(std::size_t from);
    bool passThrough(bool atEnd);
    void badRow(const std::string &why);

    Calculation calculation_;
    bool all_;
    ColumnChoice dryChoice_, wetChoice_;
    std::string name_;
    Report report_;

    std::string buffer_;
    std::size_t start_ = 0;
    // How far the record at start_ has been scanned, and the scan's state there.
    std::size_t scanned_ = 0;
    RecordScan scan_;
    std::string out_;
    std::string dryStore_, wetStore_, scratch_;
    std::uint64_t line_ = 1;
    std::uint64_t recordLine_ = 1;
    bool started_ = false, firstDone_ = false;
    bool skipping_ = false;
    // The last line end was a CR: an LF right after it belongs to the same line end.
    bool afterCr_ = false;
    bool refused_ = false;
    char forcedDelimiter_ = 0;
    bool decimalComma_ = false;
    char delimiter_ = ',';
    // A comma in a number is its decimal point: semicolon files, or --decimal-comma.
    bool commaIsPoint_ = false;
    int dryIndex_ = 0, wetIndex_ = 1;
    bool bad_ = false;
    // Whether a data row has been read yet, and the first line's names for the --columns hint.
    bool dataSeen_ = false;
    std::vector<std::string> headerNames_;
    // The first data row's bad-field message, held until the next data row tells whether it
    // fails in the same column.
    std::string pending_;
    int pendingColumn_ = 0;
};
