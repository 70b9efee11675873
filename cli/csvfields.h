#pragma once

#include <string>
#include <string_view>
#include <vector>

// Records and fields of a CSV or tab-separated file, RFC 4180 style: a field that starts with a
// quote runs to the matching quote, holds delimiters and line ends, and a doubled quote in it
// stands for one. A quote anywhere else is an ordinary character, and characters after a
// closing quote belong to the field.

// The delimiter of a file, from its first line: tab when the line holds more tabs than commas
// outside quotes, else comma.
char DetectDelimiter(std::string_view firstLine);

// Unquotes the field that starts with a quote at pos into scratch; returns the position of the
// delimiter after it, or npos at the end of the record.
std::size_t UnquoteField(std::string_view content, std::size_t pos, char delimiter,
                         std::string &scratch);

// Where the record starting at begin ends: at the LF that ends its last line. Null when the
// bytes run out first; unclosed then tells whether they ended inside a quoted field. Before
// the end of the input (atEnd false) a quote as the last byte is not yet known to close.
const char *FindRecordEnd(const char *begin, const char *end, char delimiter, bool atEnd,
                          bool &unclosed);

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
