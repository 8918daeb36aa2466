/*
 * Fills the statuary's panel from the slot's stored level and carries out a level-up. Init reads
 * the slot and sets the texts, picture and button; LevelUpButton then shows the price and hands
 * Upgrade to the message as its callback. Both take the cost from GetUpgradeCost with the level
 * kept since Init, so the price shown is the price paid. Upgrade checks, pays, raises the level,
 * sends its notices and closes, in that order.
 */
#include "buildings/StatuaryUI.h"

#include "buildings/MapButtons.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/SlotModule.h"
#include "tables/SlotData.h"

using KoroFramework::NoticeTool;

void StatuaryUI::Init(engine::Args& args) {
    sprites.clear();
    for (int i = 0; i < kTopLevel; ++i)
        sprites.push_back("Textures/scenes/statuary_" + std::to_string(i));
    // Argument 0 is the frame id, so the building id is read at index 1.
    slotID = engine::Arg<int>(args, 1);
    auto& language = KoroGame::LanguageModule::Instance();
    if (buildingNameText) buildingNameText->SetText(MyTool::GetBuildingName(slotID));
    level = KoroGame::SlotModule::Instance().GetSlotLevel(slotID);
    if (lvText) lvText->SetText(engine::NumberText::Format(language.GetLanguage("等级"), level));
    // Levels count from 1 and sprites from 0: level 3 shows statuary_2. A level outside 1 to 5
    // leaves the picture as it is.
    if (pic && level >= 1 && level <= kTopLevel) pic->SetSprite(sprites[level - 1]);
    if (level < kTopLevel) {
        PlotParts::Show(levelUpButton, true);
        if (costText) costText->SetText(std::to_string(GetUpgradeCost(level)));
        // At level 2 the description key is 雕像介绍3, for the level to come, while the cost above is
        // UnlockCost[2].
        if (nextLevelText)
            nextLevelText->SetText(
                language.GetLanguage(engine::NumberText::Format("雕像介绍{0}", level + 1)));
    } else {
        if (nextLevelText) nextLevelText->SetText(language.GetLanguage("已满级"));
        PlotParts::Show(levelUpButton, false);
    }
}

int StatuaryUI::GetUpgradeCost(int fromLevel) const {
    auto row = SlotData::GetData(slotID);
    // No row, a negative level or one past the list gives 0 instead of an out-of-range read.
    if (!row || fromLevel < 0 || fromLevel >= static_cast<int>(row->UnlockCost.size())) return 0;
    return row->UnlockCost[fromLevel];
}

void StatuaryUI::LevelUpButton() {
    auto& language = KoroGame::LanguageModule::Instance();
    const std::string price = std::to_string(GetUpgradeCost(level)) + MyTool::GetItemName(1);
    MyTool::ShowMessage(engine::NumberText::Format(language.GetLanguage("升级建筑"), price),
                        [this] { Upgrade(); });
}

void StatuaryUI::Upgrade() {
    auto& slots = KoroGame::SlotModule::Instance();
    // The level read when the panel opened must still hold: a second confirmation pays nothing.
    if (slots.GetSlotLevel(slotID) != level || level >= kTopLevel) return;
    // Paying comes before the stone and the level, so a refused payment returns with both
    // unchanged.
    if (!KoroGame::PayModule::Instance().PayCoin(GetUpgradeCost(level))) return;
    auto& items = KoroGame::ItemsModule::Instance();
    if (MyTool::GetItemCount(kLevelUpStoneID) > 0) items.ReduceItems(kLevelUpStoneID, 1);
    slots.UpgradeSlotLevel(slotID);
    // Read back before the notices go out, so HOMELEVELUP carries the stored level.
    level = slots.GetSlotLevel(slotID);
    NoticeTool::Broadcast(NoticeEnum::UPDATEBASEBUTTON);
    NoticeTool::Broadcast(NoticeEnum::HOMELEVELUP, engine::Args{engine::Box(level)});
    HideFrame(frameEnum);
}

void StatuaryUI::OnEnable() {
    MapButtons::Bind(levelUpButton, [this] { LevelUpButton(); });
    MapButtons::Bind(closeButton, [this] {
        PlotParts::Sound(kCloseSound);
        HideFrame(frameEnum);
    });
    MapButtons::Bind(handBookButton, [] { KoroFramework::OpenWindow(FrameData::FrameEnum::UI_HandBook); });
    MapButtons::Bind(achievementButton,
                     [] { KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Achievement); });
}

void StatuaryUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<StatuaryUI>(
        "StatuaryUI",
        {Field<StatuaryUI>("buildingNameText", &StatuaryUI::buildingNameText),
         Field<StatuaryUI>("lvText", &StatuaryUI::lvText),
         Field<StatuaryUI>("nextLevelText", &StatuaryUI::nextLevelText),
         Field<StatuaryUI>("costText", &StatuaryUI::costText), Field<StatuaryUI>("pic", &StatuaryUI::pic),
         Field<StatuaryUI>("levelUpButton", &StatuaryUI::levelUpButton),
         Field<StatuaryUI>("closeButton", &StatuaryUI::closeButton),
         Field<StatuaryUI>("achievementButton", &StatuaryUI::achievementButton),
         Field<StatuaryUI>("handBookButton", &StatuaryUI::handBookButton)});
}
