#include "csvconverter.h"

#include "ansitext.h"
#include "calcfault.h"
#include "csvfields.h"
#include "fastfigures.h"
#include "messagetext.h"
#include "numbertext.h"
#include "psychrometrics.h"
#include "quantities.h"
#include "quantitynames.h"
#include "settingsource.h"
#include "usageerror.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A field as a message shows it: short, on one line, control bytes escaped.
std::string Shown(std::string_view field)
{
    const std::string_view kept = field.substr(0, 40);
    return '"' + EscapedBytes(kept) + (field.size() > kept.size() ? "...\"" : "\"");
}

// UTF-8 as it stands: a byte-order mark is a character here, so that the line's own mark is
// taken off in one place, before the names are split.
QString DecodeKept(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// The names of the first line, decoded as a whole by the rule of the program's text files: a
// byte-order mark or valid UTF-8 reads as UTF-8, anything else as CP932.
std::vector<QString> DecodedNames(std::string_view record, char delimiter)
{
    const bool utf8 = record.starts_with(ByteOrderMark) ||
                      QByteArrayView(record.data(), qsizetype(record.size())).isValidUtf8();
    if (record.starts_with(ByteOrderMark))
        record.remove_prefix(ByteOrderMark.size());
    std::vector<QString> names;
    for (const std::string &field : SplitFields(record, delimiter)) {
        const QByteArray bytes = QByteArray::fromStdString(field);
        names.push_back(utf8 ? DecodeKept(bytes) : DecodeAnsi(bytes));
    }
    return names;
}

int IndexOf(const std::vector<QString> &names, const QString &name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

bool IsUtf16(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

} // namespace

CsvConverter::CsvConverter(const CalculationSettings &settings, const CalcOptions &options,
                           std::string name, Report report)
    : settings_(settings), all_(options.all), dryChoice_(options.dryColumn),
      wetChoice_(options.wetColumn), name_(std::move(name)), messages_(name_, std::move(report)),
      forcedDelimiter_(options.separator), decimalComma_(options.decimalComma),
      dryIndex_(options.dryColumn.number - 1), wetIndex_(options.wetColumn.number - 1)
{
    try {
        pressure_ = NumberFromText(settings.pressure);
        constant_ = NumberFromText(settings.constant);
    } catch (const CalcFault &) {
        settingsOverflow_ = true;
    }
}

void CsvConverter::feed(const char *data, std::size_t size)
{
    if (refused_)
        return;
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.dropFront(start_);
        scanned_ -= start_;
        start_ = 0;
    }
    buffer_.append(data, size);
    data_ = buffer_.data();
    size_ = buffer_.size();
    process(false);
    replayEvents();
}

void CsvConverter::finish()
{
    data_ = buffer_.data();
    size_ = buffer_.size();
    if (!refused_)
        process(true);
    if (skipping_) {
        emptyColumns();
        skipping_ = false;
    }
    replayEvents();
    messages_.finish();
    buffer_.clear();
    size_ = start_ = scanned_ = 0;
}

bool CsvConverter::atChunkBoundary() const
{
    return started_ && firstDone_ && !skipping_ && !afterCr_ && !refused_;
}

std::string_view CsvConverter::unconverted() const
{
    return {data_ + start_, size_ - start_};
}

std::unique_ptr<CsvConverter> CsvConverter::chunkConverter() const
{
    CalcOptions options;
    options.all = all_;
    options.separator = delimiter_;
    options.decimalComma = decimalComma_;
    auto chunks = std::make_unique<CsvConverter>(settings_, options, name_, Report());
    chunks->started_ = chunks->firstDone_ = true;
    chunks->delimiter_ = delimiter_;
    chunks->commaIsPoint_ = commaIsPoint_;
    chunks->dryIndex_ = dryIndex_;
    chunks->wetIndex_ = wetIndex_;
    chunks->scan_ = RecordScan(delimiter_);
    chunks->fields_ = RecordFields(delimiter_, dryIndex_, wetIndex_);
    return chunks;
}

void CsvConverter::convertChunk(const char *data, std::size_t size, bool atEnd, bool inLongRecord,
                                const RecordScan &scan)
{
    data_ = data;
    size_ = size;
    start_ = scanned_ = 0;
    line_ = recordLine_ = 1;
    bad_ = afterCr_ = false;
    events_.clear();
    dataEvents_ = 0;
    skipping_ = inLongRecord;
    scan_ = inLongRecord ? scan : RecordScan(delimiter_);
    process(atEnd);
    if (skipping_ && atEnd) {
        emptyColumns();
        skipping_ = false;
    }
    // A record too long to keep goes on in the next chunk, which counts only its own line ends.
    if (skipping_)
        line_ += scan_.lines();
}

bool CsvConverter::startInput(bool atEnd)
{
    const std::string_view rest = unconverted();
    if (rest.size() < 2 && !atEnd)
        return false;
    if (IsUtf16(rest)) {
        refused_ = bad_ = true;
        events_.push_back({ConvertEvent::Kind::Input, 0, 0,
                           "a UTF-16 file (such as Excel's \"Unicode text\"); save it as \"CSV "
                           "UTF-8\" and convert that"});
        return false;
    }
    bool complete = false;
    const char detected = DetectDelimiter(rest.substr(0, MaxRecordBytes), decimalComma_, complete);
    if (!complete && !atEnd && rest.size() <= MaxRecordBytes)
        return false;
    delimiter_ = forcedDelimiter_ ? forcedDelimiter_ : detected;
    commaIsPoint_ = decimalComma_ || delimiter_ == ';';
    scan_ = RecordScan(delimiter_);
    fields_ = RecordFields(delimiter_, dryIndex_, wetIndex_);
    scanned_ = start_;
    started_ = true;
    return true;
}

void CsvConverter::process(bool atEnd)
{
    if (!started_ && !startInput(atEnd))
        return;
    while (start_ < size_) {
        const char *const data = data_;
        if (afterCr_) {
            afterCr_ = false;
            if (data[start_] == '\n') {
                out_ += '\n';
                scanned_ = ++start_;
                continue;
            }
        }
        if (skipping_) {
            if (!passThrough(atEnd))
                return;
            continue;
        }
        const char *const begin = data + start_;
        const char *const end = data + size_;
        if (scanned_ == start_ && firstDone_ && fastRecord(begin, end))
            continue;
        const char *const stop = scan_.run(data + scanned_, end);
        scanned_ = std::size_t(stop - data);
        // Too long to keep whatever the pieces it came in, so that the output never depends on
        // them: the record passes through to its real end.
        if (std::size_t(stop - begin) > MaxRecordBytes) {
            recordLine_ = line_;
            skipping_ = true;
            badRow("a line longer than 1 MiB");
        } else if (stop != end) {
            const std::uint64_t inside = scan_.lines();
            record({begin, std::size_t(stop - begin)}, {stop, 1}, false);
            line_ += inside + 1;
            afterCr_ = *stop == '\r';
            scanned_ = start_ = std::size_t(stop + 1 - data);
            scan_.reset();
        } else if (atEnd) {
            const std::uint64_t inside = scan_.lines();
            record({begin, std::size_t(end - begin)}, {}, scan_.unclosed());
            line_ += inside;
            scanned_ = start_ = size_;
            scan_.reset();
        } else {
            return;
        }
    }
}

// A record too long to keep: its bytes go out as they come, the scan going on over them, to
// the line end outside quotes that ends it (or the end of the input), where the empty result
// columns are added. False when the bytes ran out first.
bool CsvConverter::passThrough(bool atEnd)
{
    const char *const data = data_;
    const char *const end = data + size_;
    const char *const stop = scan_.run(data + scanned_, end);
    out_.append(data + start_, std::size_t(stop - (data + start_)));
    scanned_ = start_ = std::size_t(stop - data);
    if (stop == end) {
        if (atEnd) {
            emptyColumns();
            line_ += scan_.lines();
            skipping_ = false;
            scan_.reset();
        }
        return false;
    }
    emptyColumns();
    out_ += *stop;
    afterCr_ = *stop == '\r';
    line_ += scan_.lines() + 1;
    skipping_ = false;
    scan_.reset();
    scanned_ = ++start_;
    return true;
}

// A record whose line end is in the bytes: one pass over it finds the end and the fields, and
// the line goes out with its result. False for a record that goes on past the bytes, or is too
// long to keep: the scan that keeps its state between pieces takes it.
bool CsvConverter::fastRecord(const char *begin, const char *end)
{
    if (!fields_.read(begin, end, false))
        return false;
    const char *const stop = fields_.end();
    const std::size_t length = std::size_t(stop - begin);
    if (length > MaxRecordBytes)
        return false;
    recordLine_ = line_;
    out_.append(begin, length);
    if (length == 0)
        emptyColumns();
    else if (!fields_.haveBoth())
        badRow("no field " + std::to_string(std::max(dryIndex_, wetIndex_) + 1));
    else
        fieldsRow(fields_.dry(), fields_.wet());
    out_ += *stop;
    line_ += fields_.lines() + 1;
    afterCr_ = *stop == '\r';
    scanned_ = start_ = std::size_t(stop + 1 - data_);
    return true;
}

void CsvConverter::record(std::string_view content, std::string_view lineEnd, bool unclosed)
{
    recordLine_ = line_;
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
        const std::vector<QString> names = DecodedNames(content, delimiter_);
        for (auto [choice, index] :
             {std::pair{&dryChoice_, &dryIndex_}, std::pair{&wetChoice_, &wetIndex_}}) {
            if (choice->name.empty())
                continue;
            *index = IndexOf(names, ArgumentText(choice->name));
            if (*index < 0)
                throw UsageError(name_ + ": no column named \"" + choice->name +
                                 "\" in the first line");
        }
        header = true;
        fields_ = RecordFields(delimiter_, dryIndex_, wetIndex_);
    } else if (!fields.empty() && !unclosed) {
        // A line too short to hold both columns is taken as a title or header too.
        std::string_view dry, wet;
        double value = 0;
        header = !readFields(fields, dry, wet);
        try {
            header =
                header ||
                (!dry.empty() && ReadField(dry, value, commaIsPoint_) == FieldKind::NotANumber) ||
                (!wet.empty() && ReadField(wet, value, commaIsPoint_) == FieldKind::NotANumber);
        } catch (const CalcFault &) {
        }
    }
    if (header)
        messages_.setHeaderNames(SplitFields(fields, delimiter_));
    out_.append(content);
    if (header) {
        for (std::size_t i = 0; i < (all_ ? std::size(QuantityNames) : 1); ++i) {
            out_ += delimiter_;
            out_ += QuantityNames[i].name;
        }
    } else {
        row(fields, unclosed);
    }
    out_.append(lineEnd);
}

