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
    static inline int calls = 0;
};
