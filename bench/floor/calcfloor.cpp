// The floor of wetra-calc's conversion and of its single reading: what the same job costs when
// written directly in C++ with the standard library alone. It reads the plain files that the
// benchmark makes (no quoted fields), finds the two temperature fields of each line, runs the
// same formula with the same faults and writes the same line with the same result column, so
// that its output can be compared byte for byte with wetra-calc's before either is timed.
//   wetra-calc-floor [-p PRESSURE] [-k CONSTANT] --convert [--columns D,W] FILE
//   wetra-calc-floor [-p PRESSURE] [-k CONSTANT] DRY WET
// Rows it cannot read or compute get an empty result column and a message, as in wetra-calc.

#include "floorformula.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t ChunkBytes = 1 << 20;
constexpr std::size_t FlushBytes = 1 << 18;
// Indexed by the count of digits after the point, 0 to 15; ReadNumber's limit of 15 digits keeps
// the index inside the table.
constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// After blanks, an optional sign, then a digit or a point and a digit.
bool StartsWithNumber(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        ++i;
    if (i < field.size() && field[i] == '.')
        ++i;
    return i < field.size() && field[i] >= '0' && field[i] <= '9';
}

enum class Field
{
    // Empty means no bytes at all; a field of blanks alone is NotANumber. Overflow is a number too
    // large for a double, such as 1e999.
    Number,
    Empty,
    NotANumber,
    Overflow
};

// A decimal of at most 15 digits is its digits over a power of ten, both exact, so one
// division rounds it correctly; anything longer goes to strtod, also correctly rounded.
Field ReadNumber(std::string_view field, double &value)
{
    if (field.empty())
        return Field::Empty;
    // Only a minus is taken here; a leading plus or blank fails the digit test and leaves the
    // field to strtod.
    std::size_t i = field[0] == '-' ? 1 : 0;
    std::uint64_t digits = 0;
    // A fraction of -1 means no point seen yet; from the point on it counts digits. "-12.5" gives
    // digits 125 and fraction 1, so 125 / 10, negated.
    int count = 0, fraction = -1;
    bool plain = i < field.size();
    for (; plain && i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + std::uint64_t(c - '0');
            // The sixteenth digit ends the loop, long before the 64-bit sum could overflow.
            // Leading zeros count as digits too.
            plain = ++count <= 15;
            fraction += fraction >= 0;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            plain = false;
        }
    }
    if (plain && count > 0) {
        const double magnitude = double(digits) / PowersOfTen[fraction < 0 ? 0 : fraction];
        value = field[0] == '-' ? -magnitude : magnitude;
        return Field::Number;
    }
    if (!StartsWithNumber(field))
        return Field::NotANumber;
    // strtod needs a terminated string, and the view points into a longer line, hence the copy.
    // Text after the number is ignored: "25C" reads as 25.
    value = std::strtod(std::string(field).c_str(), nullptr);
    return std::isfinite(value) ? Field::Number : Field::Overflow;
}

struct Settings
{
    double K = 0.000662, p = 1007;
    // Column indices from zero; the command line counts from one.
    int dry = 0, wet = 1;
};

// Carries one input from its first line to its last: convert cuts it into lines, line copies each
// to the output and has first or row add the result column. The delimiter and line number persist
// between lines, so each file needs its own object.
class Converter
{
public:
    Converter(const Settings &settings, const char *name) : settings_(settings), name_(name) {}

    // Returns false after a read error or if any row was bad; the rows after a bad one are still
    // converted. Write failures are reported apart, by writeFailed.
    bool convert(std::FILE *in)
    {
        std::vector<char> chunk(ChunkBytes);
        std::size_t n;
        while ((n = std::fread(chunk.data(), 1, chunk.size(), in)) > 0) {
            pending_.append(chunk.data(), n);
            std::size_t start = 0;
            for (;;) {
                const void *lf =
                    std::memchr(pending_.data() + start, '\n', pending_.size() - start);
                if (!lf)
                    break;
                const std::size_t end =
                    std::size_t(static_cast<const char *>(lf) - pending_.data());
                // The view points into pending_, which must stay unchanged until the erase after
                // the loop.
                line(std::string_view(pending_).substr(start, end - start), true);
                start = end + 1;
                if (out_.size() >= FlushBytes)
                    flush();
            }
            // Erased once per chunk, not per line, so the remainder moves only once. A line cut by
            // the chunk's end, "25,2" then "0\n", is kept here and completed by the next append.
            pending_.erase(0, start);
        }
        // A last line without a line feed is converted too, and gets none in the output.
        if (!pending_.empty())
            line(pending_, false);
        flush();
        return !std::ferror(in) && !bad_;
    }

