/*
 * Draws one level button of an island and starts its fight. SetLevel resolves the island and index
 * to adventureID, asks the island progress for the look and binds the start to the two looks that
 * can be played. StartFight uses the stored adventureID, so SetLevel must have run before a press.
 */
#include "adventure/ResLevel.h"

#include <string>

#include "adventure/AdventureWindows.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "state/AdventureModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/ResourcesAdventureModule.h"
#include "state/RoleModule.h"

using KoroGame::ResourcesAdventureModule;
using KoroGame::playertext::Tr;

namespace {

// The values are positions in states, so the template must list its looks in this order.
enum Look { kLocked = 0, kOpen = 1, kCompleted = 2 };

}  // namespace

void ResLevel::SetLevel(int resAdvID, int index) {
    auto sprite = ResourcesAdventureModule::GetResourcesLevelIcon(resAdvID);
    for (auto* image : {&icon, &icon2})
        if (*image) (*image)->SetSprite(sprite ? sprite->path : std::string());
    if (levelText) levelText->SetText(KoroGame::playertext::Format("ResLevel", Tr("等级"), index + 1));

    // Stored before the look is chosen, because both progress queries below need the id.
    adventureID = ResourcesAdventureModule::GetAdventureIDByIndex(resAdvID, index);
    auto& islands = ResourcesAdventureModule::Instance();
    for (auto& look : states)
        MapButtons::SetShown(look, false);
    // Locked is tested first, so a completed mark counts only on an unlocked level.
    const int look = !islands.LevelIsUnlock(resAdvID, adventureID)     ? kLocked
                     : islands.LevelIsCompleted(resAdvID, adventureID) ? kCompleted
                                                                       : kOpen;
    if (look < static_cast<int>(states.size())) {
        MapButtons::SetShown(states[static_cast<std::size_t>(look)], true);
    } else {
        engine::Log::Error("ResLevel: the button has " + std::to_string(states.size()) + " looks, look " +
                           std::to_string(look) + " is missing");
    }
    // Both playable looks are bound whichever is visible. The island id is captured by value,
    // while adventureID is read from the member at the press.
    for (int k : {kOpen, kCompleted})
        if (k < static_cast<int>(states.size()))
            MapButtons::Bind(states[static_cast<std::size_t>(k)], [this, resAdvID] { StartFight(resAdvID); });
}

void ResLevel::StartFight(int resAdvID) {
    // Asked again at the press instead of relying on the look drawn earlier.
    if (!ResourcesAdventureModule::Instance().LevelIsUnlock(resAdvID, adventureID)) return;
    if (!KoroGame::RoleModule::Instance().HaveWorkingRole(KoroGame::AdventureModule::adventureSlotID)) {
        MyTool::ShowMessage(Tr("缺少猪猪"));
        return;
    }
    AdventureWindows::BeginFight(resAdvID, adventureID, AdventureType::resources,
                                 NoticeEnum::CLOSERESADVLEVELMAP);
}

void ResLevel::RegisterComponent() {
    using engine::Field;
    using T = ResLevel;
    engine::ComponentRegistry::Register<T>(
        "ResLevel", {Field<T>("levelText", &T::levelText), Field<T>("states", &T::states),
                     Field<T>("icon", &T::icon), Field<T>("icon2", &T::icon2)});
}
