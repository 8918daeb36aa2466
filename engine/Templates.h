#pragma once
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// Object templates: "templates/<path>.json" under the asset root, in the scene format with exactly
// one root object. An instance is built inactive, its fields set and its references resolved,
// then put under `parent` with local position zero and local scale one (a rect transform keeps
// the anchors, pivot and size of the template), and activated when the template says so.
class Templates {
  public:
    // The copy, or nothing when the template is missing (logged once per path) or refused (its
    // file, object path and field are logged); a refused template leaves nothing behind.
    static Ref<GameObject> Instantiate(const std::string& path, GameObject* parent = nullptr);
    // As Instantiate, but a missing or refused template throws engine::Error with the reason.
    static Ref<GameObject> InstantiateOrThrow(const std::string& path, GameObject* parent = nullptr);
    // The same with the copy placed at a world position before anything in it is activated, so
    // its Awake and OnEnable see where it stands.
    static Ref<GameObject> Instantiate(const std::string& path, Vec3 position, GameObject* parent = nullptr);
    static Ref<GameObject> InstantiateOrThrow(const std::string& path, Vec3 position,
                                              GameObject* parent = nullptr);
    // Whether "templates/<path>.json" exists (nothing is logged).
    static bool Exists(const std::string& path);
    // "templates/<path>.json".
    static std::string File(const std::string& path);

  private:
    static Ref<GameObject> Build(const std::string& path, GameObject* parent, std::optional<Vec3> position);
    static Ref<GameObject> TryBuild(const std::string& path, GameObject* parent,
                                    std::optional<Vec3> position);
};

}  // namespace engine
