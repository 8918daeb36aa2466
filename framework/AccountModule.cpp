/*
 * Fixes the current user id and, when it is the configured test account, runs the installed set-up
 * on this module.
 */
#include "framework/AccountModule.h"

#include "engine/Log.h"
#include "framework/GameSettings.h"

namespace KoroGame {

void AccountModule::SetUserID(const std::string& id) {
    userID = id;
    if (IshighLevelAccount()) SetHighLevel();
}

bool AccountModule::IshighLevelAccount() const {
    const engine::Settings& settings = GameSettings::Current();
    if (!settings.GetBool("developer_inputs")) return false;
    // An empty id is ruled out first, so that it cannot match an empty setting.
    return !userID.empty() && userID == settings.GetString("test_account_id");
}

void AccountModule::SetHighLevel() {
    HighLevelSetUp& setup = HighLevelSetUpSlot();
    if (!setup) {
        engine::Log::Warning("the test account's set-up is not installed; nothing granted");
        return;
    }
    setup(*this);
}

AccountModule::HighLevelSetUp& AccountModule::HighLevelSetUpSlot() {
    // Built on first use, so the set-up can be installed before any AccountModule exists.
    static HighLevelSetUp setup;
    return setup;
}

}  // namespace KoroGame
