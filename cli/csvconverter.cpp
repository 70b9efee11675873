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
#include "wording.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The names of the first line in the file's character set, its byte-order mark taken off.
std::vector<QString> DecodedNames(std::string_view record, char delimiter, Charset charset)
{
    if (record.starts_with(ByteOrderMark))
        record.remove_prefix(ByteOrderMark.size());
    std::vector<QString> names;
    for (const std::string &field : SplitFields(record, delimiter))
        names.push_back(DecodeField(field, charset));
    return names;
}

int IndexOf(const std::vector<QString> &names, const QString &name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

void AppendNumber(std::string &out, std::uint64_t n)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// "the dry-bulb field (column 3) ", as a message names a field.
void AppendFieldName(std::string &out, bool dry, int column)
{
    const bool japanese = JapaneseMessages();
    if (japanese)
        out += dry ? "乾球の欄（" : "湿球の欄（";
    else
        out += dry ? "the dry-bulb field (column " : "the wet-bulb field (column ";
    AppendNumber(out, std::uint64_t(column));
    out += japanese ? " 列目）" : ") ";
}

// Whether an ASCII field, which is no number, surely has no unit after one: its text, blanks
// taken off as QString::trimmed takes them, ends in a digit or holds none. False when that
// takes a closer look.
bool NoUnitAfterNumber(std::string_view field)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (const char c : field)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    while (!field.empty() && blank(field.back()))
        field.remove_suffix(1);
    return field.empty() || digit(field.back()) || std::none_of(field.begin(), field.end(), digit);
}

std::string NoField(int column)
{
    return JapaneseMessages() ? std::to_string(column) + " 列目の欄がありません"
                              : "no field " + std::to_string(column);
}

bool IsUtf16(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

} // namespace

CsvConverter::CsvConverter(const CalculationSettings &settings, const CalcOptions &options,
                           std::string name, Report report)
    : settings_(settings), dryChoice_(options.dryColumn), wetChoice_(options.wetColumn),
      name_(std::move(name)), messages_(name_, std::move(report)),
      forcedDelimiter_(options.separator), forcedMark_(options.decimalMark),
      forcedCharset_(options.encoding != Charset::Unknown)
{
    plan_.all = options.all;
    plan_.charset = options.encoding;
    plan_.dryIndex = options.dryColumn.number - 1;
    plan_.wetIndex = options.wetColumn.number - 1;
    try {
        pressure_ = NumberFromText(settings.pressure);
        constant_ = NumberFromText(settings.constant);
    } catch (const CalcFault &) {
        settingsOverflow_ = true;
    }
}

void CsvConverter::feed(const char *data, std::size_t size)
{
    std::memcpy(feedRoom(size), data, size);
    fed(size);
}

char *CsvConverter::feedRoom(std::size_t size)
{
    if (at_.start > 0 && at_.start >= buffer_.size() / 2) {
        buffer_.dropFront(at_.start);
        at_.scanned -= at_.start;
        at_.start = 0;
    }
    return buffer_.room(size);
}

void CsvConverter::fed(std::size_t size)
{
    if (refused_)
        return;
    buffer_.commit(buffer_.end() + size);
    at_.data = buffer_.data();
    at_.size = buffer_.size();
    process(false);
    replayEvents();
}

void CsvConverter::finish(std::string_view readError)
{
    at_.data = buffer_.data();
    at_.size = buffer_.size();
    if (!readError.empty())
        cutShort(readError);
    else if (!refused_)
        process(true);
    if (at_.skipping) {
        emptyColumns();
        at_.skipping = false;
    }
    replayEvents();
    messages_.finish();
    buffer_.clear();
    at_.size = at_.start = at_.scanned = 0;
}

bool CsvConverter::atChunkBoundary() const
{
    return started_ && firstDone_ && !at_.skipping && !at_.afterCr && !refused_;
}

std::string_view CsvConverter::unconverted() const
{
    return {at_.data + at_.start, at_.size - at_.start};
}

std::unique_ptr<CsvConverter> CsvConverter::chunkConverter() const
{
    auto chunks = std::make_unique<CsvConverter>(settings_, CalcOptions(), name_, Report());
    chunks->plan_ = plan_;
    chunks->started_ = chunks->firstDone_ = true;
    chunks->at_.scan = RecordScan(plan_.delimiter);
    chunks->fields_ = RecordFields(plan_.delimiter, plan_.dryIndex, plan_.wetIndex);
    return chunks;
}

