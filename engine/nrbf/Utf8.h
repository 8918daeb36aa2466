#pragma once
#include <string_view>

namespace engine::nrbf {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF), which is how the format stores every text.
bool IsValidUtf8(std::string_view text);

// The length of the one UTF-8 character at the start of `text`, or 0 when there is none.
int Utf8CharLength(std::string_view text);

}  // namespace engine::nrbf