bool CsvConverter::readFields(std::string_view content, std::string_view &dry,
                              std::string_view &wet)
{
    fields_.read(content.data(), content.data() + content.size(), true);
    dry = fields_.dry();
    wet = fields_.wet();
    return fields_.haveBoth();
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
    fieldsRow(dryField, wetField);
}

void CsvConverter::fieldsRow(std::string_view dryField, std::string_view wetField)
{
    double dry = 0, wet = 0;
    try {
        const FieldKind dryKind = ReadField(dryField, dry, commaIsPoint_);
        const FieldKind wetKind = ReadField(wetField, wet, commaIsPoint_);
        if (dryKind == FieldKind::NotANumber || wetKind == FieldKind::NotANumber) {
            const bool isDry = dryKind == FieldKind::NotANumber;
            badField(isDry, isDry ? dryField : wetField);
            return;
        }
        dataEvent();
        if (dryKind == FieldKind::Empty || wetKind == FieldKind::Empty) {
            emptyColumns();
            return;
        }
    } catch (const CalcFault &fault) {
        dataEvent();
        badRow(std::string("cannot compute: ") + fault.what());
        return;
    }
    compute(dry, wet);
}

// The message for a field that is not wholly a number: the line, the column and the text; for
// a decimal comma where commas separate the fields, how to read it as one. Whether it also
// tells how to pick the columns is for the messages to decide, once the next data row is known.
void CsvConverter::badField(bool dry, std::string_view field)
{
    const int column = (dry ? dryIndex_ : wetIndex_) + 1;
    std::string why = std::string(dry ? "the dry-bulb field" : "the wet-bulb field") + " (column " +
                      std::to_string(column) + ") " + Shown(field) + " is not a number";
    double value = 0;
    try {
        if (!commaIsPoint_ && ReadField(field, value, true) == FieldKind::Number)
            why += "; for decimal commas use --separator ';' or --decimal-comma";
    } catch (const CalcFault &) {
    }
    bad_ = true;
    emptyColumns();
    ++dataEvents_;
    events_.push_back({ConvertEvent::Kind::BadField, column, recordLine_, std::move(why)});
}

