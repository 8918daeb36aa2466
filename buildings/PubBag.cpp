/*
 * Shows the pub panel and draws new sets of waiting pigs. Init rebuilds the whole panel from
 * PubModule and SlotModule, while the RUN notice rewrites just the countdown. A new set is drawn
 * by the static Refresh, which then broadcasts UPDATEPUB; an enabled panel hears it and runs Init
 * again. The ticket, ad and diamond answers and a level-up all go through Refresh, so the drawing
 * code needs no open panel.
 */
#include "buildings/PubBag.h"

#include "buildings/MapButtons.h"
#include "buildings/PubBox.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/PayModule.h"
#include "state/PubModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using namespace KoroGame;

void PubBag::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEPUBUI, NoticeCall(this, &BuildingUI::Close));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEPUB, NoticeCall(this, &PubBag::UpdatePub));
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &PubBag::Run));
    MapButtons::Bind(updateButton, [this] { PaidRefresh(); });
    // The button broadcasts and does not call Close itself; the CLOSEPUBUI listener registered
    // above does the closing, the same as for any other sender of that notice.
    MapButtons::Bind(closeButton, [] { NoticeTool::Broadcast(NoticeEnum::CLOSEPUBUI); });
    MapButtons::PlaySound(kPubSound);
}

void PubBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEPUBUI, NoticeCall(this, &BuildingUI::Close));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEPUB, NoticeCall(this, &PubBag::UpdatePub));
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &PubBag::Run));
    NoticeTool::Broadcast(NoticeEnum::STOPAUDIOSOURCE, engine::Args{engine::Box(2)});
}

void PubBag::Init(engine::Args&) {
    buildingID = MyTool::GetbuildingID(BuildingData::BuildingEnum::pub);
    SetBuildingName();
    level = SlotModule::Instance().GetSlotLevel(buildingID);
    auto& pub = PubModule::Instance();
    // An expired countdown draws the new set before the boxes are filled below, otherwise they
    // would show the old pigs. Run is called by hand so that the time text is right without
    // waiting for the next tick.
    if (pub.GetNextTime() <= 0) {
        pub.UpdatePubRole(level);
        engine::Args none;
        Run(NoticeEnum::RUN, none);
    }
    UpdateText();
    ShopHooks::SetText(countText, std::to_string(MyTool::GetItemCount(kRefreshItem)));
    MapButtons::SetShown(updateButton, true);
    // Integer division: levels 2 and 3 share picture 1, and level 4 moves to picture 2. An index
    // past the end hides every picture and leaves pubRoles empty.
    const int scene = level / 2;
    pubRoles.clear();
    for (int i = 0; i < static_cast<int>(pubScenes.size()); ++i) {
        MapButtons::SetShown(pubScenes[i], i == scene);
        if (i != scene || !pubScenes[i]) continue;
        for (int c = 0; c < pubScenes[i]->ChildCount(); ++c) {
            engine::GameObject* child = pubScenes[i]->Child(c);
            // Any child whose name contains "role" counts as a figure. It is hidden here and shown
            // again only if a pig draws it.
            if (child->Name().find("role") == std::string::npos) continue;
            child->SetActive(false);
            pubRoles.emplace_back(child);
        }
    }
    for (const auto& cell : pubBoxs)
        MapButtons::SetShown(cell, false);
    const std::vector<int> waiting = pub.FindAllPubRoles(level);
    // Stops at the shorter of the two lists, so pigs beyond the number of boxes are not shown.
    for (std::size_t k = 0; k < waiting.size() && k < pubBoxs.size(); ++k) {
        if (!pubBoxs[k]) continue;
        pubBoxs[k]->SetActive(true);
        if (auto* box = pubBoxs[k]->GetComponent<PubBox>()) box->Set(waiting[k], buildingID);
        if (pubRoles.empty()) continue;
        // The pick is used as an index, so Range must leave out its upper bound. Erasing the
        // figure afterwards keeps two pigs from sharing one: with three figures and four pigs, the
        // fourth pig gets its box but no figure.
        const int pick = engine::Random::Range(0, static_cast<int>(pubRoles.size()));
        if (pubRoles[pick]) pubRoles[pick]->SetActive(true);
        pubRoles.erase(pubRoles.begin() + pick);
    }
}

// Static, with the level read from the slot, so that an ad or diamond callback can run it without
// holding a panel.
void PubBag::Refresh() {
    MapButtons::PlaySound(kRefreshSound);
    const int pubID = MyTool::GetbuildingID(BuildingData::BuildingEnum::pub);
    PubModule::Instance().UpdatePubRole(SlotModule::Instance().GetSlotLevel(pubID));
    NoticeTool::Broadcast(NoticeEnum::UPDATEPUB);
}

// Unlike the notice overload below, this one draws a new set; the broadcast inside Refresh then
// brings the rebuild.
void PubBag::UpdatePub() {
    Refresh();
}

// Answers UPDATEPUB with a rebuild. It must not call Refresh, which sends the same notice and
// would loop; the draw inside Init is harmless here because it broadcasts nothing.
void PubBag::UpdatePub(NoticeEnum, engine::Args&) {
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void PubBag::Run(NoticeEnum, engine::Args&) {
    ShopHooks::SetText(updateTimeText, MyTool::TimeFormat(PubModule::Instance().GetNextTime()));
}

void PubBag::Upgrade() {
    BuildingUI::Upgrade();
    // `level` is the value Init reads, so a slot now above it means the upgrade went through, for
    // example 4 against 3. An upgrade that did not happen draws nothing.
    if (SlotModule::Instance().GetSlotLevel(buildingID) > level) UpdatePub();
}

void PubBag::AdEvent(AdReason, bool success) {
    if (success) Refresh();
}

void PubBag::DiamondEvent() {
    Refresh();
}

void PubBag::PaidRefresh() {
    // Checked before anything is paid: with no pig left to invite, neither a ticket nor an offer
    // is used up.
    if (RoleModule::Instance().GetFreeRoles(level).empty()) {
        ShopHooks::Message("无可邀请至酒馆的角色");
        return;
    }
    if (MyTool::GetItemCount(kRefreshItem) <= 0) {
        MapButtons::PlaySound(kButtonSound);
        // The callbacks capture nothing and call the static Refresh, so they stay valid if the
        // panel closes while the dialog is open.
        AdCallback onAd = [](AdReason, bool success) {
            if (success) Refresh();
        };
        std::function<void()> onDiamond = [] { Refresh(); };
        ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::PubUpdate, onAd, onDiamond, false, 1);
        return;
    }
    // The new set is drawn only when Pay reports that the ticket was taken.
    if (PayModule::Instance().Pay({ItemSeri(kRefreshItem, 1)})) {
        MapButtons::PlaySound(kPaySound);
        UpdatePub();
    }
}

void PubBag::RegisterComponent() {
    using engine::Field;
    using T = PubBag;
    auto fields = Fields<T>();
    fields.push_back(Field<T>("pubBoxs", &T::pubBoxs));
    fields.push_back(Field<T>("updateButton", &T::updateButton));
    fields.push_back(Field<T>("countText", &T::countText));
    fields.push_back(Field<T>("updateTimeText", &T::updateTimeText));
    fields.push_back(Field<T>("pubScenes", &T::pubScenes));
    engine::ComponentRegistry::Register<T>("PubBag", std::move(fields));
}