    bool writeFailed() const { return writeFailed_; }

private:
    void line(std::string_view bytes, bool lineFeed)
    {
        // The carriage return is set aside so that the result column goes before it: "25,20\r\n"
        // keeps its line ending after the new field.
        const bool cr = !bytes.empty() && bytes.back() == '\r';
        const std::string_view content = cr ? bytes.substr(0, bytes.size() - 1) : bytes;
        out_.append(content);
        if (lineNumber_++ == 1)
            first(content);
        else
            row(content);
        if (cr)
            out_ += '\r';
        if (lineFeed)
            out_ += '\n';
    }

    void first(std::string_view content)
    {
        // Tabs must outnumber commas to win; a tie, or a line with neither, gives the comma. The
        // choice holds for the whole file.
        delimiter_ = std::count(content.begin(), content.end(), '\t') >
                             std::count(content.begin(), content.end(), ',')
                         ? '\t'
                         : ',';
        // Only the view loses the byte order mark, as the line is already in the output. Left in,
        // it would make a numeric first field look like a heading.
        if (content.substr(0, 3) == "\xEF\xBB\xBF")
            content.remove_prefix(3);
        std::string_view dry, wet;
        // A heading lacks one of the columns or has text where a number belongs. Empty fields do
        // not make one, so a first line of "," is treated as data.
        if (!content.empty() &&
            (!fields(content, dry, wet) || (!dry.empty() && !StartsWithNumber(dry)) ||
             (!wet.empty() && !StartsWithNumber(wet)))) {
            out_ += delimiter_;
            out_ += "relative_humidity";
            return;
        }
        row(content);
    }

    bool fields(std::string_view content, std::string_view &dry, std::string_view &wet) const
    {
        const int last = settings_.dry > settings_.wet ? settings_.dry : settings_.wet;
        std::size_t pos = 0;
        for (int index = 0; index <= last; ++index) {
            // Only a position beyond the end means a missing field. In "25," the second field
            // starts exactly at the end and is empty; in "25" it is missing.
            if (pos > content.size())
                return false;
            const std::size_t next = content.find(delimiter_, pos);
            const std::string_view field =
                content.substr(pos, next == std::string_view::npos ? next : next - pos);
            if (index == settings_.dry)
                dry = field;
            // Not an else: both temperatures may name the same column.
            if (index == settings_.wet)
                wet = field;
            pos = next == std::string_view::npos ? content.size() + 1 : next + 1;
        }
        return true;
    }

    void row(std::string_view content)
    {
        std::string_view dryField, wetField;
        if (content.empty())
            return empty();
        if (!fields(content, dryField, wetField))
            return bad("no field " +
                       std::to_string(
                           (settings_.dry > settings_.wet ? settings_.dry : settings_.wet) + 1));
        double dry = 0, wet = 0;
        const Field dryKind = ReadNumber(dryField, dry);
        // Overflow outranks text that is no number, and that outranks an empty field. "abc,1e999"
        // is therefore reported as an overflow, and an empty field beside "abc" still makes the
        // row bad.
        const Field wetKind =
            dryKind == Field::Overflow ? Field::Number : ReadNumber(wetField, wet);
        if (dryKind == Field::Overflow || wetKind == Field::Overflow)
            return bad("cannot compute: overflow");
        if (dryKind == Field::NotANumber || wetKind == Field::NotANumber) {
            const bool isDry = dryKind == Field::NotANumber;
            return bad(std::string(isDry ? "the dry-bulb field \"" : "the wet-bulb field \"") +
                       std::string(isDry ? dryField : wetField) +
                       "\" does not start with a number");
        }
        // A missing reading is no error: the row gets an empty result without a message and leaves
        // the exit status alone.
        if (dryKind == Field::Empty || wetKind == Field::Empty)
            return empty();
        double h = 0;
        FloorFault fault = FloorRelativeHumidity(dry, wet, settings_.K, settings_.p, h);
        // The text's length comes from end, not from a terminator. Forming the text can fail as
        // well, so the fault is tested again after it.
        char text[64], *end = text;
        if (fault == FloorFault::None)
            fault = FloorHumidityText(h, end);
        if (fault != FloorFault::None)
            return bad(std::string("cannot compute: ") + FloorFaultText(fault));
        out_ += delimiter_;
        out_.append(text, std::size_t(end - text));
    }

