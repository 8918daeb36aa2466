/*
 * Drives the panel of a factory whose kind is fixed at compile time. Init takes the building id
 * from the window arguments, fills texts and boxes, then broadcasts UPDATEZOOITEMCOUNT; the
 * panel's own listener from OnEnable writes the count, so first display and later changes share
 * one path. Upgrade goes through Init again.
 */
#include "buildings/FactoryUI.h"

#include <string>

#include "buildings/FactoryParts.h"
#include "buildings/MapButtons.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

template <FactoryKind K>
void FactoryUI<K>::Init(engine::Args& args) {
    // Argument 0 is the window enum and argument 1 the building id; Upgrade rebuilds its arguments
    // in the same layout.
    buildingID = engine::Arg<int>(args, 1);
    SetBuildingName();
    UpdateText();
    UpdateSeed();
    NoticeTool::Broadcast(NoticeEnum::UPDATEZOOITEMCOUNT);
}

template <FactoryKind K>
void FactoryUI<K>::UpdateSeed() {
    level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    FactoryParts::ShowBoxes<FactoryMakeBox<K>>(makeBoxes, level, [this](auto& box) { box.Init(buildingID); });
}

template <FactoryKind K>
void FactoryUI<K>::Upgrade() {
    // The base runs first, so that Init reads the slot level as the base has left it.
    BuildingUI::Upgrade();
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

template <FactoryKind K>
void FactoryUI<K>::UpdateZooItemCount(NoticeEnum, engine::Args&) {
    if (zooItemCountText) zooItemCountText->SetText(std::to_string(MyTool::GetItemCount(kZooItemID)));
}

template <FactoryKind K>
void FactoryUI<K>::AdGift() {
    PlotParts::Sound(kButtonSound);
    AdCallback ad = [this](AdReason reason, bool success) { AdEvent(reason, success); };
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ADCommon, Traits::gift, ad, std::function<void()>{},
                              false, 0);
}

template <FactoryKind K>
void FactoryUI<K>::AdEvent(AdReason, bool success) {
    // A gift for watching is granted only for an ad that was watched to its end.
    if (!success) return;
    MyTool::AddOneItem(Traits::giftItem, kGiftCount);
}

template <FactoryKind K>
void FactoryUI<K>::CloseButton() {
    if constexpr (Traits::closeSound)
        Close();
    else
        HideFrame(frameEnum);
}

template <FactoryKind K>
void FactoryUI<K>::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEZOOITEMCOUNT,
                               NoticeCall(this, &FactoryUI::UpdateZooItemCount));
    MapButtons::Bind(closeButton, [this] { CloseButton(); });
    MapButtons::Bind(adButton, [this] { AdGift(); });
}

template <FactoryKind K>
void FactoryUI<K>::OnDisable() {
    // The NoticeCall is built afresh from the same object and method as in OnEnable, so the two
    // must be changed together.
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEZOOITEMCOUNT,
                                 NoticeCall(this, &FactoryUI::UpdateZooItemCount));
}

template <FactoryKind K>
void FactoryUI<K>::RegisterComponent(const char* name) {
    using engine::Field;
    using P = FactoryUI<K>;
    // Starts from the shared fields; the name of the box list differs per kind and comes from
    // Traits.
    auto fields = Fields<P>();
    fields.push_back(Field<P>("zooItemCountText", &P::zooItemCountText));
    fields.push_back(Field<P>(Traits::boxesField, &P::makeBoxes));
    fields.push_back(Field<P>("adButton", &P::adButton));
    engine::ComponentRegistry::Register<P>(name, std::move(fields));
}

// The member bodies live in this source file, so each kind needs its instantiation here to match
// the extern declaration in the header.
template class FactoryUI<FactoryKind::fertilizer>;
template class FactoryUI<FactoryKind::fodder>;
