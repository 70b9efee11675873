#include "convertfiles.h"

#include "chunkconvert.h"
#include "descriptorio.h"
#include "messagetext.h"
#include "progress.h"
#include "wording.h"
#include "writeall.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A chunk's size: big enough that a thread spends its time converting, small enough that the
// chunks in flight at the default jobs stay within a few tens of MiB.
constexpr std::size_t ChunkBytes = 1 << 18;
const std::string StandardInputName = "(standard input)";

// Messages go to standard error in blocks, not a write each: a file of bad rows has one for
// every row. The block goes out when it is full, when the progress is shown, at the end of
// each input and before the program ends, so nothing is held long or lost.
class Messages
{
public:
    explicit Messages(Progress &progress) : progress_(progress) {}
    ~Messages() { flush(); }
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;

    void add(const std::string &text)
    {
        text_ += "wetra-calc: ";
        AppendEscapedBytes(text_, text);
        text_ += '\n';
        if (text_.size() >= BlockBytes)
            flush();
    }
    // The block that whole lines may be appended to, escaped, each beginning with
    // "wetra-calc: " and ending with a line end; it is flushed once it holds BlockBytes.
    std::string &block() { return text_; }
    static constexpr std::size_t BlockBytes = 1 << 16;

    void flush()
    {
        if (text_.empty())
            return;
        progress_.clear();
        // A standard error that cannot be written leaves nothing else to tell it to.
        (void)WriteAllBytes(STDERR_FILENO, text_.data(), text_.size());
        text_.clear();
    }
    // Lines already as the block holds them, written after it as they are.
    void write(std::string_view lines)
    {
        flush();
        progress_.clear();
        (void)WriteAllBytes(STDERR_FILENO, lines.data(), lines.size());
    }
    void progress(std::uint64_t bytes, std::uint64_t lines)
    {
        flush();
        progress_.update(bytes, lines);
    }

private:
    Progress &progress_;
    std::string text_;
};

// Writes bytes to the standard output; a failure names the cause.
Outcome<> WriteOut(const char *data, std::size_t size)
{
    if (WriteAllBytes(STDOUT_FILENO, data, size))
        return Done{};
    return RunFailure(Say("cannot write the output: ", "出力を書けません: ") +
                      std::strerror(errno));
}

// Writes what has been converted to the standard output and clears it.
Outcome<> WriteAll(ByteBuffer &bytes)
{
    Outcome<> written = WriteOut(bytes.data(), bytes.size());
    if (written)
        bytes.clear();
    return written;
}

// An input opened for a conversion: a regular file by name, by the rule of files/, or
// standard input for "-"; closed with its descriptor.
class Input
{
public:
    Input(int fd, std::string name, std::uint64_t size, bool owned)
        : fd_(fd), name_(std::move(name)), size_(size), owned_(owned)
    {
    }
    Input(Input &&other) noexcept
        : fd_(other.fd_), name_(std::move(other.name_)), size_(other.size_),
          owned_(std::exchange(other.owned_, false))
    {
    }
    Input &operator=(Input &&) = delete;
    ~Input()
    {
        if (owned_)
            ::close(fd_);
    }

    int fd() const { return fd_; }
    const std::string &name() const { return name_; }
    std::uint64_t size() const { return size_; }

private:
    int fd_;
    std::string name_;
    std::uint64_t size_;
    bool owned_;
};

Failure SameAsOutput(const std::string &name)
{
    return RunFailure(name + ": " +
                      Say("input file is output file", "入力ファイルが出力ファイルと同じです"));
}

// Opens the input an operand names. Only a regular file is read by name, and never the file
// the output goes to, which the conversion would read on and on.
Outcome<Input> OpenInput(const std::string &operand)
{
    if (operand == "-") {
        if (SameRegularFile(STDIN_FILENO, STDOUT_FILENO))
            return SameAsOutput(StandardInputName);
        return Input(STDIN_FILENO, StandardInputName, 0, false);
    }
    std::uint64_t size = 0;
    const int fd = OpenRegularInput(operand.c_str(), size);
    if (fd < 0)
        return RunFailure(operand + ": " +
                          (errno == EINVAL
                               ? Say("not a regular file", "通常のファイルではありません")
                               : std::string(std::strerror(errno))));
    Input input(fd, operand, size, true);
    if (SameRegularFile(fd, STDOUT_FILENO))
        return SameAsOutput(operand);
    return input;
}

// How a conversion is spread: threads, and the size of the chunks they take.
struct Spread
{
    int jobs = 1;
    std::size_t chunkBytes = ChunkBytes;
    // The jobs were the default, not asked for.
    bool byDefault = true;

    // A file of a few chunks is converted before threads could be started for it: by default
    // it takes one job, so that many small files go as fast as with --jobs 1.
    int jobsFor(std::uint64_t size) const
    {
        return byDefault && size > 0 && size <= 4 * chunkBytes ? 1 : jobs;
    }
};

