/*
 * Counts each sync first, then waits, then sleeps, and only then fails or syncs.
 */
#include "fsyncfault.h"

#include <cerrno>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    ++FsyncFault::calls;
    if (FsyncFault::waitFd >= 0) {
        pollfd ready{FsyncFault::waitFd, POLLIN, 0};
        while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
        }
    }
    if (FsyncFault::delayMilliseconds > 0)
        ::usleep(useconds_t(FsyncFault::delayMilliseconds) * 1000);
    if (FsyncFault::error != 0) {
        errno = FsyncFault::error;
        return -1;
    }
    // The raw system call, as calling fsync here would recurse into this function.
    return int(::syscall(SYS_fsync, fd));
}
