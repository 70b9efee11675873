#include "chunkconvert.h"

#include "csvfields.h"
#include "descriptorio.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t NoEnd = std::size_t(-1);
constexpr std::size_t MaxReadBytes = 1 << 20;
constexpr int Spare = 8;

// A piece of the input on its way: the reader fills it, a worker converts it, the writer hands
// it on and gives it back to the reader.
struct Chunk
{
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0, size = 0;
    bool atEnd = false;
    // It starts inside a record too long to keep, scanned so far as scan says.
    bool inLongRecord = false;
    RecordScan scan;
    std::uint64_t bytesThrough = 0;
    // A read failed after this chunk's bytes, the last of the input.
    std::string readError;

    ByteBuffer out;
    ConvertEvents events;
    // Its line ends, counted before it is converted; its first line is line base + 1, known
    // once the chunks before it are counted.
    std::uint64_t lines = 0, base = 0;
    bool counted = false, based = false;
    bool bad = false;
    bool done = false;
};

// Where a chunk may end: at the last record boundary in its bytes, never between the CR and
// the LF of one line end; inside a record only when it is too long to keep, as the converter
// then passes it through. Keeps the state of such a record from one chunk to the next.
class Cutter
{
public:
    explicit Cutter(char delimiter) : delimiter_(delimiter), scan_(delimiter) {}

    bool inLongRecord() const { return inLong_; }
    const RecordScan &scan() const { return scan_; }

    // The end of the chunk in data[0, n), which does not hold the end of the input; 0 when
    // more bytes are needed to tell.
    std::size_t cut(const char *data, std::size_t n)
    {
        std::size_t start = 0;
        if (inLong_) {
            const char *const stop = scan_.run(data, data + n);
            if (stop == data + n) {
                scan_.forgetLines();
                return n;
            }
            // The LF that may follow the CR is not there yet: the CR waits for the next chunk.
            if (*stop == '\r' && stop + 1 == data + n) {
                scan_.forgetLines();
                return std::size_t(stop - data);
            }
            start = std::size_t(stop - data) + 1;
            if (*stop == '\r' && data[start] == '\n')
                ++start;
            inLong_ = false;
            scan_.reset();
        }
        const std::size_t last = lastRecordEnd(data, start, n);
        const std::size_t partial = last == NoEnd ? start : last;
        if (n - partial > CsvConverter::MaxRecordBytes) {
            RecordScan probe(delimiter_);
            const char *const stop = probe.run(data + partial, data + n);
            if (std::size_t(stop - (data + partial)) > CsvConverter::MaxRecordBytes) {
                inLong_ = true;
                scan_ = probe;
                scan_.forgetLines();
                // Either the whole rest, or up to a CR at the very end (the only line end
                // lastRecordEnd leaves out), which the next chunk starts with.
                return std::size_t(stop - data);
            }
        }
        return partial;
    }

private:
    // The position after the last line end that ends a record in data[start, n), start being
    // a record's start; NoEnd when there is none.
    std::size_t lastRecordEnd(const char *data, std::size_t start, std::size_t n) const
    {
        const void *quote = std::memchr(data + start, '"', n - start);
        // Without a quote every CR and LF ends a record: the last one, looked for from the end.
        if (!quote)
            return lastLineEnd(data, start, n);
        // The records before the one with the first quote end at their line ends; from that
        // record on, the quotes are followed.
        const std::size_t first = std::size_t(static_cast<const char *>(quote) - data);
        const std::size_t before = lastLineEnd(data, start, first);
        const std::size_t p = before == NoEnd ? start : before;
        const std::size_t last = LastRecordEnd({data + p, n - p}, delimiter_);
        return last == std::string_view::npos ? before : p + last;
    }

    // The position after the last CR or LF in data[start, n) that is known to end its line
    // end: a CR in the last byte may still be followed by an LF.
    static std::size_t lastLineEnd(const char *data, std::size_t start, std::size_t n)
    {
        for (std::size_t p = n; p > start; --p) {
            const char c = data[p - 1];
            if (c == '\n' || (c == '\r' && p < n))
                return p;
        }
        return NoEnd;
    }

    char delimiter_;
    bool inLong_ = false;
    RecordScan scan_;
};

