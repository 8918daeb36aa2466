/*
 * Turns a template path into a game object by reading its JSON and handing it to the scene loader.
 * The public overloads differ in whether a position is given and whether failure throws; they all
 * end in Build, with TryBuild around it for the ones that log and return an empty reference.
 */
#include "engine/Templates.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"

namespace engine {

std::string Templates::File(const std::string& path) {
    return "templates/" + path + ".json";
}

bool Templates::Exists(const std::string& path) {
    return Assets::Current().Exists(File(path));
}

Ref<GameObject> Templates::InstantiateOrThrow(const std::string& path, GameObject* parent) {
    return Build(path, parent, std::nullopt);
}

Ref<GameObject> Templates::InstantiateOrThrow(const std::string& path, Vec3 position, GameObject* parent) {
    return Build(path, parent, position);
}

Ref<GameObject> Templates::Instantiate(const std::string& path, GameObject* parent) {
    return TryBuild(path, parent, std::nullopt);
}

Ref<GameObject> Templates::Instantiate(const std::string& path, Vec3 position, GameObject* parent) {
    return TryBuild(path, parent, position);
}

Ref<GameObject> Templates::Build(const std::string& path, GameObject* parent, std::optional<Vec3> position) {
    std::string file = File(path);
    std::string why;
    // The path is checked as the caller gave it, before the file is read, so the error names the
    // template and not the file.
    if (!Assets::IsSafePath(path, &why)) throw Error("template path \"" + path + "\" refused: " + why);
    const TemplateJson* json = Assets::Current().ReadJson(file);
    if (!json) throw Error(file + ": no such template");
    // This catches just a wrong number of roots; JSON without an "objects" array goes on to the
    // scene loader.
    if (json->is_object() && json->contains("objects") && (*json)["objects"].is_array() &&
        (*json)["objects"].size() != 1)
        throw Error(file + ": a template holds exactly one root object, not " +
                    std::to_string((*json)["objects"].size()));
    auto roots = SceneLoader::Build(*json, file, parent, [&position](GameObject& root) {
        // The root's own position and scale from the file are replaced here, while its rotation is
        // left as loaded.
        root.transform().SetLocalPosition({0, 0, 0});
        root.transform().SetLocalScale({1, 1, 1});
        if (position) root.transform().SetPosition(*position);
    });
    return roots.empty() ? Ref<GameObject>() : roots.front();
}

Ref<GameObject> Templates::TryBuild(const std::string& path, GameObject* parent,
                                    std::optional<Vec3> position) {
    // A missing or unsafe path is reported by the asset loader itself.
    if (!Assets::Current().Resolve(File(path))) return {};
    try {
        return Build(path, parent, position);
    } catch (const Error& e) {
        // Only Error becomes a log line; an exception of another type passes through to the
        // caller.
        Log::Error(e.what());
        return {};
    }
}

}  // namespace engine
