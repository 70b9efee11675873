#pragma once

#include <cstddef>

// Writes all size bytes at data to fd, again after an interrupted write. False with errno when
// a write fails; a write that takes no byte is taken as a full disk (ENOSPC) rather than
// tried again for ever.
bool WriteAllBytes(int fd, const char *data, std::size_t size);
