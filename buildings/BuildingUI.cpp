/*
 * Fills an upgradable building's window and carries its upgrade from the click to the level-up
 * page. UpdateText reads the slot level and the player's resources and hands them to the level-up
 * box, whose callback leads to Upgrade_Message; confirming there runs Upgrade. Names, texts and
 * costs all come from buildingID, so it must be set before the other methods are called.
 */
#include "buildings/BuildingUI.h"

#include "buildings/BaseBox_Building.h"
#include "buildings/LevelUpPanel.h"
#include "buildings/MapButtons.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/SlotModule.h"
#include "tables/BuildingData.h"

using KoroFramework::NoticeTool;

void BuildingUI::SetBuildingName() {
    if (buildingNameText) buildingNameText->SetText(MyTool::GetBuildingName(buildingID));
    // The click handler keeps its own copy of the id, so a later change of buildingID reaches the
    // button only when this method runs again.
    const int id = buildingID;
    MapButtons::Bind(detailButton, [id] { MyTool::ShowMessage(MyTool::GetBuildingInstructions(id)); });
}

std::string BuildingUI::LevelMessage(int levelShown) const {
    auto row = BuildingData::GetData(buildingID);
    if (!row) return {};
    return engine::NumberText::Format(
        KoroGame::LanguageModule::Instance().GetLanguage(row->LevelText + std::to_string(levelShown)));
}

void BuildingUI::UpdateText() {
    level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    const bool enough = MyTool::IsEnoughResources(BaseBox_Building::Cost(buildingID));
    auto row = BuildingData::GetData(buildingID);
    LevelUpPanel* panel = levelUpPanel ? levelUpPanel->GetComponent<LevelUpPanel>() : nullptr;
    if (!row || !panel) return;
    const std::string thisLevel = LevelMessage(level);
    // With MaxLevel 5, level 3 passes the texts of levels 3 and 4; level 5 passes its own text
    // alone and no upgrade callback.
    if (level < row->MaxLevel)
        panel->Init(
            buildingID, thisLevel, LevelMessage(level + 1), [this] { Upgrade_Message(); }, enough);
    else
        panel->Init_LevelMax(buildingID, thisLevel);
}

void BuildingUI::Upgrade_Message() {
    const std::string text =
        engine::NumberText::Format(KoroGame::LanguageModule::Instance().GetLanguage("升级建筑"),
                                   MyTool::GetResourcesMessage(buildingID));
    MyTool::ShowMessage(text, [this] { Upgrade(); });
}

void BuildingUI::Upgrade() {
    const auto cost = BaseBox_Building::Cost(buildingID);
    auto& slots = KoroGame::SlotModule::Instance();
    // Tested before Pay, so a building at the top level is refused without being charged.
    if (slots.GetSlotLevel(buildingID) >= kTopLevel) {
        engine::Log::Error("建筑满级时依然触发更新，检查建筑升级模块");
        return;
    }
    if (!KoroGame::PayModule::Instance().Pay(cost)) return;
    MapButtons::PlaySound(kUpgradeSound);
    slots.UpgradeSlotLevel(buildingID);
    NoticeTool::Broadcast(NoticeEnum::UPGRADEBUILDING, engine::Args{engine::Box(buildingID)});
    MyTool::BuildingLevelUp_ShowMessage(buildingID);
}

void BuildingUI::Close(NoticeEnum, engine::Args&) {
    Close();
}

void BuildingUI::Close() {
    MapButtons::PlaySound(kCloseSound);
    HideFrame(frameEnum);
}