void CsvConverter::convertChunk(const char *data, std::size_t size, bool atEnd, bool inLongRecord,
                                const RecordScan &scan, std::string_view readError,
                                std::string_view linePrefix, std::uint64_t base)
{
    at_ = Cursor{data, size, 0, 0, inLongRecord ? scan : RecordScan(plan_.delimiter)};
    at_.skipping = inLongRecord;
    found_.reset();
    if (!linePrefix.empty())
        found_.events.writeLines(linePrefix, base);
    if (!readError.empty())
        cutShort(readError);
    else
        process(atEnd);
    if (at_.skipping && atEnd) {
        emptyColumns();
        at_.skipping = false;
    }
    // A record too long to keep goes on in the next chunk, which counts only its own line ends.
    if (at_.skipping)
        at_.line += at_.scan.lines();
    aboveSaturationEvent();
}

// Before the first line goes out, the input is looked at as a whole: the kinds of file that
// are no text are refused, and the separator, the character set, the columns and the decimal
// mark are decided from its first records, once for every chunk after them.
bool CsvConverter::startInput(bool atEnd)
{
    const std::string_view rest = unconverted();
    if (rest.size() < 8 && !atEnd)
        return false;
    if (IsUtf16(rest)) {
        refuse(Say("a UTF-16 file (such as Excel's \"Unicode text\"); save it as \"CSV UTF-8\" "
                   "in Excel, as \"Text CSV\" with the character set \"Unicode (UTF-8)\" in "
                   "LibreOffice, or as \"Text (configurable)\" with the encoding UTF-8 in "
                   "Gnumeric, and convert that",
                   "UTF-16 のファイルです（Excel の「Unicode テキスト」など）。Excel では"
                   "「CSV UTF-8」、LibreOffice では「Text CSV」で文字セット「Unicode (UTF-8)」、"
                   "Gnumeric では「Text (configurable)」でエンコーディング UTF-8 を選んで保存し、"
                   "それを変換してください"));
        return false;
    }
    if (const std::optional<std::string> binary = BinaryInput(rest.substr(0, 8))) {
        refuse(*binary);
        return false;
    }
    // What comes in small pieces (a slow pipe) is looked at again only once it has doubled, so
    // that a first record of up to 1 MiB is scanned a few times over, not once for each piece.
    if (!atEnd && rest.size() < 2 * lookedAt_)
        return false;
    lookedAt_ = rest.size();
    std::size_t firstEnd = 0;
    const char detected =
        DetectDelimiter(rest.substr(0, MaxRecordBytes), forcedMark_ == ',', firstEnd);
    if (firstEnd == std::string_view::npos && !atEnd && rest.size() <= MaxRecordBytes)
        return false;
    plan_.delimiter = forcedDelimiter_ ? forcedDelimiter_ : detected;
    std::size_t window = 0;
    if (!lookAhead(atEnd, window))
        return false;
    if (const std::optional<std::string> binary = BinaryInput(rest.substr(0, window))) {
        refuse(*binary);
        return false;
    }
    if (plan_.charset == Charset::Unknown)
        plan_.charset = DetectCharset(rest.substr(0, window));
    fields_ = RecordFields(plan_.delimiter, -1, -1);
    fields_.read(rest.data(), rest.data() + rest.size(), true);
    if (!chooseColumns({rest.data(), std::size_t(fields_.end() - rest.data())}))
        return false;
    fields_ = RecordFields(plan_.delimiter, plan_.dryIndex, plan_.wetIndex);
    chooseMark(rest.substr(0, window));
    at_.scan = RecordScan(plan_.delimiter);
    at_.scanned = at_.start;
    started_ = true;
    return true;
}

// What a read error left: the records whose line ends came are converted, and the record it cut
// goes out as far as it came with empty results, as its fields may be cut short too; the error
// is told after them. A record cut right after its CR keeps that CR as its line end.
void CsvConverter::cutShort(std::string_view readError)
{
    if (!refused_ && (started_ || startInput(true))) {
        process(false);
        if (at_.skipping || at_.start < at_.size) {
            if (!at_.skipping)
                out_.append(at_.data + at_.start, at_.size - at_.start);
            emptyColumns();
            at_.skipping = false;
            at_.start = at_.scanned = at_.size;
        }
    }
    found_.events.push(ConvertEvent::Kind::Input, 0, 0, readError);
}

void CsvConverter::refuse(std::string why)
{
    refused_ = found_.bad = true;
    found_.events.push(ConvertEvent::Kind::Input, 0, 0, why);
}

