#pragma once

#include <cstdint>

// What wetra-calc needs of open files and of the process beyond the C library, so that its
// converter is one code on every platform. Descriptors are the C library's.

// Opens a named input for reading as bytes: only a regular file, opened so that a FIFO or
// device in its place cannot block. Returns -1 with errno (EINVAL for something that is no
// regular file), else the descriptor, with the file's size in size.
int OpenRegularInput(const char *path, std::uint64_t &size);

// True when fd is open on a regular file.
bool IsRegularDescriptor(int fd);

// True when both descriptors are open on one and the same regular file.
bool SameRegularFile(int fd, int otherFd);

// True when fd is a terminal (a console on Windows).
bool IsTerminalDescriptor(int fd);

// Makes standard input and output carry bytes as they are: Windows' C library would otherwise
// turn LF into CR LF on the way out and stop reading at a Ctrl-Z. Nothing to do elsewhere.
void UseBinaryStandardStreams();

// Waits up to milliseconds for input on fd, which is no regular file.
enum class InputWait
{
    Ready, // a read will not block (input, the end, or an error to read)
    Quiet, // nothing yet
    Failed // the wait itself failed; errno says why
};
InputWait WaitForInput(int fd, int milliseconds);

// The number of cores the process may run on, at least 1.
int UsableCores();
