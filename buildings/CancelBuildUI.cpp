/*
 * Binds the cancel button when the window is enabled and, on a click, announces the end of build
 * mode before hiding the window.
 */
#include "buildings/CancelBuildUI.h"

#include "buildings/DecoratePatternUI.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeTool.h"

void CancelBuildUI::OnEnable() {
    MapButtons::Bind(cancelButton, [this] { Cancel(); });
}

void CancelBuildUI::Cancel() {
    MapButtons::PlaySound(DecoratePatternUI::kConfirmSound);
    // The manager is tested before its gameState is read; without one, or in another state, the
    // window just closes.
    if (GameStateManager::Instance() &&
        GameStateManager::Instance()->gameState == GameState::BuildBuildingState) {
        MapButtons::PlaySound(DecoratePatternUI::kExitSound);
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::EXITBUILDBUILDING);
    }
    HideFrame(frameEnum);
}

void CancelBuildUI::RegisterComponent() {
    engine::ComponentRegistry::Register<CancelBuildUI>(
        "CancelBuildUI", {engine::Field<CancelBuildUI>("cancelButton", &CancelBuildUI::cancelButton)});
}
