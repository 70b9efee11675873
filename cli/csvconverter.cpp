#include "csvconverter.h"

#include "calcfault.h"
#include "csvfields.h"
#include "fastfigures.h"
#include "psychrometrics.h"
#include "quantities.h"
#include "usageerror.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char *ColumnNames[] = {"relative_humidity", "vapour_pressure", "dew_point",
                                       "absolute_humidity", "humidity_deficit"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::uint64_t CountLineFeeds(std::string_view bytes)
{
    return std::uint64_t(std::count(bytes.begin(), bytes.end(), '\n'));
}

// A field as a message shows it: short, on one line.
std::string Shown(std::string_view field)
{
    std::string shown(field.substr(0, 40));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return '"' + shown + (field.size() > 40 ? "...\"" : "\"");
}

int IndexOf(const std::vector<std::string> &fields, const std::string &name)
{
    const auto it = std::find(fields.begin(), fields.end(), name);
    return it == fields.end() ? -1 : int(it - fields.begin());
}

} // namespace

CsvConverter::CsvConverter(const Calculation &calculation, const CalcOptions &options,
                           std::string name, Report report)
    : calculation_(calculation), all_(options.all), dryChoice_(options.dryColumn),
      wetChoice_(options.wetColumn), name_(std::move(name)), report_(std::move(report)),
      dryIndex_(options.dryColumn.number - 1), wetIndex_(options.wetColumn.number - 1)
{
}

void CsvConverter::feed(const char *data, std::size_t size)
{
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(data, size);
    process(false);
}

void CsvConverter::finish()
{
    process(true);
    if (skipping_) {
        emptyColumns();
        skipping_ = false;
    }
    buffer_.clear();
    start_ = 0;
}

bool CsvConverter::startInput(bool atEnd)
{
    const std::string_view rest = std::string_view(buffer_).substr(start_);
    const std::size_t lf = rest.find('\n');
    if (lf == std::string_view::npos && !atEnd && rest.size() <= MaxRecordBytes)
        return false;
    delimiter_ = DetectDelimiter(rest.substr(0, lf));
    started_ = true;
    return true;
}

void CsvConverter::process(bool atEnd)
{
    if (!started_ && !startInput(atEnd))
        return;
    while (start_ < buffer_.size()) {
        const char *const data = buffer_.data();
        const char *const begin = data + start_;
        const char *const end = data + buffer_.size();
        if (skipping_) {
            passThrough(begin, end, atEnd);
            if (skipping_)
                return;
            continue;
        }
        bool unclosed = false;
        const char *const lf = FindRecordEnd(begin, end, delimiter_, atEnd, unclosed);
        // Too long to keep whatever the pieces it came in, so that the output never depends on
        // them.
        if (std::size_t((lf ? lf : end) - begin) > MaxRecordBytes) {
            recordLine_ = line_;
            skipping_ = true;
            badRow("a line longer than 1 MiB");
        } else if (lf) {
            const char *contentEnd = lf > begin && lf[-1] == '\r' ? lf - 1 : lf;
            record({begin, std::size_t(contentEnd - begin)},
                   {contentEnd, std::size_t(lf + 1 - contentEnd)}, false);
            start_ = std::size_t(lf + 1 - data);
        } else if (atEnd) {
            record({begin, std::size_t(end - begin)}, {}, unclosed);
            start_ = buffer_.size();
        } else {
            return;
        }
    }
}

// A record too long to keep: its bytes go out as they come until the line end after them,
// where the empty result columns are added. A CR at the end of a piece waits for the next.
void CsvConverter::passThrough(const char *begin, const char *end, bool atEnd)
{
    const auto lf = static_cast<const char *>(std::memchr(begin, '\n', std::size_t(end - begin)));
    const char *stop = lf ? lf : end;
    const char *contentEnd = stop > begin && stop[-1] == '\r' ? stop - 1 : stop;
    if (!lf && atEnd) {
        out_.append(begin, end);
        emptyColumns();
        skipping_ = false;
        start_ = buffer_.size();
        return;
    }
    if (!lf && contentEnd == stop) {
        out_.append(begin, end);
        line_ += CountLineFeeds({begin, std::size_t(end - begin)});
        start_ = buffer_.size();
        return;
    }
    if (!lf) {
        out_.append(begin, contentEnd);
        start_ = std::size_t(contentEnd - buffer_.data());
        return;
    }
    out_.append(begin, contentEnd);
    emptyColumns();
    out_.append(contentEnd, lf + 1);
    ++line_;
    skipping_ = false;
    start_ = std::size_t(lf + 1 - buffer_.data());
}

void CsvConverter::record(std::string_view content, std::string_view lineEnd, bool unclosed)
{
    recordLine_ = line_;
    line_ += CountLineFeeds(content) + (lineEnd.empty() ? 0 : 1);
    if (!firstDone_) {
        firstDone_ = true;
        firstRecord(content, lineEnd, unclosed);
        return;
    }
    out_.append(content);
    row(content, unclosed);
    out_.append(lineEnd);
}

