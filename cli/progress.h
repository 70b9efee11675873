#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Progress of a conversion on standard error, for runs of more than a second on a terminal:
// the input's name, lines and bytes done, and the share of a regular file of known size.
class Progress
{
public:
    // Shows nothing unless enabled (a terminal, and no --quiet).
    explicit Progress(bool enabled);
    ~Progress();

    void start(const std::string &name, std::uint64_t size);
    void update(std::uint64_t bytes, std::uint64_t lines);
    // Clears the progress line, so that a message or the shell prompt starts on a clean line.
    void clear();

private:
    using Clock = std::chrono::steady_clock;
    bool enabled_;
    bool shown_ = false;
    Clock::time_point begin_, last_;
    std::string name_;
    std::uint64_t size_ = 0;
};
