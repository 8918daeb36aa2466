#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/Format.h"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian, as is the host");

// Appends the wire forms of the format: little-endian numbers and length-prefixed UTF-8 texts.
// The buffer is kept at its full length and only the written part counts, so that a write of a
// few bytes is a bounds check and a store (no zero-fill of the vector's growth per write).
class ByteWriter {
  public:
    ByteWriter() = default;
    // Writes into `room` (its contents are dropped, its capacity is used).
    explicit ByteWriter(std::vector<std::uint8_t> room) : bytes_(std::move(room)) {
        bytes_.resize(bytes_.capacity());
    }

    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    void U8(std::uint8_t v) { *Grow(1) = v; }
    void I32(std::int32_t v) { Raw(&v, 4); }
    void I64(std::int64_t v) { Raw(&v, 8); }
    void U64(std::uint64_t v) { Raw(&v, 8); }
    void F32(float v) { Raw(&v, 4); }
    void F64(double v) { Raw(&v, 8); }
    // The low `size` bytes of `bits`.
    void Bits(std::uint64_t bits, int size) { Raw(&bits, static_cast<std::size_t>(size)); }
    void Raw(const void* data, std::size_t size) {
        if (size) std::memcpy(Grow(size), data, size);
    }
    // A text behind its byte length in 7-bit groups, low group first.
    void Text(std::string_view text) {
        auto n = static_cast<std::uint32_t>(text.size());
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<std::uint8_t>(n));
        Raw(text.data(), text.size());
    }

    std::size_t Size() const { return size_; }
    void Reserve(std::size_t n) {
        if (n > bytes_.size()) bytes_.resize(n);
    }
    // The bytes written so far, valid until the next write.
    std::span<const std::uint8_t> Bytes() const { return {bytes_.data(), size_}; }
    // Hands out the bytes written; the writer is empty afterwards.
    std::vector<std::uint8_t> Take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }
    // Hands out the buffer with its room for another writer; the writer is empty afterwards.
    std::vector<std::uint8_t> Release() {
        size_ = 0;
        return std::move(bytes_);
    }

  private:
    std::uint8_t* Grow(std::size_t n) {
        if (bytes_.size() - size_ < n) Expand(n);
        std::uint8_t* at = bytes_.data() + size_;
        size_ += n;
        return at;
    }
    void Expand(std::size_t n) { bytes_.resize(std::max(bytes_.size() * 2, size_ + n)); }

    std::vector<std::uint8_t> bytes_;  // the first size_ bytes are written, the rest is room
    std::size_t size_ = 0;
};

}  // namespace engine::nrbf
