#include "engine/Json.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/BoundedFile.h"
#include "engine/Error.h"

namespace engine {

namespace {

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column 5:
// <reason>" with the column counted in bytes; keep the reason only.
std::string Reason(const nlohmann::json::parse_error& e) {
    std::string_view text = e.what();
    auto at = text.find("parse error");
    if (at != std::string_view::npos) {
        auto colon = text.find(": ", at);
        if (colon != std::string_view::npos) text = text.substr(colon + 2);
    }
    // "...; last read: '<the text before the fault>'" would print that text: a settings file's
    // secret could end up on the screen.
    auto quoted = text.find("; last read:");
    if (quoted != std::string_view::npos) text = text.substr(0, quoted);
    return std::string(text);
}

// The offset of the bracket that opens level max_depth + 1, if any; strings are skipped.
std::optional<std::size_t> TooDeep(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

template <class J>
std::optional<J> Parse(std::string_view text, std::string_view origin, std::string& error, int max_depth) {
    if (auto at = TooDeep(text, max_depth)) {
        TextPosition p = PositionOf(text, *at);
        error = std::string(origin) + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) +
                ": arrays and objects nest deeper than " + std::to_string(max_depth) + " levels";
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts the characters read, the failing one included: it sits at byte - 1.
        std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        TextPosition at = PositionOf(text, offset);
        error = std::string(origin) + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                Reason(e);
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range&) {
        // A number beyond the range of a double (1e400); the parser names no position.
        error = std::string(origin) + ": a number is out of range";
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        error = std::string(origin) + ": not valid JSON (error " + std::to_string(e.id) + ")";
        return std::nullopt;
    }
}

}  // namespace

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    TextPosition position;
    std::size_t end = std::min(offset, text.size());
    // A byte-order mark takes no place on screen.
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? std::min<std::size_t>(3, end) : 0;
    for (std::size_t i = start; i < end; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++position.column;
        }
    }
    return position;
}

std::optional<Json> TryParseJson(std::string_view text, std::string_view origin, std::string& error,
                                 int max_depth) {
    return Parse<Json>(text, origin, error, max_depth);
}

std::optional<nlohmann::json> TryParsePlainJson(std::string_view text, std::string_view origin,
                                                std::string& error, int max_depth) {
    return Parse<nlohmann::json>(text, origin, error, max_depth);
}

Json ParseJson(std::string_view text, std::string_view origin, int max_depth) {
    std::string error;
    std::optional<Json> value = TryParseJson(text, origin, error, max_depth);
    if (!value) throw Error(error);
    return std::move(*value);
}

Json ReadJsonFile(const std::filesystem::path& path) {
    return ParseJson(BoundedFile::Read(path, kMaxJsonFileBytes, "a JSON file"), path.string());
}

}  // namespace engine
