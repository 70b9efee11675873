#pragma once

#include <QByteArray>
#include <cstddef>

// The bytes of a string literal that holds NULs, without its terminating one.
template <std::size_t N> QByteArray LiteralBytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}
