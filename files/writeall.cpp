/*
 * Turns write, which may take only part of the data, into an all-or-error call.
 */
#include "writeall.h"

#include <cerrno>
#include <unistd.h>

bool WriteAllBytes(int fd, const char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, data + done, size - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        // After a short write the next one continues here.
        done += std::size_t(wrote);
    }
    return true;
}
