#pragma once

// What differs between the platforms' paths, for the code that both share.
#ifdef _WIN32
// Windows takes "\" between names as well as "/".
inline constexpr const char *PathSeparators = "/\\";
#else
inline constexpr const char *PathSeparators = "/";
#endif
