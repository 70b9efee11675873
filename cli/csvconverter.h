#pragma once

#include "bytebuffer.h"
#include "calculationsettings.h"
#include "convertmessages.h"
#include "csvfields.h"
#include "dialect.h"
#include "options.h"
#include "outcome.h"
#include "recordfields.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the first records decide for the whole input, the same for every chunk of it: the
// separator, the character set, the decimal mark and the columns.
struct ConversionPlan
{
    char delimiter = ',';
    Charset charset = Charset::Unknown;
    // The file's numbers have decimal commas: a comma in a field is its point, and the added
    // figures are written so, quoted where commas separate the fields.
    bool commaIsPoint = false;
    bool quoteFigures = false;
    int dryIndex = 0, wetIndex = 1;
    bool all = false;
};

// Converts one input, fed in pieces of any size, into the same lines with the result columns
// added. LF, CR LF and a lone CR each end a line; every line comes back as it came, its own
// line end kept, the columns before it, so nothing is lost or reordered. Memory stays bounded
// by the longest record kept whole, MaxRecordBytes; a longer one passes through to its end.
//
// Once the first record has decided the separator and the columns, the rest of the input may
// also be converted in chunks that start at a record boundary, each by a converter of its own
// (chunkConverter), in parallel: the chunks' outputs, written in order, and their events,
// reported in order through messages(), are what the input converted whole gives.
class CsvConverter
{
public:
    static constexpr std::size_t MaxRecordBytes = 1 << 20;
    // The temperatures a reading in a file may have: the saturation formula is the one over
    // water, and no wet bulb passes the boiling point. Outside them a field is told, not
    // computed.
    static constexpr double LowestReading = -50, HighestReading = 100;

    using Report = std::function<void(const std::string &)>;

    // name is the input's name in messages; report receives each message as one line.
    CsvConverter(const CalculationSettings &settings, const CalcOptions &options, std::string name,
                 Report report);

    void feed(const char *data, std::size_t size);
    // The same without a copy: the next bytes of the input are read straight into the room
    // for size bytes that feedRoom gives, and fed tells how many came.
    char *feedRoom(std::size_t size);
    void fed(std::size_t size);
    // The input has ended: the last line, with or without a line end, is converted. A read
    // error ended it where readError is not empty: the record it cut goes out as far as it
    // came, with empty results, and the error is told after the messages of the records before.
    void finish(std::string_view readError = {});

    // What has been converted so far; the caller writes it out and clears it.
    ByteBuffer &output() { return out_; }
    // True once a row could not be read or computed, or the input was refused.
    bool hadBadRows() const { return found_.bad; }
    // True when the input is one the converter does not read (UTF-16), or its first line lacks
    // a column named on the command line: nothing of it is written, and the rest of it need not
    // be fed.
    bool refused() const { return refused_; }
    // Done, or the failure that stops the whole run: a column named on the command line that
    // the first line lacks.
    const Outcome<> &outcome() const { return outcome_; }
    // Whether the first records have decided the separator, the columns and the dialect.
    bool started() const { return started_; }
    std::uint64_t lines() const { return at_.line - 1; }

    // Whether what was fed so far ends at a record boundary, past the first record, with the
    // bytes of the record begun after it held in unconverted(): from here on, the input may go
    // on in chunks.
    bool atChunkBoundary() const;
    std::string_view unconverted() const;
    char delimiter() const { return plan_.delimiter; }
    // The messages of the input: the front converter's own, into which the chunks' events are
    // replayed.
    ConvertMessages &messages() { return messages_; }

