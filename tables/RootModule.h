#pragma once
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tables/BaseModule.h"

namespace KoroFramework {

// The module registry: one component on the scene object "RootModule", which survives scene
// loads. It keeps exactly one module of every class, creates a module the first time it is
// asked for, runs its Init once, and owns them all (each module is a component on its own child
// object of the root, named after the module's short class name) until DestroyInstance.
//
// Ownership: the engine owns the root object, the root object its module objects, and those
// their module components; the registry's map only refers to them, so emptying it destroys
// nothing.
class RootModule : public engine::Component {
  public:
    // The registry, made on the first read. A scene object already named "RootModule" (a stale
    // one) is detached and destroyed (at the end of the frame) and replaced by the new root.
    // The creation runs under a lock; a failure reaches the caller after the lock is released,
    // and the next read tries again.
    static RootModule& Instance();
    // Whether a registry exists, without making one.
    static bool Exists() { return static_cast<bool>(instance_); }

    // The one module of class T, created, registered and initialised on the first request.
    // Registration comes before Init, so an Init that reads its own Instance gets the module
    // being initialised; a failing Init leaves the module registered with whatever state it
    // reached. A module object destroyed by other means than DestroyInstance counts as absent
    // and is made anew. Main thread only.
    template <typename T>
    T* GetModule();

    // Empties the map (the modules stay). Called only by DestroyInstance.
    void ClearAllModules() { dict_.clear(); }

    // Ends the registry: empties the map, destroys the root object and every module with it at
    // once (their OnDisable and OnDestroy run now; reading a module from them fails with
    // engine::Error), forgets the registry and empties LoginData.
    // The next Instance read makes a new registry, whose modules are created anew on first use.
    static void DestroyInstance();

    // Emptied by DestroyInstance; nothing else reads or writes it.
    static std::string LoginData;

    // The short class name of T without namespace or enclosing classes ("AccountModule").
    static std::string ShortName(const std::type_info& type);

  private:
    void Init() {}  // nothing calls it

    static std::recursive_mutex& SyncRoot();
    static engine::Ref<RootModule> instance_;
    static bool ending_;  // DestroyInstance is tearing the root object down

    std::unordered_map<std::type_index, engine::Ref<engine::Component>> dict_;
};

template <typename T>
T* RootModule::GetModule() {
    static_assert(std::is_base_of_v<engine::Component, T>, "a module is a component");
    static_assert(std::is_base_of_v<BaseModule, T>, "a module implements BaseModule");
    const std::type_index key(typeid(T));
    if (auto it = dict_.find(key); it != dict_.end()) {
        if (engine::Component* stored = it->second.Get()) return dynamic_cast<T*>(stored);
    }
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(ShortName(typeid(T)), &gameObject());
    T& module = object->AddComponent<T>();  // its Awake and OnEnable run here, before registration
    dict_[key] = engine::Ref<engine::Component>(&module);
    static_cast<BaseModule&>(module).Init();
    return &module;
}

}  // namespace KoroFramework
