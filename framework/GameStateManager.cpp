/*
 * Tracks which building or decoration mode the game is in by listening to notices. While the
 * component is enabled, its OnNotice receives the notices listed in kNotices and stores the
 * matching state in gameState; disabling it ends the registrations.
 */
#include "framework/GameStateManager.h"

#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

// Shared by OnEnable and OnDisable so that both cover the same notices. A notice added here also
// needs a case in OnNotice, or it leaves the state unchanged.
constexpr NoticeEnum kNotices[] = {NoticeEnum::TOBUILDBUILDING,    NoticeEnum::EXITBUILDBUILDING,
                                   NoticeEnum::TODECORATION,       NoticeEnum::EXITDECORATION,
                                   NoticeEnum::TOREMOVEDECORATION, NoticeEnum::EXITREMOVEDECORATION,
                                   NoticeEnum::TOMOVEBUILDING,     NoticeEnum::EXITMOVEBUILDING};

}  // namespace

void GameStateManager::OnEnable() {
    for (NoticeEnum id : kNotices)
        NoticeTool::RegisterNotice(id, NoticeCall(this, &GameStateManager::OnNotice));
}

void GameStateManager::OnDisable() {
    for (NoticeEnum id : kNotices)
        NoticeTool::UnRegisterNotice(id, NoticeCall(this, &GameStateManager::OnNotice));
}

void GameStateManager::Start() {
    gameState = GameState::NormalState;
}

void GameStateManager::OnNotice(NoticeEnum id, engine::Args&) {
    // The current state is not consulted, so the latest notice decides: TODECORATION followed by
    // TOMOVEBUILDING ends in MoveBuildingState.
    switch (id) {
        case NoticeEnum::TOBUILDBUILDING:
            gameState = GameState::BuildBuildingState;
            break;
        case NoticeEnum::EXITBUILDBUILDING:
            gameState = GameState::NormalState;
            // Of the four exits, only this one also hides a window.
            KoroGame::KoroFrame::HideFrame(FrameData::FrameEnum::UI_CancelBuild);
            break;
        case NoticeEnum::TODECORATION:
            gameState = GameState::ToDecorationState;
            break;
        case NoticeEnum::TOREMOVEDECORATION:
            gameState = GameState::ToRemoveDecorationState;
            break;
        case NoticeEnum::TOMOVEBUILDING:
            gameState = GameState::MoveBuildingState;
            break;
        case NoticeEnum::EXITDECORATION:
        case NoticeEnum::EXITREMOVEDECORATION:
        case NoticeEnum::EXITMOVEBUILDING:
            gameState = GameState::NormalState;
            break;
        default:
            break;
    }
}

void GameStateManager::RegisterComponent() {
    engine::ComponentRegistry::Register<GameStateManager>("GameStateManager");
}