class Chunks
{
public:
    Chunks(int fd, CsvConverter &front, std::uint64_t bytesRead, int jobs, std::size_t chunkBytes,
           const ChunkSink &sink)
        : fd_(fd), front_(front), jobs_(jobs), chunkBytes_(chunkBytes),
          target_(std::min(chunkBytes, std::size_t(1) << 14)), sink_(sink),
          cutter_(front.delimiter()), bytesRead_(bytesRead), nextBase_(front.lines()),
          settled_(front.messages().settled())
    {
        waitForInput_ = !IsRegularDescriptor(fd);
        carry_.append(front.unconverted());
        // Enough chunks that every thread has one to convert while the reader fills the next
        // ones and the writer writes the last: a chunk slower than its neighbours holds the
        // ones after it until it is written, and the reader runs on meanwhile.
        for (int i = 0; i < jobs + Spare; ++i) {
            auto chunk = std::make_unique<Chunk>();
            chunk->capacity = chunkBytes + CsvConverter::MaxRecordBytes + 16;
            chunk->bytes.reset(new char[chunk->capacity]);
            free_.push_back(chunk.get());
            all_.push_back(std::move(chunk));
        }
    }

    // Nothing when not even one worker and the reader could be started (a limit on the
    // process's threads): nothing of the input has been read then, and the caller goes on with
    // one job. Fewer workers than asked for convert as many would.
    std::optional<ChunksResult> run()
    {
        std::vector<std::thread> threads;
        std::vector<std::unique_ptr<CsvConverter>> converters;
        for (int i = 0; i < jobs_; ++i)
            converters.push_back(front_.chunkConverter());
        int workers = 0;
        while (workers < jobs_ &&
               start(threads, [this, converter = converters[std::size_t(workers)].get()] {
                   work(*converter);
               }))
            ++workers;
        const bool started = workers > 0 && start(threads, [this] { read(); });
        if (started)
            write();
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        workReady_.notify_all();
        chunkFree_.notify_all();
        frontDone_.notify_all();
        baseKnown_.notify_all();
        for (std::thread &thread : threads)
            thread.join();
        if (!started)
            return std::nullopt;
        front_.messages().finish();
        return result_;
    }

private:
    template <typename Work> static bool start(std::vector<std::thread> &threads, Work work)
    {
        try {
            threads.emplace_back(std::move(work));
            return true;
        } catch (const std::system_error &) {
            return false;
        }
    }

    // The reader: fills chunks, cuts them at record boundaries, carries the rest over.
    void read()
    {
        bool ended = false;
        while (!ended) {
            Chunk *chunk = takeFree();
            if (!chunk)
                return;
            std::size_t n = takeCarry(*chunk);
            chunk->inLongRecord = cutter_.inLongRecord();
            chunk->scan = cutter_.scan();
            chunk->readError.clear();
            std::string error;
            std::size_t want = std::max(target_.load(), std::size_t(1)), end = 0;
            for (;;) {
                while (n < want && !ended) {
                    const ssize_t got = readSome(chunk->bytes.get() + n, want - n);
                    if (got < 0) {
                        error = std::strerror(errno);
                        ended = true;
                    } else if (got == 0) {
                        ended = true;
                    }
                    n += std::size_t(std::max<ssize_t>(got, 0));
                    bytesRead_ += std::uint64_t(std::max<ssize_t>(got, 0));
                }
                if (ended || stopped())
                    break;
                end = cutter_.cut(chunk->bytes.get(), n);
                if (end > 0)
                    break;
                want = std::min(chunk->capacity, std::max(2 * want, n + 1));
            }
            if (ended) {
                // A read error ends the input too: the converter tells what it cut.
                chunk->readError = error;
                dispatch(chunk, n, true);
                return;
            }
            if (stopped()) {
                give(chunk);
                return;
            }
            carry_.append(chunk->bytes.get() + end, n - end);
            dispatch(chunk, end, false);
        }
    }

    // The bytes left over from the last chunk start the next.
    std::size_t takeCarry(Chunk &chunk)
    {
        const std::size_t n = carry_.size();
        if (n > 0)
            std::memcpy(chunk.bytes.get(), carry_.data(), n);
        carry_.clear();
        return n;
    }

    ssize_t readSome(char *into, std::size_t size)
    {
        for (;;) {
            // A pipe may stay silent: the reader wakes now and then to see whether the writer
            // has given up.
            if (waitForInput_) {
                const InputWait ready = WaitForInput(fd_, 100);
                if (ready == InputWait::Failed)
                    return -1;
                if (ready == InputWait::Quiet) {
                    if (stopped())
                        return 0;
                    continue;
                }
            }
            const ssize_t n = ::read(fd_, into, size);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return n;
        }
    }