// The first records that decide the file's dialect: up to LookRecords of them within
// LookBytes (the first one whole), ending at a record's end so that the decision is the same
// for any pieces the input comes in. False when more bytes are needed to tell.
bool CsvConverter::lookAhead(bool atEnd, std::size_t &end) const
{
    constexpr int LookRecords = 10;
    constexpr std::size_t LookBytes = 1 << 16;
    const std::string_view rest = unconverted();
    RecordFields ends(plan_.delimiter, -1, -1);
    const char *p = rest.data();
    const char *const last = rest.data() + rest.size();
    end = 0;
    for (int records = 0; records < LookRecords && p < last; ++records) {
        if (records > 0 && std::size_t(p - rest.data()) >= LookBytes)
            break;
        // A CR at the end of the bytes may be the first half of a CR LF.
        const bool whole = ends.read(p, last, atEnd) && (atEnd || ends.end() + 1 < last);
        if (!whole) {
            if (std::size_t(last - p) > MaxRecordBytes)
                break;
            return false;
        }
        p = ends.end() == last ? last : ends.end() + 1;
        end = std::size_t(p - rest.data());
    }
    if (end == 0)
        end = std::min(rest.size(), MaxRecordBytes);
    return true;
}

// Columns named on the command line are looked up in the first line's names, decoded in the
// file's character set; where none of them is there, another of the sets that matches all of
// them shows what the file was written in. A name that none of them has is a usage failure, and
// nothing of the input is converted.
bool CsvConverter::chooseColumns(std::string_view first)
{
    if (dryChoice_.name.empty() && wetChoice_.name.empty())
        return true;
    const auto lookUp = [&](Charset charset) {
        const std::vector<QString> names = DecodedNames(first, plan_.delimiter, charset);
        bool all = true;
        for (auto [choice, index] :
             {std::pair{&dryChoice_, &plan_.dryIndex}, std::pair{&wetChoice_, &plan_.wetIndex}}) {
            if (!choice->name.empty())
                all = (*index = IndexOf(names, ArgumentText(choice->name))) >= 0 && all;
        }
        return all;
    };
    if (!lookUp(plan_.charset) && !forcedCharset_)
        for (Charset other : {Charset::Utf8, Charset::Cp932, Charset::Windows1252})
            if (other != plan_.charset && lookUp(other)) {
                plan_.charset = other;
                break;
            }
    if (lookUp(plan_.charset))
        return true;
    std::string list;
    for (const QString &name : DecodedNames(first, plan_.delimiter, plan_.charset))
        list += (list.empty() ? "" : ", ") + EscapedBytes(name.toStdString());
    const std::string &missing = plan_.dryIndex < 0 ? dryChoice_.name : wetChoice_.name;
    outcome_ = UsageFailure(
        name_ + ": " +
        (JapaneseMessages()
             ? "1行目に \"" + missing + "\" という名前の列がありません。1行目の名前: "
             : "no column named \"" + missing + "\" in the first line, whose names are: ") +
        list);
    refused_ = true;
    return false;
}

// The decimal mark the chosen columns' numbers show in the first records, or, where none
// shows one, the comma of semicolon files and the point of the others.
void CsvConverter::chooseMark(std::string_view records)
{
    char mark = forcedMark_;
    const char *p = records.data();
    const char *const end = records.data() + records.size();
    while (mark == 0 && p < end && fields_.read(p, end, true)) {
        if (fields_.haveBoth()) {
            mark = DecimalMarkOf(fields_.dry());
            if (mark == 0)
                mark = DecimalMarkOf(fields_.wet());
        }
        p = fields_.end() == end ? end : fields_.end() + 1;
    }
    if (mark == 0)
        mark = plan_.delimiter == ';' ? ',' : '.';
    plan_.commaIsPoint = mark == ',';
    plan_.quoteFigures = plan_.commaIsPoint && plan_.delimiter == ',';
}