    void empty() { out_ += delimiter_; }

    void bad(const std::string &why)
    {
        bad_ = true;
        // line has already advanced the counter, hence the minus one. Messages go to stderr, apart
        // from the converted rows.
        std::fprintf(stderr, "wetra-calc-floor: %s:%llu: %s\n", name_,
                     static_cast<unsigned long long>(lineNumber_ - 1), why.c_str());
        empty();
    }

    void flush()
    {
        // A failure is remembered while the conversion goes on; the block is dropped either way
        // and not tried again.
        if (!out_.empty() && std::fwrite(out_.data(), 1, out_.size(), stdout) != out_.size())
            writeFailed_ = true;
        out_.clear();
    }

    Settings settings_;
    const char *name_;
    std::string pending_, out_;
    unsigned long long lineNumber_ = 1;
    char delimiter_ = ',';
    bool bad_ = false, writeFailed_ = false;
};

int Usage()
{
    std::fprintf(stderr, "usage: wetra-calc-floor [-p P] [-k K] --convert [--columns D,W] FILE\n"
                         "       wetra-calc-floor [-p P] [-k K] DRY WET\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    Settings settings;
    bool convert = false;
    // Anything that matches no option lands here, so a negative temperature such as -5 needs no
    // special mark.
    std::vector<const char *> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Checked first, so that the ++i of these options cannot run past the last argument.
        if ((a == "-p" || a == "-k" || a == "--columns") && i + 1 == argc)
            return Usage();
        if (a == "-p")
            settings.p = std::strtod(argv[++i], nullptr);
        else if (a == "-k")
            settings.K = std::strtod(argv[++i], nullptr);
        else if (a == "--columns" &&
                 std::sscanf(argv[++i], "%d,%d", &settings.dry, &settings.wet) == 2) {
            // From the user's count to indices: "2,4" becomes 1 and 3.
            --settings.dry;
            --settings.wet;
        } else if (a == "-c" || a == "--convert")
            convert = true;
        else if (a == "-q" || a == "--quiet")
            continue;
        else
            operands.push_back(argv[i]);
    }
    if (convert) {
        if (operands.size() != 1)
            return Usage();
        std::FILE *in = std::fopen(operands[0], "rb");
        if (!in) {
            std::perror(operands[0]);
            return 1;
        }
        Converter converter(settings, operands[0]);
        const bool ok = converter.convert(in);
        std::fclose(in);
        // fwrite may only have filled stdio's buffer, so a full disk can first show at this flush.
        if (converter.writeFailed() || std::fflush(stdout) != 0)
            return 1;
        return ok ? 0 : 1;
    }
    if (operands.size() != 2)
        return Usage();
    double h = 0;
    char text[64], *end = text;
    FloorFault fault =
        FloorRelativeHumidity(std::strtod(operands[0], nullptr), std::strtod(operands[1], nullptr),
                              settings.K, settings.p, h);
    if (fault == FloorFault::None)
        fault = FloorHumidityText(h, end);
    if (fault != FloorFault::None) {
        std::fprintf(stderr, "wetra-calc-floor: cannot compute: %s\n", FloorFaultText(fault));
        return 1;
    }
    *end++ = '\n';
    // The line feed was put at the end of the text, so one write sends both.
    std::fwrite(text, 1, std::size_t(end - text), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
