/*
 * Gives the statuary its own steps around the shared OtherBuilding ones: notices sent after
 * unlocking, and a panel that opens only after a check of the game state.
 */
#include "buildings/Statuary.h"

#include "buildings/FactoryParts.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "state/SlotModule.h"

void Statuary::WhetherCanBuild(NoticeEnum, engine::Args&) {
    // Shown while there is no slot; the locked look carries the button, so it is never hidden here.
    if (!KoroGame::SlotModule::Instance().HaveKey(buildingID)) ShowBuildButton(true);
}

void Statuary::BuildButton() {
    Build();
}

void Statuary::Unlock() {
    OtherBuilding::Unlock();
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEUNLOCKPART_HOME);
    Invoke([this] { DelayUpdateBaseButton(); }, kBaseButtonDelay);
}

void Statuary::DelayUpdateBaseButton() {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBASEBUTTON);
}

void Statuary::ShowUI() {
    GameStateManager* state = GameStateManager::Instance();
    // The test needs a state manager to refuse: without one the panel opens, with one only
    // NormalState lets it through.
    if (state && state->gameState != GameState::NormalState) return;
    PlotParts::Sound(kTapSound);
    FactoryParts::OpenPanel(FrameData::FrameEnum::UI_Statuary, buildingID);
}