// Only the first two data rows of a batch of events can decide anything about the held
// message; the rows after them need no event.
void CsvConverter::dataEvent()
{
    if (dataEvents_++ < 2)
        events_.push_back({ConvertEvent::Kind::Data});
}

void CsvConverter::replayEvents()
{
    messages_.replay(events_, 0);
    events_.clear();
    dataEvents_ = 0;
}

void CsvConverter::compute(double dry, double wet)
{
    const std::size_t mark = out_.size();
    try {
        if (settingsOverflow_)
            throw CalcFault(CalcFault::Kind::Overflow);
        const double K = constant_, p = pressure_;
        const double h = RelativeHumidity(dry, wet, K, p);
        char *text = out_.room(5 * (MaxFigureBytes + 1));
        *text++ = delimiter_;
        text = WriteHumidityText(text, h);
        if (all_) {
            const Quantities q = ComputeQuantities(dry, wet, K, p);
            *text++ = delimiter_;
            text = WriteRoundedText(text, q.vapourPressure);
            *text++ = delimiter_;
            if (q.dewPoint)
                text = WriteRoundedText(text, *q.dewPoint);
            *text++ = delimiter_;
            text = WriteRoundedText(text, q.absoluteHumidity);
            *text++ = delimiter_;
            text = WriteRoundedText(text, q.humidityDeficit);
        }
        out_.commit(text);
        decimalCommas(mark);
    } catch (const CalcFault &fault) {
        out_.truncate(mark);
        badRow(std::string("cannot compute: ") + fault.what());
    }
}

// In a file of decimal commas the added figures carry them too, so that the spreadsheet that
// reads the file back takes them for numbers.
void CsvConverter::decimalCommas(std::size_t from)
{
    if (commaIsPoint_)
        std::replace(out_.begin() + std::ptrdiff_t(from), out_.end(), '.', ',');
}

void CsvConverter::emptyColumns()
{
    out_.append(all_ ? std::size(QuantityNames) : 1, delimiter_);
}

// One message for the row, which still gets its (empty) result columns.
void CsvConverter::badRow(const std::string &why)
{
    bad_ = true;
    events_.push_back({ConvertEvent::Kind::Row, 0, recordLine_, why});
    if (!skipping_)
        emptyColumns();
}
