/*
 * Picks a random spoken line by matching the kind's name against the SpeakData rows, then has
 * MyTool turn the chosen id into text. Kinds already warned about are remembered in memory, apart
 * from the saved dictionary.
 */
#include "state/SpeakModule.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "state/MyTool.h"
#include "tables/SpeakData.h"

namespace KoroGame {

std::string_view SpeakModule::SpeakTypeName(SpeakType speakType) {
    switch (speakType) {
        case SpeakType::startWork:
            return "startWork";
        case SpeakType::run:
            return "run";
        case SpeakType::rest:
            return "rest";
        case SpeakType::sleep:
            return "sleep";
        case SpeakType::finshWork:
            return "finshWork";
    }
    return {};
}

std::string SpeakModule::GetRandomSpeak(SpeakType speakType) {
    const std::string_view name = SpeakTypeName(speakType);
    std::vector<int> ids;
    // A value outside the enumeration has an empty name; skipping the search keeps it from
    // matching rows whose SpeakType is blank.
    if (!name.empty()) ids = SpeakData::Where([=](const SpeakData& r) { return r.SpeakType == name; });
    if (ids.empty()) {
        const auto kind = static_cast<std::int32_t>(speakType);
        // The insert reports true only for a kind not yet in the set, which limits the warning to
        // once.
        if (reportedEmpty_.insert(kind).second)
            engine::Log::Warning("SpeakModule.GetRandomSpeak: SpeakData has no line of the kind " +
                                 (name.empty() ? std::to_string(kind) : std::string(name)));
        return {};
    }
    // The upper bound is excluded, so the index stays below the size; ids is not empty here.
    const int index = engine::Random::Range(0, static_cast<int>(ids.size()));
    return MyTool::GetItemMessage(ids[static_cast<std::size_t>(index)]);
}

}  // namespace KoroGame
