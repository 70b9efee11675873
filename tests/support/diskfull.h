#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process can grow beyond `bytes` (by default by a byte at all):
// every write that would, fails as on a full disk, and it fails for root too. The signal such a
// write raises is ignored, so the write reports an error instead of ending the process.
class DiskFull
{
public:
    explicit DiskFull(rlim_t bytes = 0)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved_;
        full.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