void CsvConverter::firstRecord(std::string_view content, std::string_view lineEnd, bool unclosed)
{
    std::string_view fields = content;
    if (fields.starts_with(ByteOrderMark))
        fields.remove_prefix(ByteOrderMark.size());
    bool header = false;
    if (!dryChoice_.name.empty() || !wetChoice_.name.empty()) {
        const std::vector<std::string> names = SplitFields(fields, delimiter_);
        for (auto [choice, index] :
             {std::pair{&dryChoice_, &dryIndex_}, std::pair{&wetChoice_, &wetIndex_}}) {
            if (choice->name.empty())
                continue;
            *index = IndexOf(names, choice->name);
            if (*index < 0)
                throw UsageError(name_ + ": no column named \"" + choice->name +
                                 "\" in the first line");
        }
        header = true;
    } else if (!fields.empty() && !unclosed) {
        // A line too short to hold both columns is taken as a title or header too.
        std::string_view dry, wet;
        double value = 0;
        header = !readFields(fields, dry, wet);
        try {
            header = header || (!dry.empty() && ReadField(dry, value) == FieldKind::NotANumber) ||
                     (!wet.empty() && ReadField(wet, value) == FieldKind::NotANumber);
        } catch (const CalcFault &) {
        }
    }
    out_.append(content);
    if (header) {
        for (std::size_t i = 0; i < (all_ ? std::size(ColumnNames) : 1); ++i) {
            out_ += delimiter_;
            out_ += ColumnNames[i];
        }
    } else {
        row(fields, unclosed);
    }
    out_.append(lineEnd);
}

bool CsvConverter::readFields(std::string_view content, std::string_view &dry,
                              std::string_view &wet)
{
    bool haveDry = false, haveWet = false;
    const int last = std::max(dryIndex_, wetIndex_);
    // Views into the record serve as they are; an unquoted value is kept before the next
    // quoted field overwrites it.
    auto keep = [&](std::string_view value, std::string &store) -> std::string_view {
        if (value.data() != scratch_.data())
            return value;
        store.assign(value);
        return store;
    };
    ForEachField(content, delimiter_, scratch_, [&](int index, std::string_view value) {
        if (index == dryIndex_) {
            dry = keep(value, dryStore_);
            haveDry = true;
        }
        if (index == wetIndex_) {
            wet = keep(value, wetStore_);
            haveWet = true;
        }
        return index < last;
    });
    return haveDry && haveWet;
}

void CsvConverter::row(std::string_view content, bool unclosed)
{
    std::string_view dryField, wetField;
    if (content.empty()) {
        emptyColumns();
        return;
    }
    if (unclosed) {
        badRow("a quoted field is not closed");
        return;
    }
    if (!readFields(content, dryField, wetField)) {
        badRow("no field " + std::to_string(std::max(dryIndex_, wetIndex_) + 1));
        return;
    }
    double dry = 0, wet = 0;
    try {
        const FieldKind dryKind = ReadField(dryField, dry);
        const FieldKind wetKind = ReadField(wetField, wet);
        if (dryKind == FieldKind::NotANumber || wetKind == FieldKind::NotANumber) {
            badRow(std::string(dryKind == FieldKind::NotANumber ? "the dry-bulb field "
                                                                : "the wet-bulb field ") +
                   Shown(dryKind == FieldKind::NotANumber ? dryField : wetField) +
                   " does not start with a number");
            return;
        }
        if (dryKind == FieldKind::Empty || wetKind == FieldKind::Empty) {
            emptyColumns();
            return;
        }
    } catch (const CalcFault &fault) {
        badRow(std::string("cannot compute: ") + fault.what());
        return;
    }
    compute(dry, wet);
}

void CsvConverter::compute(double dry, double wet)
{
    const std::size_t mark = out_.size();
    try {
        if (calculation_.overflow)
            throw CalcFault(CalcFault::Kind::Overflow);
        const double K = calculation_.constant, p = calculation_.pressure;
        const double h = RelativeHumidity(dry, wet, K, p);
        out_ += delimiter_;
        AppendHumidityText(out_, h);
        if (!all_)
            return;
        const Quantities q = ComputeQuantities(dry, wet, K, p);
        out_ += delimiter_;
        AppendRoundedText(out_, q.vapourPressure);
        out_ += delimiter_;
        if (q.dewPoint)
            AppendRoundedText(out_, *q.dewPoint);
        out_ += delimiter_;
        AppendRoundedText(out_, q.absoluteHumidity);
        out_ += delimiter_;
        AppendRoundedText(out_, q.humidityDeficit);
    } catch (const CalcFault &fault) {
        out_.resize(mark);
        badRow(std::string("cannot compute: ") + fault.what());
    }
}

void CsvConverter::emptyColumns()
{
    out_.append(all_ ? std::size(ColumnNames) : 1, delimiter_);
}

// One message for the row, which still gets its (empty) result columns.
void CsvConverter::badRow(const std::string &why)
{
    bad_ = true;
    report_(name_ + ":" + std::to_string(recordLine_) + ": " + why);
    if (!skipping_)
        emptyColumns();
}
