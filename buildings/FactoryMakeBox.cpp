/*
 * Takes a factory box through idle, running and complete, with the timer under slotID deciding
 * which applies. Init adds the slot and picks the state; a choice notice sets productID, StartWork
 * pays and adds the timer, RUN notices drive the countdown, and Harvest removes the timer, grants
 * the units and returns through Init. Both factory kinds share this code, and FactoryTraits
 * supplies what differs.
 */
#include "buildings/FactoryMakeBox.h"

#include <string>

#include "buildings/FactoryParts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/ExpansionParts.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/FertilizerFodderData.h"
#include "tables/ItemsData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using PlotParts::Show;

namespace {

// The making time of a batch of `productID`, 0 without a row.
int BatchSeconds(int productID) {
    // The time covers the whole group: a MakeTime of 60 with a PerGroupCount of 5 gives 300
    // seconds.
    auto row = FertilizerFodderData::GetData(productID);
    return row ? row->MakeTime * row->PerGroupCount : 0;
}

void SetPicture(const engine::Ref<engine::Image>& image, int itemID) {
    if (!image) return;
    auto picture = MyTool::GetItemPicture(itemID);
    image->SetSprite(picture ? picture->path : std::string());
}

}  // namespace

template <FactoryKind K>
void FactoryMakeBox<K>::Start() {
    Bind();
}

template <FactoryKind K>
void FactoryMakeBox<K>::Bind() {
    PlotParts::Rebind(addButton, [this] { AddButton(); });
    PlotParts::Rebind(removeButton, [this] { RemoveButton(); });
    // This sound answers the click even if StartWork then refuses; kStartedSound follows only a
    // paid start.
    PlotParts::Rebind(startButton, [this] {
        PlotParts::Sound(kStartSound);
        StartWork();
    });
    PlotParts::Rebind(harvestButton, [this] { Harvest(); });
    PlotParts::Rebind(adButton, [this] { SpeedUp(); });
}

template <FactoryKind K>
void FactoryMakeBox<K>::OnEnable() {
    NoticeTool::RegisterNotice(Traits::choice, NoticeCall(this, &FactoryMakeBox::SetProduct));
}

template <FactoryKind K>
void FactoryMakeBox<K>::OnDisable() {
    NoticeTool::UnRegisterNotice(Traits::choice, NoticeCall(this, &FactoryMakeBox::SetProduct));
    // OnEnable takes up only the choice notice again, so after a disable the countdown resumes
    // when Init next leads to BoxIsRun.
    ListenRun(false);
}

template <FactoryKind K>
void FactoryMakeBox<K>::ListenRun(bool on) {
    // Unregistering first keeps repeated calls with true from leaving the box registered twice.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &FactoryMakeBox::Run));
    if (on) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &FactoryMakeBox::Run));
}

template <FactoryKind K>
void FactoryMakeBox<K>::Init(int building) {
    buildingID = building;
    auto& slots = KoroGame::SlotModule::Instance();
    if (!slots.HaveKey(slotID)) slots.AddSlot(slotID, SlotSeri(slotID, 1, Traits::slot));
    // A timer that has run out but was not harvested also goes this way; the first Run inside
    // BoxIsRun then switches the box to complete.
    if (TimerModule::Instance().HaveKey(slotID))
        BoxIsRun();
    else
        BoxIsIdle();
    UpdateProduct();
}

template <FactoryKind K>
void FactoryMakeBox<K>::BoxIsIdle() {
    ListenRun(false);
    Show(runObjects, false);
    Show(completeObjects, false);
    Show(idleObjects, true);
}

template <FactoryKind K>
void FactoryMakeBox<K>::BoxIsRun() {
    // The choice lives only in the box, so a freshly shown box recovers its product from the
    // timer.
    if (const auto* timer = TimerModule::Instance().GetTimerData(slotID)) productID = timer->itemID;
    UpdateProduct();
    Show(idleObjects, false);
    Show(completeObjects, false);
    Show(runObjects, true);
    engine::Args none;
    // Called once directly so the countdown is right before the next RUN notice. It must follow
    // the Show calls above, because for a finished batch it hides runObjects again and shows the
    // complete ones.
    Run(NoticeEnum::RUN, none);
    ListenRun(true);
}

template <FactoryKind K>
void FactoryMakeBox<K>::Run(NoticeEnum, engine::Args&) {
    const int left = FactoryParts::Countdown(slotID, timeText, slider);
    // This has to come before the test below, which would otherwise take -1 for a finished batch.
    // The display stays as it is.
    if (left == -1) return;
    if (left <= 0) {
        Show(idleObjects, false);
        Show(runObjects, false);
        Show(completeObjects, true);
    }
}

template <FactoryKind K>
void FactoryMakeBox<K>::UpdateProduct() {
    // No choice and an id without a table row are treated alike: picture, time and start button
    // are hidden.
    auto row = productID != 0 ? FertilizerFodderData::GetData(productID) : nullptr;
    if (!row) {
        Show(predictTimeText, false);
        Show(pic, false);
        Show(startButton, false);
        return;
    }
    // The cost and the start button matter only before a batch begins, so they are left alone
    // while a timer exists.
    if (!TimerModule::Instance().HaveKey(slotID)) {
        Show(predictTimeText, true);
        Show(startButton, true);
        SetPicture(resoucePic, row->ResourceID);
        if (resourceCountText) resourceCountText->SetText(std::to_string(row->ResourceCount.Value()));
    }
    Show(pic, true);
    SetPicture(pic, productID);
    if (perGroupCountText)
        perGroupCountText->SetText(engine::NumberText::Format("X{0}", row->PerGroupCount.Value()));
    if (predictTimeText) predictTimeText->SetText(MyTool::TimeFormat(BatchSeconds(productID)));
}

