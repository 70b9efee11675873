#include "csvfields.h"

#include "ansitext.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

char DetectDelimiter(std::string_view start, bool commaIsPoint, std::size_t &recordEnd)
{
    constexpr char Candidates[] = {'\t', ';', ','};
    const char *const begin = start.data(), *const end = begin + start.size();
    // Each candidate's first record, and the shortest of them: a quote that only one of them
    // takes for a field's start must not carry its count into the lines after.
    const char *ends[3], *shortest = end;
    for (int i = 0; i < 3; ++i)
        shortest = std::min(shortest, ends[i] = RecordScan(Candidates[i]).run(begin, end));
    RecordScan tab('\t'), semicolon(';'), comma(',');
    tab.run(begin, shortest);
    semicolon.run(begin, shortest);
    comma.run(begin, shortest);
    const std::uint64_t tabs = tab.delimiters(), semicolons = semicolon.delimiters();
    std::uint64_t commas = comma.delimiters(), decimalCommas = comma.betweenDigits();
    // Asked for decimal commas, a comma between two digits is one, never a separator.
    if (commaIsPoint) {
        commas -= decimalCommas;
        decimalCommas = 0;
    }
    const bool semicolonWins = semicolons > 0 && (semicolons >= commas || decimalCommas == commas);
    const std::uint64_t rival = semicolonWins ? semicolons : commas;
    int chosen = 2;
    if (tabs > rival)
        chosen = 0;
    else if (semicolonWins)
        chosen = 1;
    else if (commaIsPoint && commas == 0)
        chosen = 0;
    recordEnd = ends[chosen] == end ? std::string_view::npos : std::size_t(ends[chosen] - begin);
    return Candidates[chosen];
}

const char *RecordScan::run(const char *p, const char *end)
{
    for (; p < end; ++p) {
        const char c = *p;
        if (quoted_) {
            if (quoteInQuoted_) {
                quoteInQuoted_ = false;
                if (c == '"')
                    continue;
                quoted_ = false;
            } else {
                if (c == '"')
                    quoteInQuoted_ = true;
                else if (c == '\r' || (c == '\n' && !lastWasCr_))
                    ++lines_;
                lastWasCr_ = c == '\r';
                continue;
            }
        }
        if (c == '\n' || c == '\r')
            return p;
        if (c == delimiter_) {
            fieldStart_ = true;
            ++delimiters_;
            betweenDigits_ += afterDigit_ && p + 1 < end && IsDigit(p[1]);
            afterDigit_ = false;
        } else {
            quoted_ = fieldStart_ && c == '"';
            fieldStart_ = false;
            lastWasCr_ = false;
            afterDigit_ = IsDigit(c);
        }
    }
    return end;
}

std::size_t UnquoteField(std::string_view content, std::size_t pos, char delimiter,
                         std::string &scratch)
{
    scratch.clear();
    std::size_t p = pos + 1;
    while (p < content.size()) {
        if (content[p] != '"') {
            scratch += content[p++];
        } else if (p + 1 < content.size() && content[p + 1] == '"') {
            scratch += '"';
            p += 2;
        } else {
            ++p;
            break;
        }
    }
    // What follows the closing quote up to the delimiter still belongs to the field.
    const std::size_t next = content.find(delimiter, p);
    scratch.append(content.substr(p, next == std::string_view::npos ? next : next - p));
    return next;
}

std::vector<std::string> SplitFields(std::string_view content, char delimiter)
{
    std::vector<std::string> fields;
    std::string scratch;
    ForEachField(content, delimiter, scratch, [&](int, std::string_view value) {
        fields.emplace_back(value);
        return true;
    });
    return fields;
}

FieldKind ReadField(std::string_view field, double &value, bool commaIsPoint, Charset charset)
{
    if (field.empty())
        return FieldKind::Empty;
    if (ReadPlainDecimal(field, commaIsPoint, value))
        return FieldKind::Number;
    // Decoding the bytes is a matter of the file's format; the number in the text is calc's.
    bool ascii = true;
    for (char c : field)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    const QByteArray bytes(field.data(), qsizetype(field.size()));
    return ReadFieldText(ascii ? QString::fromLatin1(bytes) : DecodeField(field, charset), value,
                         commaIsPoint);
}
