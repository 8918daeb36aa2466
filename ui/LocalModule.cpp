/*
 * Builds a dictionary from text keys to one language's texts, then answers lookups from it alone.
 * Init must have run first; until then GetValue finds no key and gives its fallback.
 */
#include "ui/LocalModule.h"

#include "engine/Log.h"
#include "state/LanguageModule.h"
#include "tables/LanguageData.h"

namespace KoroFramework {

void LocalModule::Init() {
    const int state = KoroGame::LanguageModule::Instance().GetLanguageState();
    const bool known = KoroGame::LanguageModule::IsKnownState(state);
    for (const std::string& key : LanguageData::GetKeys()) {
        std::shared_ptr<const LanguageData> row = LanguageData::GetData(key);
        // A row that cannot be read is left out of the dictionary, so GetValue treats its key like
        // an unknown one.
        if (!row) {
            engine::Log::Error("LanguageData: the row of \"" + key + "\" is empty; the key shows as it is");
            continue;
        }
        if (!known) engine::Log::Warning("未知语言状态: " + std::to_string(state) + "，已回退英语");
        dic[key] = KoroGame::LanguageModule::Column(*row, state);
    }
}

std::string LocalModule::GetValue(std::string_view key, const std::optional<std::string>& def) const {
    // A stored text is returned even when it is empty; the default serves only keys that are
    // absent.
    if (auto it = dic.find(std::string(key)); it != dic.end()) return it->second;
    return def ? *def : std::string(key);
}

std::string LocalModule::Local(std::string_view key, const std::optional<std::string>& def) {
    return Instance().GetValue(key, def);
}

}  // namespace KoroFramework
