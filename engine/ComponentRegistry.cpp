#include "engine/ComponentRegistry.h"

namespace engine {

std::string FieldContext::Where() const {
    std::string out = file_;
    if (object_) out += ": " + object_->Path();
    if (!fields_.empty()) {
        out += ": ";
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0 && fields_[i][0] != '[') out += '.';
            out += fields_[i];
        }
    }
    return out;
}

void FieldContext::Fail(const std::string& what) const {
    throw Error(Where() + ": " + what);
}

GameObject* FieldContext::Resolve(const std::string& path) const {
    if (roots_.empty()) return nullptr;
    if (roots_.size() == 1) {
        if (path.empty() || path == ".") return roots_[0];
        return roots_[0]->ChildByName(path);
    }
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* root : roots_)
        if (root->Name() == first)
            return slash == std::string::npos ? root : root->ChildByName(path.substr(slash + 1));
    return nullptr;
}

void FieldContext::RunDeferred() {
    for (auto& fn : deferred_)
        fn();
    deferred_.clear();
}

std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>>& EnumNames::Tables() {
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>> tables;
    return tables;
}

std::unordered_map<std::type_index, std::shared_ptr<void>>& StructRegistry::Table() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> table;
    return table;
}

namespace {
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

void FieldCodec<Vec3>::Read(const TemplateJson& j, Vec3& out, FieldContext& ctx) {
    float v[3] = {0, 0, 0};
    ReadFloats(j, v, 2, ctx);
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::Read(const TemplateJson& j, Color& out, FieldContext& ctx) {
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