template <FactoryKind K>
void FactoryMakeBox<K>::AddButton() {
    // AddButton, RemoveButton and SetProduct share this test, so the product cannot change under a
    // batch that has been paid for.
    if (TimerModule::Instance().HaveKey(slotID)) return;
    PlotParts::Sound(kAddSound);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, Traits::bag, slotID);
}

template <FactoryKind K>
void FactoryMakeBox<K>::SetProduct(NoticeEnum, engine::Args& args) {
    // The notice reaches the enabled boxes of this kind, and the slot id picks the one the choice
    // was made for.
    if (engine::Arg<int>(args, 0) != slotID) return;
    // A running batch keeps the product on its timer; a choice for it is ignored.
    if (TimerModule::Instance().HaveKey(slotID)) return;
    productID = engine::Arg<int>(args, 1);
    UpdateProduct();
}

template <FactoryKind K>
void FactoryMakeBox<K>::RemoveButton() {
    if (TimerModule::Instance().HaveKey(slotID)) return;
    PlotParts::Sound(kRemoveSound);
    productID = 0;
    UpdateProduct();
}

template <FactoryKind K>
void FactoryMakeBox<K>::StartWork() {
    if (productID == 0) return;
    auto& timers = TimerModule::Instance();
    // Tested before the payment: a box with a batch already is not charged a second time.
    if (timers.HaveKey(slotID)) {
        engine::Log::Info("make box " + std::to_string(slotID) + " has a batch already; nothing charged");
        return;
    }
    auto row = FertilizerFodderData::GetData(productID);
    if (!row) return;
    // Payment comes after the other refusals, so nothing can stop the batch once it is charged. If
    // Pay fails, no timer is added and the choice remains.
    if (!KoroGame::PayModule::Instance().Pay({ItemSeri(row->ResourceID, row->ResourceCount)})) return;
    PlotParts::Sound(kStartedSound);
    // The timer must exist before BoxIsRun, which reads the product back from it and starts the
    // countdown.
    timers.AddTimer(slotID, productID, engine::Clock::Now(), BatchSeconds(productID), 1, false);
    NoticeTool::Broadcast(Traits::effect);
    NoticeTool::Broadcast(NoticeEnum::UPDATEZOOITEMCOUNT);
    BoxIsRun();
}

template <FactoryKind K>
void FactoryMakeBox<K>::Harvest() {
    auto& timers = TimerModule::Instance();
    // A click before the batch is finished ends here, with the timer kept and nothing granted.
    if (timers.GetTimes(slotID) <= 0) return;
    auto row = FertilizerFodderData::GetData(productID);
    // Without a row the units are 0, and the box is still cleared but grants nothing.
    const int units = row ? row->PerGroupCount.Value() : 0;
    timers.DeleteTimer(slotID);
    if (units > 0) MyTool::AddOneItem(productID, units);
    NoticeTool::Broadcast(Traits::effect);
    // Cleared only after the grant, which needs the id, and before Init, whose UpdateProduct then
    // hides the picture. With the timer gone, Init shows the box idle and ready for a new choice.
    productID = 0;
    Init(buildingID);
}

template <FactoryKind K>
void FactoryMakeBox<K>::SpeedUp() {
    ExpansionParts::SpeedUp(slotID, Traits::speedUp);
}

// The three state queries read the visibility of the first object in each list, so that object
// must stand for its whole group; an empty list answers false.
template <FactoryKind K>
bool FactoryMakeBox<K>::IsIdle() const {
    return !idleObjects.empty() && PlotParts::Shown(idleObjects.front());
}
template <FactoryKind K>
bool FactoryMakeBox<K>::IsRunning() const {
    return !runObjects.empty() && PlotParts::Shown(runObjects.front());
}
template <FactoryKind K>
bool FactoryMakeBox<K>::IsComplete() const {
    return !completeObjects.empty() && PlotParts::Shown(completeObjects.front());
}

// The name is a parameter because the two kinds are separate classes and each needs its own entry
// in the registry.
template <FactoryKind K>
void FactoryMakeBox<K>::RegisterComponent(const char* name) {
    using engine::Field;
    using B = FactoryMakeBox<K>;
    engine::ComponentRegistry::Register<B>(
        name, {Field<B>("slotID", &B::slotID), Field<B>("idleObjects", &B::idleObjects),
               Field<B>("runObjects", &B::runObjects), Field<B>("completeObjects", &B::completeObjects),
               Field<B>("addButton", &B::addButton), Field<B>("removeButton", &B::removeButton),
               Field<B>("startButton", &B::startButton), Field<B>("harvestButton", &B::harvestButton),
               Field<B>("resoucePic", &B::resoucePic), Field<B>("pic", &B::pic),
               Field<B>("resourceCountText", &B::resourceCountText),
               Field<B>("perGroupCountText", &B::perGroupCountText),
               Field<B>("predictTimeText", &B::predictTimeText), Field<B>("timeText", &B::timeText),
               Field<B>("slider", &B::slider), Field<B>("adButton", &B::adButton)});
}

// The method bodies are visible only here and the header declares both kinds extern, so these
// lines generate their code. A further kind needs its own line here as well as a FactoryTraits
// specialisation.
template class FactoryMakeBox<FactoryKind::fertilizer>;
template class FactoryMakeBox<FactoryKind::fodder>;
