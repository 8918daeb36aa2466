#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON values keep their members in the order they were read or added.
using Json = nlohmann::ordered_json;

struct TextPosition {
    int line = 1;    // from 1
    int column = 1;  // from 1, in characters (UTF-8 code points), not bytes
};

// The line and column of the byte at `offset` (0-based) in `text`. An offset past the end gives
// the position just after the last character.
TextPosition PositionOf(std::string_view text, std::size_t offset);

// Arrays and objects may nest this deep in any JSON read from outside; deeper texts are refused
// before parsing, so that nothing later (copies, comparisons, the template builder) can run out
// of stack on them.
inline constexpr int kMaxJsonDepth = 256;
// A JSON file read from outside may hold at most this many bytes.
inline constexpr std::size_t kMaxJsonFileBytes = 16u << 20;

// Parses strict JSON (no comments, no trailing commas; a UTF-8 byte-order mark is skipped).
// `origin` names the text in messages (a file path, "settings"). A failure throws engine::Error
// with the message "<origin>:<line>:<column>: <reason>". The reason never quotes the text
// around the fault (it may hold a secret): the position says where to look.
Json ParseJson(std::string_view text, std::string_view origin, int max_depth = kMaxJsonDepth);

// The same, but a failure gives nullopt and the message in `error`.
std::optional<Json> TryParseJson(std::string_view text, std::string_view origin, std::string& error,
                                 int max_depth = kMaxJsonDepth);
// The same into nlohmann's plain (sorted) value.
std::optional<nlohmann::json> TryParsePlainJson(std::string_view text, std::string_view origin,
                                                std::string& error, int max_depth = kMaxJsonDepth);

// Reads and parses a file of at most kMaxJsonFileBytes; a missing, unreadable or oversized file
// throws engine::Error naming the path and the reason, bad content as ParseJson does with the
// path as origin.
Json ReadJsonFile(const std::filesystem::path& path);

}  // namespace engine