    void dispatch(Chunk *chunk, std::size_t size, bool atEnd)
    {
        chunk->size = size;
        chunk->atEnd = atEnd;
        chunk->done = chunk->counted = chunk->based = false;
        chunk->bytesThrough = bytesRead_ - carry_.size();
        {
            std::lock_guard lock(mutex_);
            todo_.push_back(chunk);
            order_.push_back(chunk);
            unbased_.push_back(chunk);
            readerDone_ = atEnd;
        }
        workReady_.notify_one();
        if (atEnd)
            frontDone_.notify_one();
    }

    // A worker: converts chunks as they come. Once the messages before a chunk leave nothing
    // to decide what its rows' messages say, the worker writes those messages out as whole
    // lines, numbered from the chunk's first line, and the writer only copies them: a file of
    // bad rows has one for every row. For that the worker counts the chunk's lines first and
    // waits for the counts of the chunks before it, which their workers took earlier and count
    // first too.
    void work(CsvConverter &converter)
    {
        const std::string_view linePrefix = front_.messages().linePrefix();
        for (;;) {
            Chunk *chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                workReady_.wait(lock, [&] { return stop_ || !todo_.empty(); });
                if (stop_)
                    return;
                chunk = todo_.front();
                todo_.pop_front();
            }
            const std::uint64_t lines = CountLineEnds({chunk->bytes.get(), chunk->size});
            const bool asLines = !linePrefix.empty() && settled_.load();
            bool based = false;
            {
                std::unique_lock lock(mutex_);
                chunk->lines = lines;
                chunk->counted = true;
                based = giveBases();
                if (asLines && !chunk->based) {
                    baseKnown_.wait(lock, [&] { return stop_ || chunk->based; });
                    if (stop_)
                        return;
                }
            }
            if (based)
                baseKnown_.notify_all();
            // The chunk's own output buffer, used again, so that the threads hold no more.
            converter.output().swap(chunk->out);
            converter.output().clear();
            converter.convertChunk(chunk->bytes.get(), chunk->size, chunk->atEnd,
                                   chunk->inLongRecord, chunk->scan, chunk->readError,
                                   asLines ? linePrefix : std::string_view(), chunk->base);
            converter.output().swap(chunk->out);
            chunk->events.swap(converter.events());
            chunk->bad = converter.hadBadRows();
            bool front = false;
            {
                std::lock_guard lock(mutex_);
                chunk->done = true;
                front = order_.front() == chunk;
            }
            // Only the chunk the writer waits for wakes it.
            if (front)
                frontDone_.notify_one();
        }
    }

    // Under the lock: the counted chunks at the front of those without a base get theirs, in
    // order. True when one did.
    bool giveBases()
    {
        bool any = false;
        while (!unbased_.empty() && unbased_.front()->counted) {
            Chunk *chunk = unbased_.front();
            unbased_.pop_front();
            chunk->base = nextBase_;
            nextBase_ += chunk->lines;
            chunk->based = any = true;
        }
        return any;
    }

    // The writer, on the calling thread: the chunks in order.
    void write()
    {
        for (;;) {
            Chunk *chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                frontDone_.wait(lock, [&] {
                    return (!order_.empty() && order_.front()->done) ||
                           (order_.empty() && (readerDone_ || stop_));
                });
                if (order_.empty())
                    return;
                chunk = order_.front();
                order_.pop_front();
            }
            result_.readFailed = result_.readFailed || !chunk->readError.empty();
            front_.messages().replay(chunk->events, chunk->base);
            if (!settled_.load() && front_.messages().settled())
                settled_.store(true);
            result_.badRows = result_.badRows || chunk->bad;
            resize(*chunk);
            result_.outcome = sink_.write(chunk->out);
            if (!result_.outcome)
                return;
            sink_.progress(chunk->bytesThrough, chunk->base + chunk->lines);
            const bool last = chunk->atEnd;
            give(chunk);
            if (last)
                return;
        }
    }

    // The chunks in flight hold their messages until they are written: where rows bring many,
    // the chunks shrink so that those stay within a few thousand a chunk, and they grow back
    // to chunkBytes where rows bring few. The output does not depend on the chunks' sizes.
    void resize(const Chunk &chunk)
    {
        constexpr std::size_t ManyEvents = 4096, SmallestChunk = 1 << 12;
        const std::size_t events = chunk.events.size();
        // Sized for three quarters of many by the last chunk's share of events, and sized
        // again only outside half of many to many: a chunk of the aimed size stays, and rows
        // that bring messages go in chunks as large as the bound allows, as each chunk costs
        // the threads a few wakes.
        if (events < ManyEvents / 2 || events > ManyEvents)
            target_ =
                std::clamp(chunk.size * (ManyEvents * 3 / 4) / std::max<std::size_t>(events, 1),
                           SmallestChunk, chunkBytes_);
    }

    Chunk *takeFree()
    {
        std::unique_lock lock(mutex_);
        chunkFree_.wait(lock, [&] { return stop_ || !free_.empty(); });
        if (stop_)
            return nullptr;
        Chunk *chunk = free_.back();
        free_.pop_back();
        return chunk;
    }

    void give(Chunk *chunk)
    {
        {
            std::lock_guard lock(mutex_);
            free_.push_back(chunk);
        }
        chunkFree_.notify_one();
    }

    bool stopped()
    {
        std::lock_guard lock(mutex_);
        return stop_;
    }

    int fd_;
    CsvConverter &front_;
    int jobs_;
    std::size_t chunkBytes_;
    // The size of the next chunk: small at first, until the written chunks show how many
    // messages the rows bring.
    std::atomic<std::size_t> target_;
    const ChunkSink &sink_;
    Cutter cutter_;
    bool waitForInput_ = false;
    std::uint64_t bytesRead_;
    ByteBuffer carry_;
    std::vector<std::unique_ptr<Chunk>> all_;

    std::mutex mutex_;
    // Each waits for one thing, so that a chunk's way through wakes only who takes it next: a
    // worker for a chunk to convert, the reader for a free chunk, the writer for the next one
    // in order.
    std::condition_variable workReady_, chunkFree_, frontDone_;
    // A chunk's base has been given: a worker waits for its own.
    std::condition_variable baseKnown_;
    std::vector<Chunk *> free_;
    std::deque<Chunk *> todo_, order_;
    // The chunks in order that have no base yet, and the next chunk's base.
    std::deque<Chunk *> unbased_;
    std::uint64_t nextBase_;
    // The messages so far have settled (ConvertMessages::settled): set by the writer, read by
    // the workers when they take a chunk.
    std::atomic<bool> settled_;
    bool readerDone_ = false, stop_ = false;
    ChunksResult result_;
};

} // namespace

