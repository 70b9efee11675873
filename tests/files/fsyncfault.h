#pragma once

// The test executable's own fsync, which takes the place of the C library's for every call in
// the executable and the libraries it loads: a test makes it fail or slows it down, and counts
// the calls. It syncs as the system call does otherwise.
struct FsyncFault
{
    // The errno each call fails with; 0 lets it sync.
    static inline int error = 0;
    // How long each call takes at least, as on a busy disk or a network home.
    static inline int delayMilliseconds = 0;
    // Each call first waits until this descriptor can be read (a byte written to a pipe, its
    // other end closed): a disk as slow as the test wants, up to an event it controls. -1 waits
    // for nothing.
    static inline int waitFd = -1;
    static inline int calls = 0;
};
