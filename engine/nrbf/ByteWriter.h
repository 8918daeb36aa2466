#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/nrbf/Format.h"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian, as is the host");

// Appends the wire forms of the format: little-endian numbers and length-prefixed UTF-8 texts.
class ByteWriter {
  public:
    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void I32(std::int32_t v) { Raw(&v, 4); }
    void I64(std::int64_t v) { Raw(&v, 8); }
    void U64(std::uint64_t v) { Raw(&v, 8); }
    void F32(float v) { Raw(&v, 4); }
    void F64(double v) { Raw(&v, 8); }
    // The low `size` bytes of `bits`.
    void Bits(std::uint64_t bits, int size) { Raw(&bits, static_cast<std::size_t>(size)); }
    void Raw(const void* data, std::size_t size) {
        std::size_t at = bytes_.size();
        bytes_.resize(at + size);
        if (size) std::memcpy(bytes_.data() + at, data, size);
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

    std::size_t Size() const { return bytes_.size(); }
    void Reserve(std::size_t n) { bytes_.reserve(n); }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::nrbf
