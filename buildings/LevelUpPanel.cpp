/*
 * Fills the level-up box of a building, either with the normal view and its costs or with the
 * cover for the highest level. The owning window chooses between Init and Init_LevelMax and passes
 * in the texts, the upgrade action and whether the stock is enough. Init reuses the cost lines
 * placed under resoucesParent and rebinds the button on each call, while the level stored there is
 * compared with the home level at click time.
 */
#include "buildings/LevelUpPanel.h"

#include <algorithm>

#include "buildings/BaseBox_Building.h"
#include "buildings/MapButtons.h"
#include "buildings/Resource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

void LevelUpPanel::Init(int buildingID, const std::string& thisLevelMessage,
                        const std::string& nextLevelMessage, Action a, bool isEnoughResources) {
    if (resoucesParent)
        for (int i = 0; i < resoucesParent->ChildCount(); ++i) {
            engine::GameObject* child = resoucesParent->Child(i);
            // Init can run repeatedly on the same box; comparing the object pointers adds only
            // children not gathered before.
            if (std::none_of(resources.begin(), resources.end(),
                             [child](const auto& r) { return r.Get() == child; }))
                resources.emplace_back(child);
        }
    // Lines from an earlier, longer cost list would otherwise stay visible.
    for (auto& line : resources)
        MapButtons::SetShown(line, false);
    level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    MapButtons::SetShown(levelNormal, true);
    MapButtons::SetShown(levelMaxCover, false);
    auto& language = KoroGame::LanguageModule::Instance();
    if (levelText) {
        // Init_LevelMax hides this text, so it has to be switched on again here.
        levelText->gameObject().SetActive(true);
        levelText->SetText(engine::NumberText::Format(language.GetLanguage("当前等级"), level));
    }
    if (thisLevelText) thisLevelText->SetText(language.GetLanguage("这一等级") + thisLevelMessage);
    if (nextLevelText) nextLevelText->SetText(language.GetLanguage("下一等级") + nextLevelMessage);
    const auto cost = BaseBox_Building::Cost(buildingID);
    // A shortage of lines is logged but does not stop the box: with 5 costs and 4 lines, the first
    // four costs are shown.
    if (cost.size() > resources.size())
        engine::Log::Error("the level-up box has " + std::to_string(resources.size()) + " cost lines for " +
                           std::to_string(cost.size()) + " costs of building " + std::to_string(buildingID));
    // Cost i goes on line i, up to the shorter of the two lists. Lines beyond the costs stay
    // hidden.
    for (std::size_t i = 0; i < cost.size() && i < resources.size(); ++i) {
        if (!resources[i]) continue;
        resources[i]->SetActive(true);
        if (auto* line = resources[i]->GetComponent<Resource>()) line->Set(cost[i].itemID, cost[i].count);
    }
    // The marker and the button are opposites, both driven by the caller's flag; the stock is not
    // counted here.
    MapButtons::SetShown(noEnoughResourcesGamobjet, !isEnoughResources);
    if (levelUpButton) levelUpButton->gameObject().SetActive(isEnoughResources);
    // The action is copied into the listener, but level is read through the panel at click time.
    // With home level 4, a level 3 building runs the action, while a level 4 one shows the
    // message.
    MapButtons::Bind(levelUpButton, [this, a] {
        if (level < MyTool::GetHomeLevel()) {
            if (a) a();
        } else {
            MyTool::ShowMessage(KoroGame::LanguageModule::Instance().GetLanguage("等级提示"));
        }
    });
}

void LevelUpPanel::Init_LevelMax(int, const std::string& thisLevelMessage) {
    MapButtons::SetShown(levelMaxCover, true);
    MapButtons::SetShown(levelNormal, false);
    // The level text is switched separately from levelNormal, and Init turns it back on.
    if (levelText) levelText->gameObject().SetActive(false);
    if (thisLevelText_Cover)
        thisLevelText_Cover->SetText(KoroGame::LanguageModule::Instance().GetLanguage("这一等级") +
                                     thisLevelMessage);
}

void LevelUpPanel::RegisterComponent() {
    using engine::Field;
    using T = LevelUpPanel;
    engine::ComponentRegistry::Register<T>(
        "LevelUpPanel",
        {Field<T>("thisLevelText", &T::thisLevelText), Field<T>("nextLevelText", &T::nextLevelText),
         Field<T>("levelText", &T::levelText), Field<T>("levelNormal", &T::levelNormal),
         Field<T>("levelMaxCover", &T::levelMaxCover),
         Field<T>("thisLevelText_Cover", &T::thisLevelText_Cover),
         Field<T>("resoucesParent", &T::resoucesParent),
         Field<T>("noEnoughResourcesGamobjet", &T::noEnoughResourcesGamobjet),
         Field<T>("levelUpButton", &T::levelUpButton)});
}
