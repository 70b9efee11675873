#pragma once

#include "options.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The psychrometer settings as numbers, read from their texts as the window reads its labels.
struct Calculation
{
    double pressure = 0;
    double constant = 0;
    // A setting beyond the double range: every reading then faults, as in the window.
    bool overflow = false;
};

// Converts one input, fed in pieces of any size, into the same lines with the result columns
// added. Every line comes back as it came, its own line end kept, so nothing is lost or
// reordered; memory stays bounded by the longest record kept whole, MaxRecordBytes.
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
    // True once a row could not be read or computed.
    bool hadBadRows() const { return bad_; }
    std::uint64_t lines() const { return line_ - 1; }

private:
    void process(bool atEnd);
    bool startInput(bool atEnd);
    void record(std::string_view content, std::string_view lineEnd, bool unclosed);
    void firstRecord(std::string_view content, std::string_view lineEnd, bool unclosed);
    void row(std::string_view content, bool unclosed);
    bool readFields(std::string_view content, std::string_view &dry, std::string_view &wet);
    void compute(double dry, double wet);
    void emptyColumns();
    void passThrough(const char *begin, const char *end, bool atEnd);
    void badRow(const std::string &why);

    Calculation calculation_;
    bool all_;
    ColumnChoice dryChoice_, wetChoice_;
    std::string name_;
    Report report_;

    std::string buffer_;
    std::size_t start_ = 0;
    std::string out_;
    std::string dryStore_, wetStore_, scratch_;
    std::uint64_t line_ = 1;
    std::uint64_t recordLine_ = 1;
    bool started_ = false, firstDone_ = false;
    bool skipping_ = false;
    char delimiter_ = ',';
    int dryIndex_ = 0, wetIndex_ = 1;
    bool bad_ = false;
};
