/*
 * Fills the statistics window from the game's modules and keeps its play time moving while the
 * window is enabled. Init writes the plain counts through SetText, which takes an int, while
 * ShowPlayTime writes the formatted time by itself, so that RUN can repeat that one step without
 * reading the other modules again.
 */
#include "ui/PlayerDataUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/AnimalModule.h"
#include "state/DataModule.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "state/RoleModule.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void PlayerDataUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    const KoroGame::DataModule& data = KoroGame::DataModule::Instance();
    SetText(0, KoroGame::PlayTimeModule::Instance().GetDayHavePlayed());
    ShowPlayTime();
    SetText(2, KoroGame::RoleModule::Instance().GetRoleCount());
    const DataType counted[] = {DataType::plantCount,  DataType::fishFarmingCount, DataType::lumberingCount,
                                DataType::miningCount, DataType::tradeCount,       DataType::fightCount};
    // The place in the array decides the text: plantCount at k = 0 goes to text 3 and fightCount
    // at k = 5 to text 8. Reordering the array would put counts under the wrong labels.
    for (int k = 0; k < static_cast<int>(std::size(counted)); ++k)
        SetText(3 + k, data.GetDataCount(counted[k]));
    SetText(9, KoroGame::AnimalModule::Instance().GetAnimalCount());
}

void PlayerDataUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &PlayerDataUI::Run));
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
}

void PlayerDataUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &PlayerDataUI::Run));
}

void PlayerDataUI::SetText(int index, int value) {
    // A template with fewer texts, or with one left unset, simply goes without that number. Only
    // the upper bound is checked, so callers must pass an index of 0 or more.
    if (index < static_cast<int>(dataTexts.size()) && dataTexts[static_cast<std::size_t>(index)])
        dataTexts[static_cast<std::size_t>(index)]->SetText(std::to_string(value));
}

void PlayerDataUI::ShowPlayTime() {
    if (kPlayTimeIndex < static_cast<int>(dataTexts.size()) && dataTexts[kPlayTimeIndex])
        dataTexts[kPlayTimeIndex]->SetText(
            MyTool::TimeFormat(KoroGame::PlayTimeModule::Instance().timeSecond));
}

void PlayerDataUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<PlayerDataUI>(
        "PlayerDataUI", {Field<PlayerDataUI>("dataTexts", &PlayerDataUI::dataTexts),
                         Field<PlayerDataUI>("closeButton", &PlayerDataUI::closeButton)});
}
