/*
 * Holds the list of known settings with their defaults and the one settings object of the run,
 * which Current hands out and Reset replaces.
 */
#include "framework/GameSettings.h"

#include <memory>

using Kind = engine::Settings::Kind;

std::vector<engine::Settings::Key> GameSettings::Schema() {
    return {
        {"flavour", Kind::String, "overseas", {"overseas", "taptap"}, false},
        {"developer_inputs", Kind::Bool, false, {}, false},
        {"test_account_id", Kind::String, "QUARTZFOX", {}, false},
        {"asset_root", Kind::String, nullptr, {}, false},
        {"font", Kind::String, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", {}, false},
        {"window_width", Kind::Int, 540, {}, false},
        {"window_height", Kind::Int, 960, {}, false},
        {"seed", Kind::Int, nullptr, {}, false},
        {"services", Kind::Object, nlohmann::json::object(), {}, false},
        {"secrets", Kind::Object, nlohmann::json::object(), {}, true},
    };
}

namespace {
std::unique_ptr<engine::Settings>& Instance() {
    // Built on the first call, so use during static initialisation is possible too.
    static std::unique_ptr<engine::Settings> settings =
        std::make_unique<engine::Settings>(GameSettings::Schema());
    return settings;
}
}  // namespace

engine::Settings& GameSettings::Current() {
    return *Instance();
}

void GameSettings::Reset() {
    // The old object is destroyed here, so references obtained from Current earlier must not be
    // used afterwards.
    Instance() = std::make_unique<engine::Settings>(Schema());
}
