/*
 * Wires its button as the component wakes; the handler captures nothing, so it does not depend on
 * this object when it runs.
 */
#include "ui/HomeScene.h"

#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "tables/FrameData.h"
#include "ui/PanelButtons.h"

void HomeScene::Awake() {
    PanelButtons::Rebind(startbtn, [] { KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::TestFrame); });
}

void HomeScene::RegisterComponent() {
    engine::ComponentRegistry::Register<HomeScene>(
        "HomeScene", {engine::Field<HomeScene>("startbtn", &HomeScene::startbtn)});
}
