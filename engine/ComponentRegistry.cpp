/*
 * Supports the reading of object templates from JSON: it holds the lookup tables for components,
 * structs and enums, converts vectors and colours, and builds error messages that say where
 * reading failed. FieldContext carries the current object and field path through the nested
 * readers. References are queued while fields are read and resolved by RunDeferred, which must run
 * after the object tree exists and while the context and the target fields are still alive.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

namespace engine {

// Reads two hex digits per channel and writes out only on success. "#ff8000" has 7 characters, so
// three channels are read: 255, 8 * 16 + 0 = 128 and 0, giving 1, about 0.502 and 0, while alpha
// keeps its preset 1.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int value = 0;
        for (std::size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            char c = text[k];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channel[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

std::string FieldContext::Where() const {
    std::string out = file_;
    if (object_) out += ": " + object_->Path();
    if (!fields_.empty()) {
        out += ": ";
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            // List indexes are pushed as "[2]" and take no dot before them, so items, [2] and name
            // join as items[2].name.
            if (i > 0 && fields_[i][0] != '[') out += '.';
            out += fields_[i];
        }
    }
    return out;
}

void FieldContext::Fail(const std::string& what) const {
    throw Error(Where() + ": " + what);
}

// Returns null when nothing matches and leaves the error to the caller. From the object A/B, the
// path "../C" steps up to A and then down to its child C.
GameObject* FieldContext::Resolve(const std::string& path, GameObject* from) const {
    if (from && (path == "." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0)) {
        // Relative to the object holding the field; it must stay inside this file's tree.
        GameObject* at = from;
        std::string_view rest = path;
        while (!rest.empty()) {
            auto slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            if (part == ".") continue;
            if (part == "..") {
                // Checked before stepping up, so a path cannot leave the tree even when a root has
                // a parent of its own.
                if (std::find(roots_.begin(), roots_.end(), at) != roots_.end()) return nullptr;
                at = at->Parent();
                if (!at) return nullptr;
                continue;
            }
            at = at->ChildByName(part);
            if (!at) return nullptr;
        }
        return at;
    }
    if (roots_.empty()) return nullptr;
    if (roots_.size() == 1) {
        if (path.empty() || path == ".") return roots_[0];
        return roots_[0]->ChildByName(path);
    }
    // With several roots the part before the first slash picks the root by name, and the first
    // match wins if names repeat. An empty path has no special meaning here, unlike with a single
    // root.
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* root : roots_)
        if (root->Name() == first)
            return slash == std::string::npos ? root : root->ChildByName(path.substr(slash + 1));
    return nullptr;
}

// Runs the queued lookups in the order they were deferred. An error thrown by one stops the rest.
void FieldContext::RunDeferred() {
    for (auto& fn : deferred_)
        fn();
    deferred_.clear();
}

// A function-local static is built on first use, so registrations made during static
// initialisation of other files find the table ready.
std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>>& EnumNames::Tables() {
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>> tables;
    return tables;
}

// The vectors are held as shared_ptr<void>, which still destroys them as their real type. The
// type_index key is what makes the cast back in Fields correct.
std::unordered_map<std::type_index, std::shared_ptr<void>>& StructRegistry::Table() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> table;
    return table;
}

namespace {
// Entries missing from a shorter list keep what the caller put in out, which is how defaults such
// as an alpha of 1 survive.
template <std::size_t N>
void ReadFloats(const TemplateJson& j, float (&out)[N], std::size_t min, FieldContext& ctx) {
    if (!j.is_array() || j.size() < min || j.size() > N)
        ctx.Fail("expected a list of " + std::to_string(min) + " to " + std::to_string(N) + " numbers");
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail("expected a number at " + std::to_string(i));
        out[i] = j[i].get<float>();
    }
}
}  // namespace

void FieldCodec<Vec2>::Read(const TemplateJson& j, Vec2& out, FieldContext& ctx) {
    float v[2] = {0, 0};
    ReadFloats(j, v, 2, ctx);
    out = {v[0], v[1]};
}

// Two numbers set x and y and keep z (so a 2D scale keeps its z of one).
void FieldCodec<Vec3>::Read(const TemplateJson& j, Vec3& out, FieldContext& ctx) {
    float v[3] = {out.x, out.y, out.z};
    ReadFloats(j, v, 2, ctx);
    out = {v[0], v[1], v[2]};
}

// [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
void FieldCodec<Color>::Read(const TemplateJson& j, Color& out, FieldContext& ctx) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), out))
            ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", not \"" + j.get<std::string>() + "\"");
        return;
    }
    float v[4] = {1, 1, 1, 1};
    ReadFloats(j, v, 3, ctx);
    out = {v[0], v[1], v[2], v[3]};
}

std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::unordered_map<std::type_index, std::string>& ComponentRegistry::Names() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

const std::string* ComponentRegistry::NameOf(const std::type_info& type) {
    auto it = Names().find(std::type_index(type));
    return it == Names().end() ? nullptr : &it->second;
}

}  // namespace engine
