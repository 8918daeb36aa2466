#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

using TemplateJson = nlohmann::ordered_json;

// Where a template field is being read, for messages, and the references to resolve once the
// whole object tree exists.
class FieldContext {
  public:
    FieldContext(std::string file, std::vector<GameObject*> roots)
        : file_(std::move(file)), roots_(std::move(roots)) {}

    // "file: object path: Component.field: what"
    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;

    void SetObject(GameObject* object) { object_ = object; }
    GameObject* CurrentObject() const { return object_; }
    void SetRoots(std::vector<GameObject*> roots) { roots_ = std::move(roots); }
    void PushField(std::string name) { fields_.push_back(std::move(name)); }
    void PopField() { fields_.pop_back(); }

    // A path from the tree's root: "" names the (first) root, "A/B" a descendant; with several
    // roots (a scene) the first part names the root. With `from`, a path starting with "./" or
    // "../" goes from that object instead, and may not climb above the tree's roots.
    GameObject* Resolve(const std::string& path, GameObject* from = nullptr) const;
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void RunDeferred();

  private:
    std::string file_;
    std::vector<GameObject*> roots_;
    GameObject* object_ = nullptr;
    std::vector<std::string> fields_;
    std::vector<std::function<void()>> deferred_;
};

// "#rrggbb" or "#rrggbbaa" (hex digits of either case); false for anything else.
bool ParseHexColor(std::string_view text, Color& out);

// Enumerations read from templates by member name.
class EnumNames {
  public:
    template <typename E>
    static void Register(std::vector<std::pair<std::string, E>> members) {
        auto& table = Tables()[std::type_index(typeid(E))];
        table.clear();
        for (auto& [name, value] : members)
            table.emplace_back(name, static_cast<long long>(value));
    }
    // Nothing when the enum has no such member (or is not registered).
    template <typename E>
    static bool Parse(const std::string& name, E& out) {
        auto it = Tables().find(std::type_index(typeid(E)));
        if (it == Tables().end()) return false;
        for (auto& [n, v] : it->second)
            if (n == name) {
                out = static_cast<E>(v);
                return true;
            }
        return false;
    }
    template <typename E>
    static bool Known() {
        return Tables().count(std::type_index(typeid(E))) > 0;
    }

  private:
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>>& Tables();
};

// A named field of an owner type (a component or a plain struct) read from JSON.
template <typename Owner>
struct FieldDescriptor {
    std::string name;
    std::function<void(Owner&, const TemplateJson&, FieldContext&)> read;
};

// How a field type is read. Plain structs are read field by field after RegisterStruct<T>;
// the specialisations below cover numbers, texts, enums, vectors, lists and references.
template <typename T, typename = void>
struct FieldCodec {
    static void Read(const TemplateJson& j, T& out, FieldContext& ctx);
};

// Plain structs read field by field, after RegisterStruct<T>.
class StructRegistry {
  public:
    template <typename T>
    static void Register(std::vector<FieldDescriptor<T>> fields) {
        Table()[std::type_index(typeid(T))] =
            std::make_shared<std::vector<FieldDescriptor<T>>>(std::move(fields));
    }
    template <typename T>
    static const std::vector<FieldDescriptor<T>>* Fields() {
        auto it = Table().find(std::type_index(typeid(T)));
        if (it == Table().end()) return nullptr;
        return static_cast<const std::vector<FieldDescriptor<T>>*>(it->second.get());
    }

  private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Table();
};

