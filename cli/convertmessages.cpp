#include "convertmessages.h"

#include "messagetext.h"
#include "wording.h"

#include <algorithm>
#include <charconv>

ConvertMessages::ConvertMessages(std::string name, Report report)
    : name_(std::move(name)), report_(std::move(report))
{
}

namespace {

// Appends the start of a message line, "prefix" then "line: ", with one growth of out and plain
// copies: a file of bad rows has a message for every row.
void AppendLineStart(std::string &out, std::string_view prefix, std::uint64_t line)
{
    char digits[24];
    const char *const end = std::to_chars(digits, digits + sizeof digits, line).ptr;
    const std::size_t at = out.size();
    out.resize(at + prefix.size() + std::size_t(end - digits) + 2);
    char *p = std::copy(prefix.begin(), prefix.end(), out.data() + at);
    p = std::copy(static_cast<const char *>(digits), end, p);
    *p++ = ':';
    *p = ' ';
}

} // namespace

std::size_t ConvertEvents::beginRow(std::uint64_t line)
{
    if (!toLines_)
        return text_.size();
    AppendLineStart(lines_, linePrefix_, lineBase_ + line);
    return lines_.size();
}

void ConvertMessages::appendTo(std::string &block, std::string_view prefix, std::size_t limit,
                               std::function<void()> full,
                               std::function<void(std::string_view)> write)
{
    block_ = &block;
    blockPrefix_.assign(prefix);
    AppendEscapedBytes(blockPrefix_, name_);
    blockPrefix_ += ':';
    blockLimit_ = limit;
    blockFull_ = std::move(full);
    blockWrite_ = std::move(write);
}

// "name:line: why", composed in one string kept from message to message or straight into the
// block, as the lines a chunk's worker writes (ConvertEvents::beginRow) are.
void ConvertMessages::reportRow(std::uint64_t line, std::string_view why)
{
    if (block_) {
        AppendLineStart(*block_, blockPrefix_, line);
        *block_ += why;
        *block_ += '\n';
        if (block_->size() >= blockLimit_)
            blockFull_();
        return;
    }
    line_.assign(name_);
    line_ += ':';
    AppendLineStart(line_, {}, line);
    line_ += why;
    report_(line_);
}

void ConvertMessages::replay(const ConvertEvents &events, std::uint64_t base)
{
    if (const std::string &lines = events.lines(); !lines.empty()) {
        // A few lines join the block; many go out as they are, after it, rather than be copied.
        if (block_->size() + lines.size() < blockLimit_)
            *block_ += lines;
        else
            blockWrite_(lines);
    }
    for (const ConvertEvent &event : events.list()) {
        const std::string_view why = events.why(event);
        const auto located = [&] {
            return name_ + ":" + std::to_string(base + event.line) + ": " + std::string(why);
        };
        switch (event.kind) {
        case ConvertEvent::Kind::Data:
            dataSeen_ = true;
            resolvePending(-1);
            break;
        case ConvertEvent::Kind::BadField: {
            const bool firstData = !dataSeen_;
            dataSeen_ = true;
            if (firstData && !headerNames_.empty()) {
                pending_ = located();
                pendingColumn_ = event.column;
                break;
            }
            resolvePending(event.column);
            reportRow(base + event.line, why);
            break;
        }
        case ConvertEvent::Kind::Row:
            resolvePending(-1);
            reportRow(base + event.line, why);
            break;
        case ConvertEvent::Kind::AboveSaturation:
            if (aboveSaturation_ == 0)
                firstAboveSaturation_ = base + event.line;
            aboveSaturation_ += event.count;
            break;
        case ConvertEvent::Kind::Input:
            resolvePending(-1);
            report_(name_ + ": " + std::string(why));
            break;
        }
    }
}

void ConvertMessages::finish()
{
    resolvePending(-1);
    if (aboveSaturation_ == 0)
        return;
    const std::string count = std::to_string(aboveSaturation_);
    const std::string first = std::to_string(firstAboveSaturation_);
    report_(
        name_ + ": " +
        (JapaneseMessages()
             ? "湿球が乾球より高い行が " + count + " 行あります（湿度 100 % 超、最初は " + first +
                   " 行目）。数字はそのまま出力しました"
             : count + (aboveSaturation_ == 1 ? " row has" : " rows have") +
                   " the wet bulb above the dry bulb, a humidity above 100 %, the first at line " +
                   first + "; the figures are kept"));
    aboveSaturation_ = 0;
}

void ConvertMessages::resolvePending(int column)
{
    if (pending_.empty())
        return;
    if (column == pendingColumn_)
        pending_ += Say(" (--columns picks the dry and wet columns, by number or by the first "
                        "line's names: ",
                        "（乾球と湿球の列は --columns で、番号か1行目の名前で選べます: ") +
                    headerList() + Say(")", "）");
    report_(pending_);
    pending_.clear();
}

std::string ConvertMessages::headerList() const
{
    std::string list;
    for (const std::string &name : headerNames_)
        list += (list.empty() ? "" : ", ") + EscapedBytes(name);
    return list;
}