ChunksResult ConvertStream(int fd, CsvConverter &converter, int jobs, std::size_t chunkBytes,
                           const ChunkSink &sink)
{
    constexpr std::size_t FlushBytes = 1 << 18;
    ChunksResult result;
    const std::size_t piece = std::min(std::max(chunkBytes, std::size_t(1)), MaxReadBytes);
    std::uint64_t bytes = 0;
    std::string readError;
    for (;;) {
        const ssize_t n = ::read(fd, converter.feedRoom(piece), piece);
        if (n < 0 && errno == EINTR)
            continue;
        // A standard input left non-blocking by whoever started the program is waited for.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
            WaitForInput(fd, 1000) != InputWait::Failed)
            continue;
        if (n < 0) {
            readError = std::strerror(errno);
            result.readFailed = true;
        }
        if (n <= 0)
            break;
        bytes += std::uint64_t(n);
        converter.fed(std::size_t(n));
        if (converter.refused())
            break;
        if (jobs > 1 && converter.atChunkBoundary()) {
            result.outcome = sink.write(converter.output());
            if (!result.outcome)
                return result;
            const std::optional<ChunksResult> chunks =
                Chunks(fd, converter, bytes, jobs, chunkBytes, sink).run();
            if (chunks) {
                result = *chunks;
                result.badRows = result.badRows || converter.hadBadRows();
                return result;
            }
            jobs = 1;
            continue;
        }
        if (converter.output().size() >= FlushBytes) {
            result.outcome = sink.write(converter.output());
            if (!result.outcome)
                return result;
        }
        sink.progress(bytes, converter.lines());
    }
    converter.finish(readError);
    result.outcome = converter.outcome() ? sink.write(converter.output()) : converter.outcome();
    result.badRows = converter.hadBadRows();
    return result;
}
