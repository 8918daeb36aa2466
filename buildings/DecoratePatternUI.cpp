/*
 * Ends whichever of three map modes is on when the confirm button is clicked, by looking up the
 * current game state in a table of modes and exit notices, and then hides the window.
 */
#include "buildings/DecoratePatternUI.h"

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeTool;

namespace {
// A missing manager counts as NormalState, which matches no entry of the table in Confirm.
GameState State() {
    GameStateManager* state = GameStateManager::Instance();
    return state ? state->gameState : GameState::NormalState;
}
}  // namespace

void DecoratePatternUI::OnEnable() {
    MapButtons::Bind(confirmButton, [this] { Confirm(); });
}

void DecoratePatternUI::Confirm() {
    MapButtons::PlaySound(kConfirmSound);
    const std::pair<GameState, NoticeEnum> modes[] = {
        {GameState::ToDecorationState, NoticeEnum::EXITDECORATION},
        {GameState::ToRemoveDecorationState, NoticeEnum::EXITREMOVEDECORATION},
        {GameState::MoveBuildingState, NoticeEnum::EXITMOVEBUILDING}};
    // The state is read afresh for each entry, so a change made by a listener of one exit notice
    // is seen by the entries after it.
    for (auto [mode, exit] : modes)
        if (State() == mode) {
            MapButtons::PlaySound(kExitSound);
            NoticeTool::Broadcast(exit);
        }
    HideFrame(frameEnum);
}

void DecoratePatternUI::RegisterComponent() {
    engine::ComponentRegistry::Register<DecoratePatternUI>(
        "DecoratePatternUI",
        {engine::Field<DecoratePatternUI>("confirmButton", &DecoratePatternUI::confirmButton)});
}
