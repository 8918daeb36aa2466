/*
 * Shows what is left of the day's play-time countdown. The remaining time is worked out afresh
 * from PlayTimeModule at each RUN notice, so nothing drifts while the button is inactive.
 */
#include "ui/DayGiftButton.h"

#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "tables/FrameData.h"
#include "ui/PanelButtons.h"
#include "world/GameScenesManager.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void DayGiftButton::Start() {
    GameScenesManager* scenes = GameScenesManager::instance.Get();
    const bool onAdventure = scenes && scenes->sceneNow == GameScenesManager::Scene::adventure;
    gameObject().SetActive(!onAdventure);
    PanelButtons::Rebind(button, [] { KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ADGift, 1); });
}

void DayGiftButton::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &DayGiftButton::OnRun));
    // Fills the text at once instead of leaving an old value until the next RUN.
    Tick();
}

void DayGiftButton::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &DayGiftButton::OnRun));
}

void DayGiftButton::Tick() {
    timerTime = time - KoroGame::PlayTimeModule::Instance().todayTimeSecond;
    // After 850 s of play 50 is shown. At exactly 900 s the result is 0 and nothing is sent; from
    // 901 s on it is negative, so the notice goes out and 0 is shown.
    if (timerTime < 0) {
        NoticeTool::Broadcast(NoticeEnum::CHECKDAYREWARD);
        timerTime = 0;
    }
    if (timeText) timeText->SetText(MyTool::TimeFormat(timerTime));
}

void DayGiftButton::OnRun(NoticeEnum, engine::Args&) {
    Tick();
}

void DayGiftButton::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<DayGiftButton>(
        "DayGiftButton", {Field<DayGiftButton>("button", &DayGiftButton::button),
                          Field<DayGiftButton>("timeText", &DayGiftButton::timeText),
                          Field<DayGiftButton>("dot", &DayGiftButton::dot)});
}
