#include "csvfields.h"

#include <cstring>

char DetectDelimiter(std::string_view firstLine)
{
    std::size_t tabs = 0, commas = 0;
    bool quoted = false;
    for (char c : firstLine) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == ',')
            ++commas;
    }
    return tabs > commas ? '\t' : ',';
}

const char *FindRecordEnd(const char *begin, const char *end, char delimiter, bool atEnd,
                          bool &unclosed)
{
    unclosed = false;
    const auto lf = static_cast<const char *>(std::memchr(begin, '\n', std::size_t(end - begin)));
    const char *lineEnd = lf ? lf : end;
    if (!std::memchr(begin, '"', std::size_t(lineEnd - begin)))
        return lf;

    bool fieldStart = true, quoted = false;
    for (const char *p = begin; p < end; ++p) {
        const char c = *p;
        if (quoted) {
            if (c != '"')
                continue;
            if (p + 1 == end && !atEnd)
                return nullptr;
            if (p + 1 < end && p[1] == '"')
                ++p;
            else
                quoted = false;
        } else if (c == '\n') {
            return p;
        } else if (c == delimiter) {
            fieldStart = true;
        } else {
            quoted = fieldStart && c == '"';
            fieldStart = false;
        }
    }
    unclosed = quoted;
    return nullptr;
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
