#include "framework/ObjTools.h"

#include "engine/Camera.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "framework/CacheModule.h"

namespace KoroFramework {

engine::Ref<engine::GameObject> ObjTools::CreatePrefab(engine::GameObject* parent,
                                                       const std::string& pathName) {
    CacheModule::Asset prefab = CacheModule::Instance().Load(pathName);
    // The template instancing logs why a template it found cannot be built (and leaves nothing
    // of it behind); either way the caller gets nothing.
    engine::Ref<engine::GameObject> object =
        prefab ? engine::Templates::Instantiate(prefab->path, parent) : nullptr;
    if (!object) engine::Log::Error("未发现Prefab" + pathName.substr(0, pathName.find('\0')));
    return object;
}

engine::GameObject* ObjTools::FindChild(const engine::GameObject* trans, std::string_view name) {
    return trans ? trans->FindChild(name) : nullptr;
}

engine::Vec2 ObjTools::Worldpos2UIpos(engine::Vec3 worldpos) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw engine::Error("ObjTools.Worldpos2UIpos: not available: no main camera");
    return camera->WorldToScreen(worldpos);
}

}  // namespace KoroFramework
