/*
 * Keeps the creators of start-up modules in one list, one for each type, and runs them in the
 * order they were added once the sleep time-out is set.
 */
#include "framework/RootModule_Extern.h"

#include "framework/ScreenSleep.h"

namespace KoroGame {

void RootModule_Extern::InitModules(KoroFramework::RootModule&) {
    KoroFramework::ScreenSleep::SetTimeout(kSleepTimeoutSeconds);
    // By index: a module's Init may itself add a starter.
    auto& starters = Starters();
    for (std::size_t i = 0; i < starters.size(); ++i) {
        // Runs a copy: a starter added during the call can reallocate the vector and destroy the
        // function being run.
        std::function<void()> create = starters[i].second;
        create();
    }
}

void RootModule_Extern::ClearStarters() {
    Starters().clear();
}

void RootModule_Extern::AddStarter(std::type_index type, std::function<void()> create) {
    auto& starters = Starters();
    for (auto& s : starters)
        if (s.first == type) return;
    starters.emplace_back(type, std::move(create));
}

std::vector<std::pair<std::type_index, std::function<void()>>>& RootModule_Extern::Starters() {
    static std::vector<std::pair<std::type_index, std::function<void()>>> starters;
    return starters;
}

}  // namespace KoroGame
