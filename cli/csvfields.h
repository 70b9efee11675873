#pragma once

#include "dialect.h"
#include "fastfigures.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Records and fields of a comma-, semicolon- or tab-separated file, RFC 4180 style: a field that
// starts with a quote runs to the matching quote, holds delimiters and line ends, and a doubled
// quote in it stands for one. A quote anywhere else is an ordinary character, and characters after
// a closing quote belong to the field.

// The delimiter of a file, from its first record: comma, tab or semicolon, each counted
// outside quotes as RecordScan with that delimiter reads them, up to the first record's end
// as the three read it (the earliest of their ends, so that a quote only one of them takes
// for a field's start cannot carry its count into the lines after). Semicolon
// when the record holds one and no more commas than semicolons, or only commas between two
// digits (the decimal commas of "25,5;20,1"); tab when it holds more tabs than that winner. A
// record with none of them gives comma, and the file is read as one column. With commaIsPoint
// (decimal commas asked for) a comma between two digits is a decimal comma, never the
// delimiter. recordEnd is where the first record ends for the delimiter chosen (its CR or
// LF), or npos when the bytes end first.
char DetectDelimiter(std::string_view start, bool commaIsPoint, std::size_t &recordEnd);

// Where the last record that ends in bytes (which start at a record's start) ends: the position
// after its line end, a CR LF whole, or npos when none ends there; a CR in the last byte may be
// the first half of a CR LF and ends nothing yet. RecordScan's rules, followed from quote to
// quote and line end to line end rather than byte by byte, so that a chunk of quoted fields is
// cut fast. Checked against RecordScan on random records.
std::size_t LastRecordEnd(std::string_view bytes, char delimiter);

// The line ends in bytes, inside quoted fields too, as the converter counts lines: LF, CR LF
// as one, and a lone CR; a CR in the last byte counts as a lone one.
std::uint64_t CountLineEnds(std::string_view bytes);

// Unquotes the field that starts with a quote at pos into scratch; returns the position of the
// delimiter after it, or npos at the end of the record.
std::size_t UnquoteField(std::string_view content, std::size_t pos, char delimiter,
                         std::string &scratch);

// Where a record ends, found piece by piece: a CR or LF outside quotes. This is the one
// definition of the record rules: a field that starts with a quote (at the record's start or
// after a delimiter) runs to the matching quote, a doubled quote in it stands for one, what
// follows the closing quote belongs to the field, a quote anywhere else is an ordinary
// character, and a CR or LF outside quotes ends the record. The fast scanners (RecordFields,
// ForEachField) are checked against it on random records. The scan keeps its state between
// pieces, so a record of any length is scanned once and a piece may end anywhere, also
// between the two quotes of a doubled quote or inside a CR LF.
class RecordScan
{
public:
    explicit RecordScan(char delimiter = ',') : delimiter_(delimiter) {}

    // Scans [p, end) and returns the CR or LF that ends the record, or end when the bytes run
    // out first. The line end itself is not consumed.
    const char *run(const char *p, const char *end);
    // A new record starts after the line end that run returned.
    void reset()
    {
        fieldStart_ = true;
        quoted_ = quoteInQuoted_ = lastWasCr_ = afterDigit_ = false;
        lines_ = delimiters_ = betweenDigits_ = 0;
    }
    // At the end of the input: whether the bytes ended inside a quoted field.
    bool unclosed() const { return quoted_ && !quoteInQuoted_; }
    // The line ends inside the record's quoted fields scanned so far (CR LF counts as one).
    std::uint64_t lines() const { return lines_; }
    // The line ends scanned so far are counted elsewhere (the chunk they were in): the scan
    // goes on counting from none.
    void forgetLines() { lines_ = 0; }
    // The delimiters outside quotes scanned so far, and those of them between two digits.
    std::uint64_t delimiters() const { return delimiters_; }
    std::uint64_t betweenDigits() const { return betweenDigits_; }

private:
    char delimiter_;
    bool fieldStart_ = true, quoted_ = false, quoteInQuoted_ = false, lastWasCr_ = false;
    bool afterDigit_ = false;
    std::uint64_t lines_ = 0, delimiters_ = 0, betweenDigits_ = 0;
};

// Calls visit with each field's index and value (quotes removed) until it returns false. An
// unquoted value is a view into content; a quoted one is unquoted into scratch, which holds it
// only until the next quoted field.
template <typename Visit>
void ForEachField(std::string_view content, char delimiter, std::string &scratch, Visit &&visit)
{
    std::size_t pos = 0;
    for (int index = 0;; ++index) {
        std::size_t next;
        std::string_view value;
        if (pos < content.size() && content[pos] == '"') {
            next = UnquoteField(content, pos, delimiter, scratch);
            value = scratch;
        } else {
            next = content.find(delimiter, pos);
            value = content.substr(pos, next == std::string_view::npos ? next : next - pos);
        }
        if (!visit(index, value) || next == std::string_view::npos)
            return;
        pos = next + 1;
    }
}

// Every field of a record, quotes removed.
std::vector<std::string> SplitFields(std::string_view content, char delimiter);

// Reads a field's bytes by the whole-field rule: WholeNumberFromText of the field decoded in
// the file's character set (where it is not known, as a text file is: UTF-8 when valid, else
// CP932). A field that is not wholly one number is
// NotANumber; a field of no bytes is Empty. With commaIsPoint a comma is a decimal point, as in
// a semicolon-separated file. Throws CalcFault for a number beyond the double range.
FieldKind ReadField(std::string_view field, double &value, bool commaIsPoint = false,
                    Charset charset = Charset::Unknown);
