#include "framework/JsonTools.h"

#include <charconv>
#include <limits>

#include "engine/Log.h"

namespace KoroFramework {

namespace {

std::vector<std::string_view> SplitPath(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = key.find('/', start);
        parts.push_back(
            key.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

// Whether the part is a whole number in 32-bit range, with an optional sign.
bool ReadsAsInteger(std::string_view part, std::int64_t* out = nullptr) {
    std::string_view digits = part;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    if (digits.empty()) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    if (part.front() == '-') value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    if (out) *out = value;
    return true;
}

// The element index a part names in an array of `size` elements; a negative index names none.
bool ArrayIndex(std::string_view part, std::size_t size, std::size_t& index) {
    std::int64_t value = 0;
    if (!ReadsAsInteger(part, &value) || value < 0 || static_cast<std::uint64_t>(value) >= size) return false;
    index = static_cast<std::size_t>(value);
    return true;
}

template <typename J>
J* Walk(J& json, std::string_view key) {
    J* node = &json;
    for (std::string_view part : SplitPath(key)) {
        if (node->is_array()) {
            std::size_t index = 0;
            if (!ArrayIndex(part, node->size(), index)) return nullptr;
            node = &(*node)[index];
        } else {
            if (!node->is_object()) return nullptr;
            auto it = node->find(std::string(part));
            if (it == node->end()) return nullptr;
            node = &*it;
        }
    }
    return node->is_null() ? nullptr : node;
}

// Walks the path as SetJsonData does. With `apply` false nothing changes and the answer says
// whether the walk would succeed; with `apply` true missing objects are made and the value is
// put in place.
bool SetPath(engine::Json& json, const std::vector<std::string_view>& parts, engine::Json* value,
             bool apply) {
    engine::Json* node = &json;
    bool made = false;  // the walk is past the existing nodes (only on the dry run)
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (!made && node->is_array()) {
            std::size_t index = 0;
            if (!ArrayIndex(part, node->size(), index)) return false;
            node = &(*node)[index];
            continue;
        }
        if (!made && !node->is_object() && !node->is_null()) return false;  // a plain value has no members
        if (!made && node->is_object()) {
            if (auto it = node->find(std::string(part)); it != node->end()) {
                node = &*it;
                continue;
            }
        }
        // A missing member: a number names an element that does not exist, anything else gets a
        // new empty object.
        if (ReadsAsInteger(part)) return false;
        if (apply) {
            if (node->is_null()) *node = engine::Json::object();
            node = &(*node)[std::string(part)];
        } else {
            made = true;
        }
    }
    std::string_view last = parts.back();
    if (!made && node->is_array()) {
        std::size_t index = 0;
        if (!ArrayIndex(last, node->size(), index)) return false;
        if (apply) (*node)[index] = std::move(*value);
        return true;
    }
    if (!made && !node->is_object() && !node->is_null()) return false;
    if (apply) (*node)[std::string(last)] = std::move(*value);
    return true;
}

}  // namespace

const engine::Json* JsonTools::GetJsonData(const engine::Json& json, std::string_view key) {
    return Walk(json, key);
}

engine::Json* JsonTools::GetJsonData(engine::Json& json, std::string_view key) {
    return Walk(json, key);
}

void JsonTools::SetJsonData(engine::Json& json, std::string_view key, engine::Json jsonvalue) {
    std::vector<std::string_view> parts = SplitPath(key);
    // The walk is tried first, so a path that fails half-way leaves no objects behind.
    if (!SetPath(json, parts, &jsonvalue, false)) {
        engine::Log::Info("数据不存在");
        return;
    }
    SetPath(json, parts, &jsonvalue, true);
}

bool JsonTools::IsCleaned(const engine::Json& json, std::string_view key) {
    const engine::Json* node = GetJsonData(json, key);
    if (!node) return true;
    return node->is_string() && node->get_ref<const std::string&>().empty();
}

std::string JsonTools::Shown(const engine::Json& node) {
    std::string text = node.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    constexpr std::size_t kMax = 80;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

}  // namespace KoroFramework
