#pragma once

#include <QByteArray>
#include <cstddef>

// The bytes of a literal, embedded NULs included, without its terminating NUL.
template <std::size_t N> QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}
