#pragma once
#include <cstddef>
#include <string_view>

namespace engine::nrbf {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF), which is how the format stores every text.
bool IsValidUtf8(std::string_view text);

// The same check for `size` bytes at `p` where `readable` bytes (at least `size`) may be read
// from `p`: the bytes past the text are read with its last block and ignored, so that a short
// text is one block and a long one needs no copy of its tail.
bool IsValidUtf8Within(const unsigned char* p, std::size_t size, std::size_t readable);

// The length of the one UTF-8 character at the start of `text`, or 0 when there is none.
int Utf8CharLength(std::string_view text);

}  // namespace engine::nrbf
