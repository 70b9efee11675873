#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

// Runs then on a thread of its own as soon as the file at path sees one of the inotify events of
// mask (IN_CLOSE_NOWRITE: someone who read it has closed it): a test lets a slow holder go on
// only once the code under test has looked at its file, an event the test controls rather than
// a time. Should the event never come, then runs after a minute all the same, so that no test
// hangs; happened() tells which it was.
class OnFileEvent
{
public:
    OnFileEvent(const QByteArray &path, std::uint32_t mask, std::function<void()> then)
        : then_(std::move(then))
    {
        fd_ = inotify_init1(IN_CLOEXEC);
        const bool watching = fd_ >= 0 && inotify_add_watch(fd_, path.constData(), mask) >= 0;
        thread_ = std::thread([this, watching] {
            pollfd event{fd_, POLLIN, 0};
            happened_ = watching && poll(&event, 1, 60000) == 1;
            then_();
        });
    }
    ~OnFileEvent()
    {
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            close(fd_);
    }
    OnFileEvent(const OnFileEvent &) = delete;
    OnFileEvent &operator=(const OnFileEvent &) = delete;

    // Waits for then to have run; true when the event came before it did.
    bool happened()
    {
        if (thread_.joinable())
            thread_.join();
        return happened_;
    }

private:
    std::function<void()> then_;
    int fd_ = -1;
    std::atomic<bool> happened_ = false;
    std::thread thread_;
};
