/*
 * Counts and delays come before the error check, so failing calls are counted and slowed too.
 */
#include "fsyncfault.h"

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    ++FsyncFault::calls;
    if (FsyncFault::delayMilliseconds > 0)
        ::usleep(useconds_t(FsyncFault::delayMilliseconds) * 1000);
    if (FsyncFault::error != 0) {
        errno = FsyncFault::error;
        return -1;
    }
    // Calling fsync here would recurse.
    return int(::syscall(SYS_fsync, fd));
}
