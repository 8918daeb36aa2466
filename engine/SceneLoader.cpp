/*
 * Builds live object trees from scene and template JSON in separate phases. BuildFile reads and
 * parses the text, and Build has BuildObject create each tree recursively with everything
 * inactive, then resolves the references, runs the caller's placement and finally activates. The
 * lists of roots and of made objects are shared through the recursion: the first serves to undo a
 * failed build, the second to activate in creation order. A FieldContext travels along and holds
 * the current object and field for error messages.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <optional>

#include "engine/BoundedFile.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Keeps the active state the file asks for, since the object itself stays inactive until its whole
// tree is ready.
struct PendingObject {
    GameObject* object;
    bool active;
};

// The object properties that go to the Transform, each applied through its setter. BuildObject
// refuses a key that is neither listed here nor handled by itself, so a new property needs an
// entry.
const std::vector<FieldDescriptor<Transform>>& TransformFields() {
    static const std::vector<FieldDescriptor<Transform>> fields = {
        {"position",
         [](Transform& t, const TemplateJson& j, FieldContext& ctx) {
             Vec3 v;
             FieldCodec<Vec3>::Read(j, v, ctx);
             t.SetLocalPosition(v);
         }},
        {"rotation",
         [](Transform& t, const TemplateJson& j, FieldContext& ctx) {
             float v = 0;
             FieldCodec<float>::Read(j, v, ctx);
             t.SetLocalRotation(v);
         }},
        {"scale",
         [](Transform& t, const TemplateJson& j, FieldContext& ctx) {
             Vec3 v{1, 1, 1};
             FieldCodec<Vec3>::Read(j, v, ctx);
             t.SetLocalScale(v);
         }},
        {"turned",
         [](Transform& t, const TemplateJson& j, FieldContext& ctx) {
             bool v = false;
             FieldCodec<bool>::Read(j, v, ctx);
             t.SetTurned(v);
         }},
    };
    return fields;
}

// Makes one object and its subtree, inactive; components get their fields. `depth` counts the
// objects above this one in the tree, which may hold at most kMaxObjectDepth levels.
void BuildObject(const TemplateJson& node, GameObject* parent, FieldContext& ctx,
                 std::vector<PendingObject>& made, std::vector<Ref<GameObject>>& roots, bool top, int depth) {
    // Depths 0 to 99 pass and 100 is refused, before an object is created for it.
    if (depth >= SceneLoader::kMaxObjectDepth)
        ctx.Fail("objects nest deeper than " + std::to_string(SceneLoader::kMaxObjectDepth) + " levels");
    if (!node.is_object()) ctx.Fail("an object must be a JSON object");
    std::string name = "GameObject";
    if (node.contains("name")) {
        if (!node["name"].is_string()) ctx.Fail("name must be a text");
        name = node["name"].get<std::string>();
    }
    Ref<GameObject> object = GameObject::Create(name, parent);
    // Recorded straight after creation, so that a failure anywhere below finds the root in the
    // list and can destroy it. Children are not recorded, as they hang below a root.
    if (top) roots.push_back(object);
    // Must come before components are attached, or they would wake before their fields are set.
    object->SetActive(false);
    ctx.SetObject(object.Get());
    bool active = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (key == "name" || key == "components" || key == "children") continue;
        // The key stays on the context while its value is read, so a failure names the field. Each
        // push needs its pop on the normal path.
        ctx.PushField(key);
        if (key == "active") {
            FieldCodec<bool>::Read(it.value(), active, ctx);
        } else {
            const FieldDescriptor<Transform>* field = nullptr;
            for (auto& f : TransformFields())
                if (f.name == key) field = &f;
            // Fail does not return, which is why the next line can use the pointer without another
            // test.
            if (!field) ctx.Fail("unknown object property");
            field->read(object->transform(), it.value(), ctx);
        }
        ctx.PopField();
    }
    // Added before the children are built, so parents precede their children in the list. Build
    // also relies on this to find each root.
    made.push_back({object.Get(), active});
    if (node.contains("components")) {
        const auto& list = node["components"];
        if (!list.is_array()) ctx.Fail("components must be a list");
        for (const auto& c : list) {
            ctx.SetObject(object.Get());
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                ctx.Fail("a component needs a \"type\" text");
            std::string type = c["type"].get<std::string>();
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
            // Pushed before the entry is tested, so the message for an unknown component includes
            // its type.
            ctx.PushField(type);
            if (!entry) ctx.Fail("unknown component");
            Component& component = object->Attach(entry->make());
            if (c.contains("enabled")) {
                // Set on the component itself rather than read as one of its fields.
                bool enabled = true;
                ctx.PushField("enabled");
                FieldCodec<bool>::Read(c["enabled"], enabled, ctx);
                ctx.PopField();
                // The source node is const, so the key is taken out of a copy; only components
                // that carry "enabled" pay for it.
                TemplateJson rest = c;
                rest.erase("enabled");
                entry->read(component, rest, ctx);
                // Applied after the fields, so the component is fully configured when its enabled
                // state changes.
                component.SetEnabled(enabled);
            } else {
                entry->read(component, c, ctx);
            }
            ctx.PopField();
        }
    }
    if (node.contains("children")) {
        const auto& list = node["children"];
        if (!list.is_array()) ctx.Fail("children must be a list");
        for (const auto& child : list)
            BuildObject(child, object.Get(), ctx, made, roots, false, depth + 1);
    }
}

}  // namespace

// Errors up to and including `place` undo the build. References may point forward to objects later
// in the file, so they wait until every tree exists.
std::vector<Ref<GameObject>> SceneLoader::Build(const TemplateJson& json, const std::string& file,
                                                GameObject* parent,
                                                const std::function<void(GameObject&)>& place) {
    std::vector<Ref<GameObject>> roots;
    std::vector<PendingObject> made;
    std::vector<GameObject*> root_list;
    FieldContext ctx(file, {});
    try {
        if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
            throw Error(file + ": expected {\"objects\": [...]}");
        // Refusing other members turns a misspelt or misplaced key into an error instead of
        // silently ignoring it.
        for (auto it = json.begin(); it != json.end(); ++it)
            if (it.key() != "objects") throw Error(file + ": unknown top-level member \"" + it.key() + "\"");
        for (const auto& node : json["objects"]) {
            // Each top-level entry is a root of this tree, under `parent` when one is given.
            std::size_t before = made.size();
            BuildObject(node, parent, ctx, made, roots, true, 0);
            root_list.push_back(made[before].object);
        }
        // The roots must be known before the deferred work runs, because reference paths start
        // from them.
        ctx.SetRoots(root_list);
        ctx.SetObject(nullptr);
        ctx.RunDeferred();
        if (place)
            for (auto& r : roots)
                if (r) place(*r);
    } catch (...) {
        for (auto& r : roots)
            GameObject::DestroyImmediate(r.Get());
        // Passes on the original exception, with the file, object and field in its message.
        throw;
    }
    // Everything is in place: activate in creation order, parents before children.
    for (auto& p : made)
        if (p.active && Ref<GameObject>(p.object)) p.object->SetActive(true);
    return roots;
}

std::vector<Ref<GameObject>> SceneLoader::BuildFile(const std::filesystem::path& path,
                                                    const std::string& label, GameObject* parent) {
    std::string text;
    try {
        text = BoundedFile::Read(path, kMaxJsonFileBytes, "a scene or template");
    } catch (const Error& e) {
        // Puts the label in front, so the message names the file the way the caller does.
        throw Error(label + ": " + e.what());
    }
    std::string error;
    std::optional<TemplateJson> json = TryParseJson(text, label, error);
    // Cuts the label and the one character after it from the parser's message, as the label is
    // already in front: for "a.json" that is 7 characters. The min keeps the start inside a
    // shorter message, where substr would throw.
    if (!json)
        throw Error(label + ": not valid JSON: " + error.substr(std::min(error.size(), label.size() + 1)));
    return Build(*json, label, parent);
}

// The name "menu" reads scenes/menu.json under the asset root. No parent is given, so the objects
// become roots of the scene.
void SceneLoader::LoadScene(Engine& engine, const std::string& name) {
    std::filesystem::path path = engine.AssetRoot() / "scenes" / (name + ".json");
    BuildFile(path, "scenes/" + name + ".json");
}

}  // namespace engine
