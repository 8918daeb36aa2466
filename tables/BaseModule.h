#pragma once

namespace KoroFramework {

// What every module of the registry implements: one-time initialisation, run by the registry
// right after the module is created and registered (never twice). A module is a component on
// its own object under the registry's root object; see Module<T> for the usual base.
class BaseModule {
  public:
    virtual ~BaseModule() = default;
    virtual void Init() = 0;
};

}  // namespace KoroFramework
