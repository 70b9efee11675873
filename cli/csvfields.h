#pragma once

#include <functional>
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

// Where the record starting at begin ends: at the LF that ends its last line. Null when the
// bytes run out first; unclosed then tells whether they ended inside a quoted field. Before
// the end of the input (atEnd false) a quote as the last byte is not yet known to close.
const char *FindRecordEnd(const char *begin, const char *end, char delimiter, bool atEnd,
                          bool &unclosed);

// Calls visit with each field's index and value (quotes removed) until it returns false.
// scratch holds an unquoted value while it is visited.
void ForEachField(std::string_view content, char delimiter, std::string &scratch,
                  const std::function<bool(int, std::string_view)> &visit);

// Every field of a record, quotes removed.
std::vector<std::string> SplitFields(std::string_view content, char delimiter);
