#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// Bytes on their way through a conversion: read and not yet converted, or written and not yet
// handed on. Bytes are read and figures written straight into it through a pointer (room, then
// commit), with no zero-filling and no check per byte; it only grows, so a buffer used for
// every piece of a long input is allocated once, not again for each piece.
class ByteBuffer
{
public:
    const char *data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_.get(), size_}; }
    // So that a string can take the bytes as they are: text += buffer.
    operator std::string_view() const { return view(); }
    void clear() { size_ = 0; }
    // Drops the first n bytes, moving the rest to the front.
    void dropFront(std::size_t n)
    {
        n = std::min(n, size_);
        if (n > 0 && size_ > n)
            std::memmove(data_.get(), data_.get() + n, size_ - n);
        size_ -= n;
    }
    // Drops what was written after the first size bytes.
    void truncate(std::size_t size) { size_ = std::min(size_, size); }

    // Where n more bytes may be written; commit tells where the writing ended.
    char *room(std::size_t n)
    {
        if (capacity_ - size_ < n)
            grow(n);
        return data_.get() + size_;
    }
    void commit(char *end) { size_ = std::size_t(end - data_.get()); }

    void append(const char *bytes, std::size_t n)
    {
        if (n == 0)
            return;
        char *p = room(n);
        std::memcpy(p, bytes, n);
        size_ += n;
    }
    void append(std::string_view bytes) { append(bytes.data(), bytes.size()); }
    void append(std::size_t count, char c)
    {
        if (count == 0)
            return;
        std::memset(room(count), c, count);
        size_ += count;
    }
    void push_back(char c) { *room(1) = c, ++size_; }
    ByteBuffer &operator+=(char c)
    {
        push_back(c);
        return *this;
    }
    ByteBuffer &operator+=(std::string_view bytes)
    {
        append(bytes);
        return *this;
    }

    char *begin() { return data_.get(); }
    char *end() { return data_.get() + size_; }

    void swap(ByteBuffer &other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

private:
    void grow(std::size_t n)
    {
        const std::size_t capacity = std::max({capacity_ * 2, size_ + n, std::size_t(4096)});
        std::unique_ptr<char[]> bigger(new char[capacity]);
        if (size_ > 0)
            std::memcpy(bigger.get(), data_.get(), size_);
        data_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0, capacity_ = 0;
};
