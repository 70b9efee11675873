#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a conversion has to tell, in the order it happened, with each row's line counted from
// the start of the piece of input it was found in. A converter records them; ConvertMessages
// words and reports them, so that the pieces of one input, converted apart, tell the same as
// the input converted whole.
struct ConvertEvent
{
    enum class Kind : std::uint8_t
    {
        // A data row whose two fields were read: numbers, empty, or beyond the double range.
        Data,
        // A data row whose field in column is not wholly a number; why says so.
        BadField,
        // Any other message about the row at line.
        Row,
        // A message about the whole input, without a line.
        Input,
        // count rows with the wet bulb above the dry bulb, the first at line: told once, at
        // the end of the input.
        AboveSaturation
    };
    Kind kind;
    int column = 0;
    std::uint64_t line = 0;
    std::string why;
    std::uint64_t count = 0;
};

// The messages of one input, one line each: "name:line: why". The first data row's bad-field
// message is held until the next data row tells whether it fails in the same column: then the
// columns are most likely not the first two, and the message tells how to pick them.
class ConvertMessages
{
public:
    using Report = std::function<void(const std::string &)>;

    ConvertMessages(std::string name, Report report);

    const std::string &name() const { return name_; }
    // The first line was a header: the hint for picking the columns lists its names.
    void setHeaderNames(std::vector<std::string> names) { headerNames_ = std::move(names); }
    // Reports the events of a piece of input whose first line is line base + 1.
    void replay(const std::vector<ConvertEvent> &events, std::uint64_t base);
    // The input has ended: a message still held is reported, and the rows above saturation.
    void finish();

private:
    void resolvePending(int column);
    std::string headerList() const;

    std::string name_;
    Report report_;
    std::vector<std::string> headerNames_;
    bool dataSeen_ = false;
    std::string pending_;
    int pendingColumn_ = 0;
    std::uint64_t aboveSaturation_ = 0, firstAboveSaturation_ = 0;
};
