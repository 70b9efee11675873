#include "descriptorio.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularInput(const char *path, std::uint64_t &size)
{
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = std::uint64_t(status.st_size);
    return fd;
}

bool IsRegularDescriptor(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool SameRegularFile(int fd, int otherFd)
{
    struct stat one;
    struct stat other;
    return ::fstat(fd, &one) == 0 && ::fstat(otherFd, &other) == 0 && S_ISREG(one.st_mode) &&
           S_ISREG(other.st_mode) && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsTerminalDescriptor(int fd)
{
    return ::isatty(fd) != 0;
}

void UseBinaryStandardStreams() {}

InputWait WaitForInput(int fd, int milliseconds)
{
    pollfd input{fd, POLLIN, 0};
    const int ready = ::poll(&input, 1, milliseconds);
    if (ready < 0)
        return errno == EINTR ? InputWait::Quiet : InputWait::Failed;
    return ready == 0 ? InputWait::Quiet : InputWait::Ready;
}

int UsableCores()
{
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set));
}
