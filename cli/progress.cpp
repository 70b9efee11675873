#include "progress.h"

#include "messagetext.h"

#include <cstdio>

Progress::Progress(bool enabled) : enabled_(enabled), begin_(Clock::now()) {}

Progress::~Progress()
{
    clear();
}

void Progress::start(const std::string &name, std::uint64_t size)
{
    // A file name's escape sequences must not reach the terminal raw.
    name_ = EscapedBytes(name);
    size_ = size;
}

void Progress::update(std::uint64_t bytes, std::uint64_t lines)
{
    if (!enabled_)
        return;
    const Clock::time_point now = Clock::now();
    if (now - begin_ < std::chrono::seconds(1) ||
        (shown_ && now - last_ < std::chrono::milliseconds(200)))
        return;
    last_ = now;
    shown_ = true;
    const double mib = double(bytes) / (1 << 20);
    if (size_ > 0)
        std::fprintf(stderr, "\rwetra-calc: %s: %llu lines, %.0f MiB, %.0f%%\033[K", name_.c_str(),
                     static_cast<unsigned long long>(lines), mib,
                     100.0 * double(bytes) / double(size_));
    else
        std::fprintf(stderr, "\rwetra-calc: %s: %llu lines, %.0f MiB\033[K", name_.c_str(),
                     static_cast<unsigned long long>(lines), mib);
    std::fflush(stderr);
}

void Progress::clear()
{
    if (!shown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}
