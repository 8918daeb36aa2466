#include "engine/Json.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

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
        if (colon != std::string_view::npos) return std::string(text.substr(colon + 2));
    }
    return std::string(text);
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

std::optional<Json> TryParseJson(std::string_view text, std::string_view origin, std::string& error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts the characters read, the failing one included: it sits at byte - 1.
        std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        TextPosition at = PositionOf(text, offset);
        error = std::string(origin) + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                Reason(e);
        return std::nullopt;
    }
}

Json ParseJson(std::string_view text, std::string_view origin) {
    std::string error;
    std::optional<Json> value = TryParseJson(text, origin, error);
    if (!value) throw Error(error);
    return std::move(*value);
}

Json ReadJsonFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw Error("cannot read " + path.string() + ": it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path.string() + ": " + std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("cannot read " + path.string() + ": " + std::strerror(errno));
    return ParseJson(text, path.string());
}

}  // namespace engine
