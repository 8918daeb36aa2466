/*
 * Shows the steps of the level given in the arguments over a background that belongs to the
 * player's current area. Init clears the old background, creates the new one, then hides all step
 * buttons and lights one per step. The buttons come from the template rather than from the
 * picture, so they outlast a change of background.
 */
#include "adventure/AdventureLevelMap2.h"

#include <string>

#include "adventure/Level2.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "state/AdventureModule.h"
#include "state/PlayerText.h"

using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

void AdventureLevelMap2::OnEnable() {
    AdventureFrame::OnEnable();
    MapButtons::Bind(backButton, [this] { Back(); });
}

void AdventureLevelMap2::Init(engine::Args& args) {
    KoroFrame::Init(args);
    level = engine::Arg<int>(args, 1);
    // Removes backgrounds left by an earlier Init. Counting down, 2, 1, 0 for three children,
    // keeps the remaining indices valid even if Destroy shortens the list at once.
    if (mapParent)
        for (int i = mapParent->ChildCount() - 1; i >= 0; --i)
            engine::GameObject::Destroy(mapParent->Child(i));
    auto& progress = KoroGame::AdventureModule::Instance();
    // The caption and the background follow the current level, whatever level is shown.
    if (stageText)
        stageText->SetText(KoroGame::playertext::Format(
            "AdventureLevelMap2", KoroGame::playertext::Tr("章节"), progress.FindAdventureLevel1()));
    // The area number is appended as it is, so area 3 loads the path ending in BG03.
    KoroFramework::ObjTools::CreatePrefab(mapParent ? mapParent.Get() : &gameObject(),
                                          kBackground + std::to_string(progress.GetAreaNow()));
    for (auto& button : levelButton)
        if (button) button->SetActive(false);
    const int steps = progress.GetAdventureCount(level);
    if (steps > static_cast<int>(levelButton.size()))
        engine::Log::Error("AdventureLevelMap2: level " + std::to_string(level) + " has " +
                           std::to_string(steps) + " steps and " + std::to_string(levelButton.size()) +
                           " buttons");
    // Steps count from 0 here, unlike the level numbers of AdventureLevelMap. An empty entry is
    // skipped but keeps its index, so later steps stay on their own buttons.
    for (int s = 0; s < steps && s < static_cast<int>(levelButton.size()); ++s) {
        if (!levelButton[s]) continue;
        levelButton[s]->SetActive(true);
        if (auto* step = levelButton[s]->GetComponent<Level2>()) step->SetLevel(level, s);
    }
}

void AdventureLevelMap2::Back() {
    MapButtons::PlaySound(5);
    BackToAreaMap();
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
    // This window listens to this notice itself, so the broadcast ends in its own Close.
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTURELEVELMAP2);
}

void AdventureLevelMap2::RegisterComponent() {
    using engine::Field;
    using T = AdventureLevelMap2;
    engine::ComponentRegistry::Register<T>(
        "AdventureLevelMap2",
        {Field<T>("levelButton", &T::levelButton), Field<T>("backButton", &T::backButton),
         Field<T>("mapParent", &T::mapParent), Field<T>("stageText", &T::stageText)});
}
