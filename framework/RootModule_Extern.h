#pragma once
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "tables/RootModule.h"

namespace KoroGame {

// The module start-up after the login. It runs twice in every start of play (from the login
// handler and from the start of play); both runs do the same and the second finds the modules
// already made.
class RootModule_Extern {
  public:
    // Sets the screen's sleep time-out to 180 seconds and creates the modules that must exist
    // from the start of play (the purchase module), by reading their Instance. `root` is not used.
    static void InitModules(KoroFramework::RootModule& root);

    // Adds module T to what InitModules creates. The purchase module lives with the platform
    // services, which the framework does not see, so it is named here by the code that sets up
    // the game (a module added twice is created once).
    template <typename T>
    static void CreateAtStart() {
        AddStarter(std::type_index(typeid(T)), [] { KoroFramework::RootModule::Instance().GetModule<T>(); });
    }
    // Forgets every module added with CreateAtStart (tests).
    static void ClearStarters();

    static constexpr int kSleepTimeoutSeconds = 180;

  private:
    static void AddStarter(std::type_index type, std::function<void()> create);
    static std::vector<std::pair<std::type_index, std::function<void()>>>& Starters();
};

}  // namespace KoroGame
