/*
 * Turns one building row into a cell of the build list and starts build mode when its button is
 * pressed. BuildingListUI creates the cell and calls Set, which stores the id that Build later
 * uses for the cost check and the notice.
 */
#include "buildings/BuildingBox.h"

#include <string>

#include "buildings/BaseBox_Building.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "tables/BuildingData.h"

using FrameEnum = FrameData::FrameEnum;

void BuildingBox::OnEnable() {
    // The click reads buildingID when it happens, so binding before Set has run is fine.
    MapButtons::Bind(buildButton, [this] { Build(); });
}

void BuildingBox::Set(int id) {
    buildingID = id;
    auto row = BuildingData::GetData(id);
    // Without a row the texts, icon and sign keep what the template had.
    if (!row) return;
    auto& language = KoroGame::LanguageModule::Instance();
    if (nameText) nameText->SetText(MyTool::GetItemName(id));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(id));
    if (buildingIcon) buildingIcon->SetSprite(row->Picture);
    // The order must match ResourceCount: coins, wood, stone. A shorter list is filled up with
    // zeros, so {200, 50} shows 200, 50 and 0.
    engine::Text* costs[] = {coinText.Get(), woodText.Get(), stoneText.Get()};
    for (std::size_t i = 0; i < 3; ++i)
        if (costs[i])
            costs[i]->SetText(i < row->ResourceCount.size() ? std::to_string(row->ResourceCount[i]) : "0");
    if (timeText)
        timeText->SetText(engine::NumberText::Format(language.GetLanguage("分钟格式"),
                                                     static_cast<float>(row->BuildTimeNeed) / 60.0f));
    MapButtons::SetShown(newSign, row->BuildingLevel == MyTool::GetHomeLevel());
}

void BuildingBox::Build() {
    MapButtons::PlaySound(kBuildSound);
    // Only checks that the cost is covered; this method deducts nothing. On a shortage it returns
    // before the notice, so the list stays open and no build mode starts.
    if (!MyTool::IsEnoughResources(BaseBox_Building::Cost(buildingID))) {
        MyTool::ShowMessage(KoroGame::LanguageModule::Instance().GetLanguage("资源不足"));
        return;
    }
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::TOBUILDBUILDING, engine::Args{engine::Box(buildingID)});
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_CancelBuild);
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_BuildingList);
}

void BuildingBox::RegisterComponent() {
    using engine::Field;
    using T = BuildingBox;
    engine::ComponentRegistry::Register<T>(
        "BuildingBox", {Field<T>("buildingIcon", &T::buildingIcon), Field<T>("nameText", &T::nameText),
                        Field<T>("messageText", &T::messageText), Field<T>("coinText", &T::coinText),
                        Field<T>("woodText", &T::woodText), Field<T>("stoneText", &T::stoneText),
                        Field<T>("timeText", &T::timeText), Field<T>("newSign", &T::newSign),
                        Field<T>("buildButton", &T::buildButton)});
}