// Reads the members of `json` into `owner` through its descriptors; an unknown member fails.
template <typename Owner>
void ReadFields(Owner& owner, const TemplateJson& json, const std::vector<FieldDescriptor<Owner>>& fields,
                FieldContext& ctx, const char* skip = nullptr) {
    if (!json.is_object()) ctx.Fail("expected an object");
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (skip && it.key() == skip) continue;
        const FieldDescriptor<Owner>* field = nullptr;
        for (auto& f : fields)
            if (f.name == it.key()) field = &f;
        ctx.PushField(it.key());
        if (!field) ctx.Fail("unknown field");
        field->read(owner, it.value(), ctx);
        ctx.PopField();
    }
}

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_same_v<T, bool>>> {
    static void Read(const TemplateJson& j, T& out, FieldContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        out = j.get<bool>();
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const TemplateJson& j, T& out, FieldContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number");
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        }
        out = j.get<T>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const TemplateJson& j, std::string& out, FieldContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        out = j.get<std::string>();
    }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const TemplateJson& j, E& out, FieldContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected an enum member name");
        if (!EnumNames::Parse(j.get<std::string>(), out))
            ctx.Fail("no enum member \"" + j.get<std::string>() + "\"");
    }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const TemplateJson& j, Vec2& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const TemplateJson& j, Vec3& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static void Read(const TemplateJson& j, Color& out, FieldContext& ctx);
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(const TemplateJson& j, std::vector<T>& out, FieldContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.PushField("[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], out[i], ctx);
            ctx.PopField();
        }
    }
};

// A reference: {"ref": "path/from/root"} or null. The target is looked up once the tree exists.
template <typename T>
struct FieldCodec<Ref<T>> {
    static void Read(const TemplateJson& j, Ref<T>& out, FieldContext& ctx) {
        out.Reset();
        if (j.is_null()) return;
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string() || j.size() != 1)
            ctx.Fail("expected {\"ref\": \"path\"} or null");
        std::string path = j["ref"].get<std::string>();
        std::string where = ctx.Where();
        FieldContext* context = &ctx;
        Ref<T>* target = &out;
        Ref<GameObject> from(ctx.CurrentObject());
        ctx.Defer([context, target, path, where, from] {
            GameObject* object = context->Resolve(path, from.Get());
            if (!object) throw Error(where + ": no object \"" + path + "\"");
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = Ref<GameObject>(object);
            } else {
                T* component = object->GetComponent<T>();
                if (!component)
                    throw Error(where + ": object \"" + path + "\" has no " + TypeName(typeid(T)));
                *target = Ref<T>(component);
            }
        });
    }
};

template <typename T, typename Enable>
void FieldCodec<T, Enable>::Read(const TemplateJson& j, T& out, FieldContext& ctx) {
    const auto* fields = StructRegistry::Fields<T>();
    if (!fields) ctx.Fail("no template reader for " + TypeName(typeid(T)));
    ReadFields(out, j, *fields, ctx);
}

// A field descriptor for a data member of Owner or of one of its bases:
// Field<Walker>("speed", &Walker::speed).
template <typename Owner, typename Base, typename M>
FieldDescriptor<Owner> Field(std::string name, M Base::*member) {
    return {std::move(name), [member](Owner& owner, const TemplateJson& j, FieldContext& ctx) {
                FieldCodec<M>::Read(j, static_cast<Base&>(owner).*member, ctx);
            }};
}

template <typename T>
void RegisterStruct(std::vector<FieldDescriptor<T>> fields) {
    StructRegistry::Register<T>(std::move(fields));
}

// Component classes by name, with the fields templates may set.
class ComponentRegistry {
  public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<void(Component&, const TemplateJson&, FieldContext&)> read;
    };

    template <typename T>
    static void Register(std::string name, std::vector<FieldDescriptor<T>> fields = {}) {
        auto shared = std::make_shared<std::vector<FieldDescriptor<T>>>(std::move(fields));
        Entry e;
        e.name = name;
        e.make = [] { return std::make_unique<T>(); };
        e.read = [shared](Component& c, const TemplateJson& j, FieldContext& ctx) {
            ReadFields(static_cast<T&>(c), j, *shared, ctx, "type");
        };
        Entries()[name] = std::move(e);
        Names()[std::type_index(typeid(T))] = name;
    }
    static const Entry* Find(const std::string& name);
    // The registered name of a component's class, or nothing.
    static const std::string* NameOf(const std::type_info& type);

  private:
    static std::map<std::string, Entry>& Entries();
    static std::unordered_map<std::type_index, std::string>& Names();
};

}  // namespace engine
