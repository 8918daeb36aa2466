#include "tables/RootModule.h"

#include "engine/Box.h"
#include "engine/Engine.h"
#include "engine/Error.h"

namespace KoroFramework {

engine::Ref<RootModule> RootModule::instance_;
std::string RootModule::LoginData;
bool RootModule::ending_ = false;

std::recursive_mutex& RootModule::SyncRoot() {
    static std::recursive_mutex sync_root;  // re-entrant, like a monitor
    return sync_root;
}

RootModule& RootModule::Instance() {
    if (ending_)
        throw engine::Error("modules cannot be reached while the module registry is being destroyed");
    if (RootModule* root = instance_.Get()) return *root;
    std::lock_guard<std::recursive_mutex> lock(SyncRoot());
    if (RootModule* root = instance_.Get()) return *root;

    if (engine::GameObject* stale = engine::Engine::Current().Find("RootModule")) {
        stale->SetParent(nullptr);
        engine::GameObject::Destroy(stale);
    }
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("RootModule");
    RootModule& root = object->AddComponent<RootModule>();
    instance_ = &root;
    object->DontDestroyOnLoad();
    return root;
}

void RootModule::DestroyInstance() {
    if (RootModule* root = instance_.Get()) {
        root->ClearAllModules();
        // Modules' OnDisable and OnDestroy run inside; one that reads a module now would make a
        // new module under the dying root, so those reads fail (and are logged by the engine).
        ending_ = true;
        struct EndGuard {
            ~EndGuard() { ending_ = false; }
        } guard;
        engine::GameObject::DestroyImmediate(&root->gameObject());
    }
    instance_.Reset();
    LoginData.clear();
}

std::string RootModule::ShortName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // Cut at the last "::" outside template brackets.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

}  // namespace KoroFramework