    // A converter for the chunks after this one's input, deciding as this one decided.
    std::unique_ptr<CsvConverter> chunkConverter() const;
    // Converts a chunk: whole records from a record start, or, with inLongRecord, the rest of
    // a record too long to keep, whose scan so far is scan. The chunk ends at a record
    // boundary or inside a record too long to keep; atEnd when the input ends with it. Its
    // output is in output(), its events in events(), its lines counted in lines(). A chunk
    // that a read error ended, at the end of the input, holds the error in readError, told as
    // finish tells it. With a linePrefix, nothing before the chunk decides what the messages
    // about its rows say, its first line is line base + 1, and those messages are written as
    // lines (ConvertEvents::writeLines).
    void convertChunk(const char *data, std::size_t size, bool atEnd, bool inLongRecord,
                      const RecordScan &scan, std::string_view readError = {},
                      std::string_view linePrefix = {}, std::uint64_t base = 0);
    ConvertEvents &events() { return found_.events; }

private:
    void process(bool atEnd);
    bool startInput(bool atEnd);
    void refuse(std::string why);
    void cutShort(std::string_view readError);
    bool lookAhead(bool atEnd, std::size_t &end) const;
    bool chooseColumns(std::string_view first);
    void chooseMark(std::string_view records);
    bool fastRecord(const char *begin, const char *end);
    void record(std::string_view content, std::string_view lineEnd, bool unclosed);
    void firstRecord(std::string_view content, std::string_view lineEnd, bool unclosed);
    bool isHeader(std::string_view fields, bool unclosed);
    void row(std::string_view content, bool unclosed);
    void fieldsRow(std::string_view dryField, std::string_view wetField);
    bool readFields(std::string_view content, std::string_view &dry, std::string_view &wet);
    void badField(bool dry, std::string_view field);
    void appendShown(std::string &out, std::string_view field) const;
    bool appendNumberFault(std::string &out, std::string_view field) const;
    void compute(double dry, double wet);
    void emptyColumns();
    char *openFigure(char *text) const;
    char *closeFigure(char *start, char *text) const;
    bool passThrough(bool atEnd);
    void badRow(const std::string &why);
    void dataEvent();
    void aboveSaturationEvent();
    bool outOfRange(double dry, double wet, std::string_view dryField, std::string_view wetField);
    void replayEvents();

    CalculationSettings settings_;
    ConversionPlan plan_;
    // The pressure and the constant as the formula takes them, read once from the settings'
    // texts as the window reads its labels; a text beyond the double range makes every reading
    // fault, as in the window.
    double pressure_ = 0, constant_ = 0;
    bool settingsOverflow_ = false;
    ColumnChoice dryChoice_, wetChoice_;
    std::string name_;
    ConvertMessages messages_;

    // The bytes being converted: buffer_ when fed, a caller's chunk otherwise.
    ByteBuffer buffer_;
    // Where the conversion is in the bytes, and what it has found there; a chunk starts both
    // afresh.
    struct Cursor
    {
        const char *data = nullptr;
        std::size_t size = 0;
        std::size_t start = 0;
        // How far the record at start has been scanned, and the scan's state there.
        std::size_t scanned = 0;
        RecordScan scan;
        std::uint64_t line = 1;
        std::uint64_t recordLine = 1;
        // Inside a record too long to keep, passing it through.
        bool skipping = false;
        // The last line end was a CR: an LF right after it belongs to the same line end.
        bool afterCr = false;
    };
    struct Findings
    {
        ConvertEvents events;
        int dataEvents = 0;
        // Rows with the wet bulb above the dry bulb since the last events were handed on.
        std::uint64_t aboveSaturation = 0, firstAboveSaturation = 0;
        bool bad = false;

        // Nothing found, the events' storage kept: a chunk of bad rows fills a few hundred
        // KiB of it, which is not to be allocated again for every chunk.
        void reset()
        {
            *this = Findings{std::move(events)};
            events.clear();
        }
    };
    Cursor at_;
    Findings found_;
    RecordFields fields_{',', 0, 1};
    ByteBuffer out_;
    bool started_ = false, firstDone_ = false;
    bool refused_ = false;
    Outcome<> outcome_ = Done{};
    char forcedDelimiter_ = 0;
    char forcedMark_ = 0;
    bool forcedCharset_ = false;
    // How many bytes the last look at the first records had, which could not yet decide.
    std::size_t lookedAt_ = 0;
};
