#include "csvfields.h"

#include "ansitext.h"

#include <QByteArray>
#include <QString>
#include <cstring>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

char DetectDelimiter(std::string_view start, bool commaIsPoint, bool &complete)
{
    std::size_t tabs = 0, commas = 0, semicolons = 0, decimalCommas = 0;
    // Quotes as RecordScan reads them, with any of the three as a field's end.
    bool quoted = false, fieldStart = true;
    complete = false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = start[i];
        if (quoted) {
            if (c != '"')
                continue;
            if (i + 1 < start.size() && start[i + 1] == '"') {
                ++i;
                continue;
            }
            quoted = false;
            continue;
        }
        if (c == '\n' || c == '\r') {
            complete = true;
            break;
        }
        const bool separator = c == '\t' || c == ';' || c == ',';
        if (c == '\t')
            ++tabs;
        else if (c == ';')
            ++semicolons;
        else if (c == ',') {
            ++commas;
            if (i > 0 && i + 1 < start.size() && IsDigit(start[i - 1]) && IsDigit(start[i + 1]))
                ++decimalCommas;
        }
        quoted = fieldStart && c == '"';
        fieldStart = separator;
    }
    // Asked for decimal commas, a comma between two digits is one, never a separator.
    if (commaIsPoint) {
        commas -= decimalCommas;
        decimalCommas = 0;
    }
    const bool semicolon = semicolons > 0 && (semicolons >= commas || decimalCommas == commas);
    const std::size_t rival = semicolon ? semicolons : commas;
    if (tabs > rival)
        return '\t';
    if (semicolon)
        return ';';
    return commaIsPoint && commas == 0 ? '\t' : ',';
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
        } else {
            quoted_ = fieldStart_ && c == '"';
            fieldStart_ = false;
            lastWasCr_ = false;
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
