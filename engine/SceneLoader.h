#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

// Builds object trees from the scene and template format:
//
//   {"objects": [
//     {"name": "Logo", "active": true, "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//      "turned": false,
//      "components": [{"type": "KoroFade"}, {"type": "Image", "sprite": "ui/logo"}],
//      "children": [ ... ]}]}
//
// Component fields name other objects of the same file with {"ref": "path"}: a path from the
// file's root ("" or "." is the root itself; in a file of several roots the first part names
// the root), or, starting with "./" or "../", a path from the object that holds the field.
//
// The trees are made inactive, their fields set and references resolved, and only then
// activated, so every Awake sees a complete tree. A file with an unknown component or field,
// a dangling reference or a value of the wrong type is refused as a whole, with the file, the
// object path and the field in the message; nothing of it stays in the scene.
class SceneLoader {
  public:
    // How deep objects may nest in one file (a root is at depth 0); a deeper tree is refused.
    // Their JSON is bounded too (kMaxJsonDepth), before anything is built.
    static constexpr int kMaxObjectDepth = 100;

    // Builds the objects of `json` as roots of the scene (parent null) or under `parent`.
    // Throws engine::Error; on failure nothing is left behind.
    // `place` runs on each root after the references resolved and before anything is activated.
    static std::vector<Ref<GameObject>> Build(const TemplateJson& json, const std::string& file,
                                              GameObject* parent = nullptr,
                                              const std::function<void(GameObject&)>& place = {});
    // Reads and builds a file.
    static std::vector<Ref<GameObject>> BuildFile(const std::filesystem::path& path, const std::string& label,
                                                  GameObject* parent = nullptr);
    // The scene builder for Engine: "<asset root>/scenes/<name>.json".
    static void LoadScene(Engine& engine, const std::string& name);
};

}  // namespace engine
