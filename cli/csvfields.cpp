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

void ForEachField(std::string_view content, char delimiter, std::string &scratch,
                  const std::function<bool(int, std::string_view)> &visit)
{
    std::size_t pos = 0;
    for (int index = 0;; ++index) {
        if (pos < content.size() && content[pos] == '"') {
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
            const std::size_t next = content.find(delimiter, p);
            scratch.append(content.substr(p, next == std::string_view::npos ? std::string_view::npos
                                                                            : next - p));
            if (!visit(index, scratch) || next == std::string_view::npos)
                return;
            pos = next + 1;
            continue;
        }
        const std::size_t next = content.find(delimiter, pos);
        const std::string_view value = content.substr(
            pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        if (!visit(index, value) || next == std::string_view::npos)
            return;
        pos = next + 1;
    }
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
