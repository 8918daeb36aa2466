/*
 * Fills a detail view of one plot once when it opens, then keeps its progress bar and countdown
 * moving. Init reads the plot's timer, slot and first pig into the id fields and hands each id to
 * Line, which paints a picture and a name. Refresh handles the moving part; Init calls it directly
 * and Run calls it on each RUN notice while the component is enabled. The timer is looked up
 * afresh every time, so nothing here holds a pointer to it between ticks.
 */
#include "lands/ShowLandDetailUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;

namespace {

// An id of 0 or below clears both picture and name, so an empty slot shows nothing left over from
// an earlier plot. An id without a picture gets an empty sprite path but still its name.
void Line(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Text>& text, int id) {
    if (image) {
        auto picture = id > 0 ? MyTool::GetItemPicture(id) : nullptr;
        image->SetSprite(picture ? picture->path : std::string());
    }
    if (text) text->SetText(id > 0 ? MyTool::GetItemName(id) : std::string());
}

}  // namespace

void ShowLandDetailUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Argument 0 is the window's own id, so the plot id is at index 1.
    landID = engine::Arg<int>(args, 1);
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    seed_or_fry_ID = timer ? timer->itemID : 0;
    const SlotSeri* slot = KoroGame::SlotModule::Instance().dic.Find(landID);
    fertilizerID = slot ? slot->otherID : 0;
    roleID = PlotParts::FirstPig(PlotParts::WorkPlaceOf(landID));
    Line(seed_or_fry_Image, seed_or_fry_Text, seed_or_fry_ID);
    Line(fertilizerImage, fertilizerText, fertilizerID);
    Line(roleImage, roleText, roleID);
    Refresh();
}

void ShowLandDetailUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void ShowLandDetailUI::OnEnable() {
    PlotParts::Rebind(closeButton, [this] { Close(); });
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &ShowLandDetailUI::Run));
}

void ShowLandDetailUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &ShowLandDetailUI::Run));
}

void ShowLandDetailUI::Run(NoticeEnum, engine::Args&) {
    Refresh();
}

void ShowLandDetailUI::Refresh() {
    TimerModule& timers = TimerModule::Instance();
    const KoroGame::Timer* timer = timers.GetTimerData(landID);
    // Once the timer is gone, the bar and the text keep their last values.
    if (!timer) return;
    const int left = timers.GetNextTime(landID);
    // The check prevents a division by zero. With timeNeed 120 and 30 seconds left, the bar stands
    // at 1 - 30/120 = 0.75.
    if (slider && timer->timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(left) / static_cast<float>(timer->timeNeed));
    if (harvestTime) harvestTime->SetText(engine::NumberText::Format("{0}", MyTool::TimeFormat(left)));
}

void ShowLandDetailUI::Close() {
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(5)});
    HideFrame(frameEnum);
}

void ShowLandDetailUI::RegisterComponent() {
    using engine::Field;
    using C = ShowLandDetailUI;
    engine::ComponentRegistry::Register<C>(
        "ShowLandDetailUI",
        {Field<C>("seed_or_fry_Image", &C::seed_or_fry_Image),
         Field<C>("seed_or_fry_Text", &C::seed_or_fry_Text), Field<C>("fertilizerImage", &C::fertilizerImage),
         Field<C>("fertilizerText", &C::fertilizerText), Field<C>("roleImage", &C::roleImage),
         Field<C>("roleText", &C::roleText), Field<C>("slider", &C::slider),
         Field<C>("harvestTime", &C::harvestTime), Field<C>("closeButton", &C::closeButton)});
}
