#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Error.h"
#include "tables/BaseModule.h"
#include "tables/RootModule.h"

namespace KoroFramework {

// The usual base of a module: a component that implements BaseModule and is reached only
// through its static Instance, which asks the registry.
//
//   class ItemsModule : public KoroFramework::Module<ItemsModule> {
//     public:
//       void Init() override;
//   };
//   ItemsModule::Instance().AddItems(...);
template <typename T>
class Module : public engine::Component, public BaseModule {
  public:
    // RootModule::Instance().GetModule<T>(): the registered module, or a new one that is
    // created, registered and initialised first. The reference lasts for the current call only.
    static T& Instance() {
        T* module = RootModule::Instance().GetModule<T>();
        if (!module) throw engine::Error("module " + RootModule::ShortName(typeid(T)) + " is not available");
        return *module;
    }
};

}  // namespace KoroFramework
