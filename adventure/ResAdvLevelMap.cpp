/*
 * Builds the window of one island: its map picture, its caption and a button for each level. Init
 * takes the island id from the arguments and stores it in resAdvID, which PlaceMap and ShowLevels
 * then read, so it must be set before either runs. Closing goes through notices: OnEnable and
 * OnDisable switch the subscription on and off, and the back button sends the notice that the
 * window itself listens to.
 */
#include "adventure/ResAdvLevelMap.h"

#include <string>

#include "adventure/AdventureWindows.h"
#include "adventure/ResLevel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "framework/NoticeTool.h"
#include "state/PlayerText.h"
#include "state/ResourcesAdventureModule.h"
#include "tables/ResourcesAdventureData.h"

using KoroFramework::NoticeTool;
using KoroGame::ResourcesAdventureModule;

void ResAdvLevelMap::OnEnable() {
    AdventureWindows::CloseOn(this, {NoticeEnum::CLOSERESADVLEVELMAP, NoticeEnum::CLOSEOTHERADVENTUREUI},
                              true);
}

void ResAdvLevelMap::OnDisable() {
    // Must name the same notices as OnEnable, or a subscription would outlast the time the window
    // is active.
    AdventureWindows::CloseOn(this, {NoticeEnum::CLOSERESADVLEVELMAP, NoticeEnum::CLOSEOTHERADVENTUREUI},
                              false);
}

void ResAdvLevelMap::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void ResAdvLevelMap::Init(engine::Args& args) {
    KoroFrame::Init(args);
    resAdvID = engine::Arg<int>(args, 1);
    PlaceMap();
    // The caption is the name on the island's first row. Only the island's pictures stand in
    // with the row of id 0; an island without rows shows no caption.
    const int first = ResourcesAdventureModule::GetAdventureIDByIndex(resAdvID, 0);
    // Id 0 means the island has no first level, so the table isn't asked and the caption is left
    // empty.
    auto row = first != 0 ? ResourcesAdventureData::GetData(first) : nullptr;
    if (first == 0)
        engine::Log::Error("UI_ResourcesLevelMap: island " + std::to_string(resAdvID) + " has no level");
    if (stageText) stageText->SetText(row ? KoroGame::playertext::Tr(row->Name) : std::string());
    MapButtons::Bind(backButton, [this] {
        // The area map is asked for before this window is told to close; the island id goes along
        // with the request.
        AdventureWindows::BackToAreaMap(AdventureType::resources, resAdvID);
        NoticeTool::Broadcast(NoticeEnum::CLOSERESADVLEVELMAP);
    });
    ShowLevels();
}

void ResAdvLevelMap::PlaceMap() {
    if (!mapParent) return;
    // The loop depends on DestroyImmediate lowering the child count at once; a deferred destroy
    // would leave the count unchanged and the loop would not end.
    while (mapParent->ChildCount() > 0)
        engine::GameObject::DestroyImmediate(mapParent->Child(0));
    if (auto map = ResourcesAdventureModule::GetResourcesAdventureMap(resAdvID))
        engine::Templates::Instantiate(map->path, mapParent.Get());
}

void ResAdvLevelMap::ShowLevels() {
    // Hides all buttons first, so those beyond the island's level count don't stay visible from an
    // earlier call.
    for (auto& button : levelButton)
        MapButtons::SetShown(button, false);
    // One button per level; a template with fewer buttons than the island has levels shows the
    // levels it can.
    const int levels = static_cast<int>(ResourcesAdventureModule::GetAllAdventureID(resAdvID).size());
    if (levels > static_cast<int>(levelButton.size()))
        engine::Log::Error("UI_ResourcesLevelMap has " + std::to_string(levelButton.size()) +
                           " level buttons for the " + std::to_string(levels) + " levels of island " +
                           std::to_string(resAdvID));
    for (int i = 0; i < levels && i < static_cast<int>(levelButton.size()); ++i) {
        engine::Ref<engine::GameObject>& button = levelButton[static_cast<std::size_t>(i)];
        // An empty slot is skipped without moving the others: button i still stands for level i.
        if (!button) continue;
        button->SetActive(true);
        if (auto* level = button->GetComponent<ResLevel>()) level->SetLevel(resAdvID, i);
    }
}

void ResAdvLevelMap::RegisterComponent() {
    using engine::Field;
    using T = ResAdvLevelMap;
    engine::ComponentRegistry::Register<T>(
        "ResAdvLevelMap", {Field<T>("levelButton", &T::levelButton), Field<T>("backButton", &T::backButton),
                           Field<T>("mapParent", &T::mapParent), Field<T>("stageText", &T::stageText)});
}
