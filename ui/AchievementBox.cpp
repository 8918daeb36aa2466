/*
 * Fills one row of the list from the achievement store and the table, and turns a press on its
 * button into a claim. GetReward claims whatever id Set stored last, so Set has to run before the
 * button is used. After a successful claim the row does not refresh itself; it broadcasts, and the
 * list that listens sets the rows again.
 */
#include "ui/AchievementBox.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "state/AchievementModule.h"
#include "state/MyTool.h"
#include "tables/AchievementData.h"
#include "ui/PanelButtons.h"

using KoroGame::AchievementModule;

void AchievementBox::OnEnable() {
    PanelButtons::Rebind(getButton, [this] { GetReward(); });
}

void AchievementBox::Set(int id) {
    achievementID = id;
    AchievementModule& achievements = AchievementModule::Instance();
    const int state = achievements.GetAchievementState(id);
    // A row can be set again with another state, so every look is hidden first; a state outside
    // the list leaves them all hidden.
    for (auto& look : states)
        if (look) look->SetActive(false);
    if (state >= 0 && state < static_cast<int>(states.size()) && states[static_cast<std::size_t>(state)])
        states[static_cast<std::size_t>(state)]->SetActive(true);
    if (messageText) messageText->SetText(MyTool::GetItemMessage(id));
    auto row = AchievementData::GetData(id);
    // Without a table row the target reads 0, as in "3/0".
    const int target = row ? row->TargetValue.Value() : 0;
    if (progressText)
        progressText->SetText(std::to_string(achievements.GetCountNow(id)) + "/" + std::to_string(target));
}

void AchievementBox::GetReward() {
    auto row = AchievementData::GetData(achievementID);
    if (!row) return;  // GetData has logged the missing row
    // The store refuses a claim from any state but reached (with its own warning).
    if (!AchievementModule::Instance().GetReward(achievementID)) return;
    MyTool::AddOneItem(row->RewardID.Value(), row->RewardCount.Value());
    // Sent last, so that listeners read the state after the claim.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEACHIEVEMENTUI);
}

void AchievementBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<AchievementBox>(
        "AchievementBox", {Field<AchievementBox>("states", &AchievementBox::states),
                           Field<AchievementBox>("messageText", &AchievementBox::messageText),
                           Field<AchievementBox>("progressText", &AchievementBox::progressText),
                           Field<AchievementBox>("getButton", &AchievementBox::getButton)});
}
