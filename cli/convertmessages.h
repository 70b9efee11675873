#pragma once

#include "messagetext.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
    // The event's text: its place in the text of the events it belongs to.
    std::size_t whyAt = 0, whyLength = 0;
    std::uint64_t count = 0;
};

// The events of a piece of input, their texts kept in one string: a piece of bad rows has an
// event for every row, and the texts must not each be an allocation of their own.
//
// Where nothing before a piece decides what its messages about rows say, and its first line
// is known, those messages are instead written out as lines (writeLines), each as the block of
// messages holds it (ConvertMessages::appendTo): the threads that convert the pieces compose
// them, and the one that writes the pieces in order only copies them. The other events are
// kept as ever.
class ConvertEvents
{
public:
    // From now until clear(), the messages about rows go into lines(): prefix, the line
    // (base + the event's line), ": ", the text and a line end.
    void writeLines(std::string_view prefix, std::uint64_t base)
    {
        linePrefix_ = prefix;
        lineBase_ = base;
        toLines_ = true;
    }

    // The text is kept as a terminal may show it (EscapedBytes).
    void push(ConvertEvent::Kind kind, int column, std::uint64_t line, std::string_view why = {},
              std::uint64_t count = 0)
    {
        if (toLines_ && isRow(kind)) {
            beginRow(line);
            AppendEscapedBytes(lines_, why);
            lines_ += '\n';
            ++rowLines_;
            return;
        }
        const std::size_t at = text_.size();
        AppendEscapedBytes(text_, why);
        list_.push_back({kind, column, line, at, text_.size() - at, count});
    }
    // A message about a row whose text is composed in place, of pieces already as a terminal
    // may show them: begun with beginRow, appended to text() from what that returns on, then
    // pushed with pushComposed.
    std::size_t beginRow(std::uint64_t line);
    std::string &text() { return toLines_ ? lines_ : text_; }
    void pushComposed(ConvertEvent::Kind kind, int column, std::uint64_t line, std::size_t whyAt)
    {
        if (toLines_) {
            lines_ += '\n';
            ++rowLines_;
            return;
        }
        list_.push_back({kind, column, line, whyAt, text_.size() - whyAt, 0});
    }
    std::string_view why(const ConvertEvent &event) const
    {
        return std::string_view(text_).substr(event.whyAt, event.whyLength);
    }
    const std::vector<ConvertEvent> &list() const { return list_; }
    const std::string &lines() const { return lines_; }
    // How many events, those written as lines included.
    std::size_t size() const { return list_.size() + rowLines_; }
    void clear()
    {
        list_.clear();
        text_.clear();
        lines_.clear();
        rowLines_ = 0;
        toLines_ = false;
    }
    void swap(ConvertEvents &other) noexcept
    {
        list_.swap(other.list_);
        text_.swap(other.text_);
        lines_.swap(other.lines_);
        std::swap(rowLines_, other.rowLines_);
        std::swap(toLines_, other.toLines_);
        std::swap(linePrefix_, other.linePrefix_);
        std::swap(lineBase_, other.lineBase_);
    }

private:
    static bool isRow(ConvertEvent::Kind kind)
    {
        return kind == ConvertEvent::Kind::BadField || kind == ConvertEvent::Kind::Row;
    }

    std::vector<ConvertEvent> list_;
    std::string text_;
    std::string lines_;
    std::size_t rowLines_ = 0;
    bool toLines_ = false;
    std::string_view linePrefix_;
    std::uint64_t lineBase_ = 0;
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
    // The messages about rows may instead go straight into a block of lines written as it
    // is, as a file of bad rows has one for every row: each then is prefix, the name
    // (escaped), ":", the line, ": ", the event's text and a line end, and full is called once
    // the block holds limit bytes or more. write writes many lines written apart
    // (ConvertEvents::writeLines), after what the block holds.
    void appendTo(std::string &block, std::string_view prefix, std::size_t limit,
                  std::function<void()> full, std::function<void(std::string_view)> write);
    // What each line in the block begins with, before its line number; empty without a block.
    std::string_view linePrefix() const { return blockPrefix_; }
    // Whether the first data row has been reported, with nothing held: from here on, a row's
    // message depends on nothing before it but its line.
    bool settled() const { return dataSeen_ && pending_.empty(); }
    // Reports the events of a piece of input whose first line is line base + 1. Where its
    // messages about rows were written as lines, those go first, then its other events: an
    // event about the whole input (a read error) comes only at the end of a piece.
    void replay(const ConvertEvents &events, std::uint64_t base);
    // The input has ended: a message still held is reported, and the rows above saturation.
    void finish();

private:
    void reportRow(std::uint64_t line, std::string_view why);
    void resolvePending(int column);
    std::string headerList() const;

    std::string name_;
    Report report_;
    std::vector<std::string> headerNames_;
    bool dataSeen_ = false;
    std::string pending_;
    // The message being reported.
    std::string line_;
    std::string *block_ = nullptr;
    std::string blockPrefix_;
    std::size_t blockLimit_ = 0;
    std::function<void()> blockFull_;
    std::function<void(std::string_view)> blockWrite_;
    int pendingColumn_ = 0;
    std::uint64_t aboveSaturation_ = 0, firstAboveSaturation_ = 0;
};