// What has gone to the output of one input: whether it ends with a line end, and which line
// end its lines had last.
struct OutputEnd
{
    bool wrote = false, ended = true;
    std::string lineEnd = "\n";

    void saw(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        wrote = true;
        ended = bytes.back() == '\n' || bytes.back() == '\r';
        const std::size_t at = bytes.find_last_of("\r\n");
        if (at == std::string_view::npos)
            return;
        if (bytes[at] == '\r')
            lineEnd = "\r";
        else
            lineEnd = at > 0 && bytes[at - 1] == '\r' ? "\r\n" : "\n";
    }
};

// Streams one open input through a converter of its own. Among several inputs, each one's last
// line ends with a line end, also where the input ended without one, so that the next input's
// first line is a line of its own; so does the last line of an input that a read error cut.
// True when a row of the input could not be converted or a read failed, told along.
Outcome<bool> ConvertOne(const Input &input, const CalcOptions &options,
                         const CalculationSettings &settings, Messages &messages,
                         const Spread &spread)
{
    const auto message = [&](const std::string &text) { messages.add(text); };
    CsvConverter converter(settings, options, input.name(), message);
    converter.messages().appendTo(
        messages.block(), "wetra-calc: ", Messages::BlockBytes, [&] { messages.flush(); },
        [&](std::string_view lines) { messages.write(lines); });
    OutputEnd end;
    const ChunkSink sink{
        [&](ByteBuffer &out) {
            end.saw(out.view());
            return WriteAll(out);
        },
        [&](std::uint64_t bytes, std::uint64_t lines) { messages.progress(bytes, lines); }};
    const ChunksResult result =
        ConvertStream(input.fd(), converter, spread.jobsFor(input.size()), spread.chunkBytes, sink);
    if (!result.outcome)
        return result.outcome.failure();
    if ((options.operands.size() > 1 || result.readFailed) && end.wrote && !end.ended) {
        const Outcome<> ended = WriteOut(end.lineEnd.data(), end.lineEnd.size());
        if (!ended)
            return ended.failure();
    }
    return result.readFailed || result.badRows;
}

// Columns by name must be in every named input's first line: each input's first records are
// read and its columns looked up before anything is written, so that a name one of them lacks
// is a usage error with no output. Inputs that cannot be read are told when they are converted.
Outcome<> CheckColumnNames(const CalcOptions &options, const CalculationSettings &settings)
{
    if (options.operands.size() < 2 ||
        (options.dryColumn.name.empty() && options.wetColumn.name.empty()))
        return Done{};
    std::vector<char> piece(ChunkBytes);
    for (const std::string &operand : options.operands) {
        // Standard input cannot be read twice.
        if (operand == "-")
            continue;
        const Outcome<Input> input = OpenInput(operand);
        if (!input)
            continue;
        CsvConverter converter(settings, options, operand, [](const std::string &) {});
        std::size_t read = 0;
        ssize_t n = 0;
        while (!converter.started() && !converter.refused() && read < 2 * ChunkBytes &&
               (n = ::read(input->fd(), piece.data(), piece.size())) > 0) {
            read += std::size_t(n);
            converter.feed(piece.data(), std::size_t(n));
            converter.output().clear();
        }
        if (!converter.started() && n == 0)
            converter.finish();
        if (!converter.outcome())
            return converter.outcome();
    }
    return Done{};
}

// The threads and, for the tests, a chunk size small enough that small files cross many chunk
// boundaries (WETRA_CALC_CHUNK_BYTES).
Spread SpreadOf(const CalcOptions &options)
{
    Spread spread;
    spread.jobs = options.jobs > 0 ? options.jobs : UsableCores();
    spread.byDefault = options.jobs == 0;
    if (const char *bytes = std::getenv("WETRA_CALC_CHUNK_BYTES")) {
        const long long value = std::atoll(bytes);
        if (value > 0)
            spread.chunkBytes = std::size_t(std::min<long long>(value, ChunkBytes));
    }
    return spread;
}

} // namespace

Outcome<int> ConvertFiles(const CalcOptions &options, const CalculationSettings &settings)
{
    std::vector<std::string> inputs = options.operands;
    if (inputs.empty())
        inputs.emplace_back("-");
    Progress progress(!options.quiet && IsTerminalDescriptor(STDERR_FILENO));
    Messages messages(progress);
    const Spread spread = SpreadOf(options);
    const Outcome<> named = CheckColumnNames(options, settings);
    if (!named)
        return named.failure();
    int status = 0;
    for (const std::string &operand : inputs) {
        // An input that cannot be opened is told, and the others are converted.
        const Outcome<Input> input = OpenInput(operand);
        if (!input) {
            messages.add(input.failure().message);
            status = std::max(status, input.failure().status);
            continue;
        }
        progress.start(input->name(), input->size());
        const Outcome<bool> bad = ConvertOne(*input, options, settings, messages, spread);
        messages.flush();
        if (!bad)
            return bad.failure();
        if (*bad)
            status = 1;
    }
    return status;
}
