#include "ui/UTPRUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/TextManager.h"
#include "tables/FrameData.h"
#include "ui/PanelButtons.h"

void UTPRUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    isUt = engine::Arg<bool>(args, 1);
    TextManager* texts = TextManager::Instance();
    const std::string shown = !texts ? std::string() : isUt ? texts->GetUTText() : texts->GetPRText();
    if (utprText) utprText->SetText(shown);
}

void UTPRUI::OnEnable() {
    PanelButtons::Rebind(closeButton, [this] { Close(); });
}

void UTPRUI::Close() {
    HideFrame(frameEnum);
}

void UTPRUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<UTPRUI>("UTPRUI", {Field<UTPRUI>("closeButton", &UTPRUI::closeButton),
                                                           Field<UTPRUI>("utprText", &UTPRUI::utprText)});
    engine::ComponentRegistry::Register<TestFrame>("TestFrame");
    HomeScene::RegisterComponent();
}

void TestFrame::Init(engine::Args& args) {
    KoroFrame::Init(args);
    engine::Log::Info("初始化");
}

void TestFrame::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
    engine::Log::Info(std::string("完成动作类型") + (kind == KoroGame::FrameAniType::In    ? "In"
                                                     : kind == KoroGame::FrameAniType::Out ? "Out"
                                                                                           : "Custom"));
}

void HomeScene::Awake() {
    PanelButtons::Rebind(startbtn, [] { KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::TestFrame); });
}

void HomeScene::RegisterComponent() {
    engine::ComponentRegistry::Register<HomeScene>(
        "HomeScene", {engine::Field<HomeScene>("startbtn", &HomeScene::startbtn)});
}
