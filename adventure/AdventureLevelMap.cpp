/*
 * Builds the picture of one area, gathers the level buttons from it and switches on as many as the
 * area has levels. Init must create the picture before it searches for buttons, because they come
 * with the picture. The current level is taken from AdventureModule and kept in selectedLevel,
 * which StartLevel later hands to the step map. Both exits close this window, Back directly and
 * StartLevel through the close notice.
 */
#include "adventure/AdventureLevelMap.h"

#include <algorithm>

#include "adventure/Level.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "state/AdventureModule.h"

using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

void AdventureLevelMap::OnEnable() {
    AdventureFrame::OnEnable();
    MapButtons::Bind(backButton, [this] { Back(); });
    MapButtons::Bind(startButton, [this] { StartLevel(); });
    MapButtons::Bind(monsterButton, [] {
        MapButtons::PlaySound(3);
        ShowFrame(FrameEnum::UI_ShowMonsters);
    });
}

void AdventureLevelMap::Init(engine::Args& args) {
    KoroFrame::Init(args);
    area = engine::Arg<int>(args, 1);
    // Areas count from 1 and the list from 0, so area 3 takes adventureMaps[2]; area 0 or one past
    // the list is logged and gets no picture.
    if (area >= 1 && area <= static_cast<int>(adventureMaps.size()))
        KoroFramework::ObjTools::CreatePrefab(adventureMapParent ? adventureMapParent.Get() : &gameObject(),
                                              adventureMaps[area - 1]);
    else
        engine::Log::Error("AdventureLevelMap: no picture for area " + std::to_string(area));

    levelButtonParent =
        engine::Ref<engine::GameObject>(KoroFramework::ObjTools::FindChild(&gameObject(), "Level_All"));
    if (levelButtonParent)
        for (int i = 0; i < levelButtonParent->ChildCount(); ++i) {
            engine::Ref<engine::GameObject> button(levelButtonParent->Child(i));
            // The search keeps a button from being listed twice if Init runs again on the same
            // objects.
            if (std::find(levelButton.begin(), levelButton.end(), button) == levelButton.end())
                levelButton.push_back(button);
        }

    auto& progress = KoroGame::AdventureModule::Instance();
    const int n = static_cast<int>(progress.GetAllAreaLevel(area).size());
    selectedLevel = progress.FindAdventureLevel1();
    // Every button goes dark first, so those beyond the area's levels stay hidden.
    for (auto& button : levelButton)
        if (button) button->SetActive(false);
    if (n > static_cast<int>(levelButton.size()))
        engine::Log::Error("AdventureLevelMap: area " + std::to_string(area) + " has " + std::to_string(n) +
                           " levels and " + std::to_string(levelButton.size()) + " buttons");
    // With 5 levels and 8 buttons, buttons 1 to 5 light up; with 10 levels only 8 do. Level
    // numbers passed on start at 1.
    for (int i = 1; i <= std::min(n, static_cast<int>(levelButton.size())); ++i) {
        if (!levelButton[i - 1]) continue;
        levelButton[i - 1]->SetActive(true);
        if (auto* level = levelButton[i - 1]->GetComponent<Level>()) level->SetLevel(i, area);
    }
}

void AdventureLevelMap::Back() {
    MapButtons::PlaySound(5);
    BackToAreaMap();
    HideFrame(frameEnum);
}

void AdventureLevelMap::StartLevel() {
    MapButtons::PlaySound(3);
    ShowFrame(FrameEnum::UI_AdventureLevelMap2, selectedLevel, area);
    ShowFrame(FrameEnum::UI_AdventureRole);
    // Reaches this window through AdventureFrame::Close, after both following windows have been
    // asked for.
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTURELEVELMAP);
}

void AdventureLevelMap::RegisterComponent() {
    using engine::Field;
    using T = AdventureLevelMap;
    engine::ComponentRegistry::Register<T>(
        "AdventureLevelMap",
        {Field<T>("adventureMaps", &T::adventureMaps), Field<T>("adventureMapParent", &T::adventureMapParent),
         Field<T>("startButton", &T::startButton), Field<T>("backButton", &T::backButton),
         Field<T>("monsterButton", &T::monsterButton)});
}