void CsvConverter::process(bool atEnd)
{
    if (!started_ && !startInput(atEnd))
        return;
    while (at_.start < at_.size) {
        const char *const data = at_.data;
        if (at_.afterCr) {
            at_.afterCr = false;
            if (data[at_.start] == '\n') {
                out_ += '\n';
                at_.scanned = ++at_.start;
                continue;
            }
        }
        if (at_.skipping) {
            if (!passThrough(atEnd))
                return;
            continue;
        }
        const char *const begin = data + at_.start;
        const char *const end = data + at_.size;
        if (at_.scanned == at_.start && firstDone_ && fastRecord(begin, end))
            continue;
        const char *const stop = at_.scan.run(data + at_.scanned, end);
        at_.scanned = std::size_t(stop - data);
        // Too long to keep whatever the pieces it came in, so that the output never depends on
        // them: the record passes through to its real end.
        if (std::size_t(stop - begin) > MaxRecordBytes) {
            at_.recordLine = at_.line;
            at_.skipping = true;
            badRow(Say("a line longer than 1 MiB", "1 MiB より長い行です"));
        } else if (stop != end) {
            const std::uint64_t inside = at_.scan.lines();
            record({begin, std::size_t(stop - begin)}, {stop, 1}, false);
            at_.line += inside + 1;
            at_.afterCr = *stop == '\r';
            at_.scanned = at_.start = std::size_t(stop + 1 - data);
            at_.scan.reset();
        } else if (atEnd) {
            const std::uint64_t inside = at_.scan.lines();
            record({begin, std::size_t(end - begin)}, {}, at_.scan.unclosed());
            at_.line += inside;
            at_.scanned = at_.start = at_.size;
            at_.scan.reset();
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
    const char *const data = at_.data;
    const char *const end = data + at_.size;
    const char *const stop = at_.scan.run(data + at_.scanned, end);
    out_.append(data + at_.start, std::size_t(stop - (data + at_.start)));
    at_.scanned = at_.start = std::size_t(stop - data);
    if (stop == end) {
        if (atEnd) {
            emptyColumns();
            at_.line += at_.scan.lines();
            at_.skipping = false;
            at_.scan.reset();
        }
        return false;
    }
    emptyColumns();
    out_ += *stop;
    at_.afterCr = *stop == '\r';
    at_.line += at_.scan.lines() + 1;
    at_.skipping = false;
    at_.scan.reset();
    at_.scanned = ++at_.start;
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
    at_.recordLine = at_.line;
    out_.append(begin, length);
    if (length == 0)
        emptyColumns();
    else if (!fields_.haveBoth())
        badRow(NoField(std::max(plan_.dryIndex, plan_.wetIndex) + 1));
    else
        fieldsRow(fields_.dry(), fields_.wet());
    out_ += *stop;
    at_.line += fields_.lines() + 1;
    at_.afterCr = *stop == '\r';
    at_.scanned = at_.start = std::size_t(stop + 1 - at_.data);
    return true;
}

void CsvConverter::record(std::string_view content, std::string_view lineEnd, bool unclosed)
{
    at_.recordLine = at_.line;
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
    const bool header = isHeader(fields, unclosed);
    if (header) {
        std::vector<std::string> names;
        for (const QString &name : DecodedNames(fields, plan_.delimiter, plan_.charset))
            names.push_back(name.toStdString());
        messages_.setHeaderNames(std::move(names));
    }
    out_.append(content);
    if (header) {
        for (std::size_t i = 0; i < (plan_.all ? std::size(QuantityNames) : 1); ++i) {
            out_ += plan_.delimiter;
            out_ += QuantityNames[i].name;
        }
    } else {
        row(fields, unclosed);
    }
    out_.append(lineEnd);
}

// The first line is a header when the columns are named, or when neither chosen field holds a
// number and one holds text (a line too short for both counts so too, as a title). A line
// with one number is a reading whose other field is at fault, and is told as such.
bool CsvConverter::isHeader(std::string_view fields, bool unclosed)
{
    if (!dryChoice_.name.empty() || !wetChoice_.name.empty())
        return true;
    if (fields.empty() || unclosed)
        return false;
    fields_.read(fields.data(), fields.data() + fields.size(), true);
    const auto kind = [&](bool have, std::string_view field) {
        double value = 0;
        try {
            return have ? ReadField(field, value, plan_.commaIsPoint, plan_.charset)
                        : FieldKind::Empty;
        } catch (const CalcFault &) {
            return FieldKind::Number;
        }
    };
    const FieldKind dry = kind(fields_.haveDry(), fields_.dry());
    const FieldKind wet = kind(fields_.haveWet(), fields_.wet());
    if (dry == FieldKind::Number || wet == FieldKind::Number)
        return false;
    return dry == FieldKind::NotANumber || wet == FieldKind::NotANumber || !fields_.haveBoth();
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
        badRow(Say("a quoted field is not closed", "引用符で始まる欄が閉じていません"));
        return;
    }
    if (!readFields(content, dryField, wetField)) {
        badRow(NoField(std::max(plan_.dryIndex, plan_.wetIndex) + 1));
        return;
    }
    fieldsRow(dryField, wetField);
}

void CsvConverter::fieldsRow(std::string_view dryField, std::string_view wetField)
{
    double dry = 0, wet = 0;
    // The common row first: two plain decimals, both readings, read as ReadField would.
    const auto reading = [](double t) { return t >= LowestReading && t <= HighestReading; };
    if (ReadPlainDecimal(dryField, plan_.commaIsPoint, dry) &&
        ReadPlainDecimal(wetField, plan_.commaIsPoint, wet) && reading(dry) && reading(wet)) {
        dataEvent();
        compute(dry, wet);
        return;
    }
    try {
        const FieldKind dryKind = ReadField(dryField, dry, plan_.commaIsPoint, plan_.charset);
        const FieldKind wetKind = ReadField(wetField, wet, plan_.commaIsPoint, plan_.charset);
        if (dryKind == FieldKind::NotANumber || wetKind == FieldKind::NotANumber) {
            const bool isDry = dryKind == FieldKind::NotANumber;
            badField(isDry, isDry ? dryField : wetField);
            return;
        }
        if (dryKind == FieldKind::Empty || wetKind == FieldKind::Empty) {
            dataEvent();
            emptyColumns();
            return;
        }
        if (outOfRange(dry, wet, dryField, wetField))
            return;
        dataEvent();
    } catch (const CalcFault &fault) {
        dataEvent();
        badRow(Say("cannot compute: ", "計算できません: ") + FaultName(fault.what()));
        return;
    }
    compute(dry, wet);
}

// The message for a field that is not wholly a number: the line, the column and the text. A
// number that has a unit after it, or decimal commas in a file of decimal points, is in the
// right column and says what is wrong with it; for any other text, whether the message also
// tells how to pick the columns is for the messages to decide, once the next data row is known.
void CsvConverter::badField(bool dry, std::string_view field)
{
    const int column = (dry ? plan_.dryIndex : plan_.wetIndex) + 1;
    const std::size_t at = found_.events.beginRow(at_.recordLine);
    std::string &text = found_.events.text();
    AppendFieldName(text, dry, column);
    appendShown(text, field);
    text += JapaneseMessages() ? " は数ではありません" : " is not a number";
    const bool reason = appendNumberFault(text, field);
    found_.bad = true;
    emptyColumns();
    if (!reason) {
        ++found_.dataEvents;
        found_.events.pushComposed(ConvertEvent::Kind::BadField, column, at_.recordLine, at);
        return;
    }
    dataEvent();
    found_.events.pushComposed(ConvertEvent::Kind::Row, 0, at_.recordLine, at);
}

// What is wrong with a field that starts like a number, appended to out; false when nothing
// is. Most fields of a file of bad rows are told so by their bytes alone.
bool CsvConverter::appendNumberFault(std::string &out, std::string_view field) const
{
    const bool ascii = std::all_of(field.begin(), field.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    double value = 0;
    try {
        // An ASCII field without a comma reads with decimal commas as it read without them.
        if (!plan_.commaIsPoint && (!ascii || field.find(',') != std::string_view::npos) &&
            ReadField(field, value, true, plan_.charset) == FieldKind::Number) {
            out += Say("; the file's numbers have decimal points, and --decimal-comma reads commas",
                       "。このファイルの数の小数点はピリオドです。コンマを小数点として読むには "
                       "--decimal-comma を付けます");
            return true;
        }
        if (ascii && NoUnitAfterNumber(field))
            return false;
        const QString text = DecodeField(field, plan_.charset).trimmed();
        qsizetype number = text.size();
        while (number > 0 && !text.at(number - 1).isDigit())
            --number;
        if (number > 0 && number < text.size() && text.size() - number <= 4 &&
            ReadFieldText(QStringView(text).first(number).trimmed(), value, plan_.commaIsPoint) ==
                FieldKind::Number) {
            const std::string unit = EscapedBytes(text.sliced(number).trimmed().toStdString());
            out += Say(": it has a unit after it (\"", "。数の後に単位（\"") + unit +
                   Say("\"); export the numbers without it (LibreOffice: untick \"Save cell "
                       "content as shown\")",
                       "\"）が付いています。単位なしで書き出してください（LibreOffice では "
                       "\"Save cell content as shown\" を外します）");
            return true;
        }
    } catch (const CalcFault &) {
    }
    return false;
}

void CsvConverter::appendShown(std::string &out, std::string_view field) const
{
    const std::string_view kept = field.substr(0, 40);
    out += '"';
    AppendShownText(out, kept, plan_.charset);
    out += field.size() > kept.size() ? "...\"" : "\"";
}

// A temperature outside the readings' range: told as a field in the wrong column may be (a
// date serial such as 45306.33), with an empty result.
bool CsvConverter::outOfRange(double dry, double wet, std::string_view dryField,
                              std::string_view wetField)
{
    const auto outside = [](double t) { return !(t >= LowestReading && t <= HighestReading); };
    if (!outside(dry) && !outside(wet))
        return false;
    const bool isDry = outside(dry);
    const int column = (isDry ? plan_.dryIndex : plan_.wetIndex) + 1;
    found_.bad = true;
    emptyColumns();
    ++found_.dataEvents;
    const std::size_t at = found_.events.beginRow(at_.recordLine);
    std::string &text = found_.events.text();
    AppendFieldName(text, isDry, column);
    appendShown(text, isDry ? dryField : wetField);
    text += JapaneseMessages() ? " は読みではありません。読みは -50 ～ 100 ℃ です"
                               : " is no reading: readings are from -50 to 100 °C";
    found_.events.pushComposed(ConvertEvent::Kind::BadField, column, at_.recordLine, at);
    return true;
}

// Only the first two data rows of a batch of events can decide anything about the held
// message; the rows after them need no event.
void CsvConverter::dataEvent()
{
    if (found_.dataEvents++ < 2)
        found_.events.push(ConvertEvent::Kind::Data, 0, 0);
}

// The rows above saturation of a batch of events are one event, at its end.
void CsvConverter::aboveSaturationEvent()
{
    if (found_.aboveSaturation == 0)
        return;
    found_.events.push(ConvertEvent::Kind::AboveSaturation, 0, found_.firstAboveSaturation, {},
                       found_.aboveSaturation);
    found_.aboveSaturation = 0;
}

void CsvConverter::replayEvents()
{
    aboveSaturationEvent();
    messages_.replay(found_.events, 0);
    found_.events.clear();
    found_.dataEvents = 0;
}

void CsvConverter::compute(double dry, double wet)
{
    const std::size_t mark = out_.size();
    try {
        if (settingsOverflow_)
            throw CalcFault(CalcFault::Kind::Overflow);
        const double K = constant_, p = pressure_;
        const double h = RelativeHumidity(dry, wet, K, p);
        char *text = out_.room(5 * (MaxFigureBytes + 3));
        char *start = openFigure(text);
        text = closeFigure(start, WriteHumidityText(start, h));
        if (plan_.all) {
            const Quantities q = ComputeQuantities(dry, wet, K, p);
            start = openFigure(text);
            text = closeFigure(start, WriteRoundedText(start, q.vapourPressure));
            if (q.dewPoint) {
                start = openFigure(text);
                text = closeFigure(start, WriteRoundedText(start, *q.dewPoint));
            } else {
                *text++ = plan_.delimiter;
            }
            start = openFigure(text);
            text = closeFigure(start, WriteRoundedText(start, q.absoluteHumidity));
            start = openFigure(text);
            text = closeFigure(start, WriteRoundedText(start, q.humidityDeficit));
        }
        out_.commit(text);
        if (wet > dry && found_.aboveSaturation++ == 0)
            found_.firstAboveSaturation = at_.recordLine;
    } catch (const CalcFault &fault) {
        out_.truncate(mark);
        badRow(Say("cannot compute: ", "計算できません: ") + FaultName(fault.what()));
    }
}

// A figure is a field of its own, its point the file's decimal mark: where that is a comma and
// commas separate the fields, the field is quoted, as the spreadsheets quote theirs.
char *CsvConverter::openFigure(char *text) const
{
    *text++ = plan_.delimiter;
    if (plan_.quoteFigures)
        *text++ = '"';
    return text;
}

char *CsvConverter::closeFigure(char *start, char *text) const
{
    if (plan_.commaIsPoint)
        std::replace(start, text, '.', ',');
    if (plan_.quoteFigures)
        *text++ = '"';
    return text;
}

void CsvConverter::emptyColumns()
{
    out_.append(plan_.all ? std::size(QuantityNames) : 1, plan_.delimiter);
}

// One message for the row, which still gets its (empty) result columns.
void CsvConverter::badRow(const std::string &why)
{
    found_.bad = true;
    found_.events.push(ConvertEvent::Kind::Row, 0, at_.recordLine, why);
    if (!at_.skipping)
        emptyColumns();
}
