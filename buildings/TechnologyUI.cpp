/*
 * Drives the panel of either technology building. Opening, the refresh notice, a tab press and a
 * level-up lead to Rebuild, which redraws the whole panel for one tab from the current state
 * instead of patching single parts. The building id ties the parts together: the pig card, the
 * boxes and the running timer are looked up by it. OnEnable registers the notices and OnDisable
 * takes the same ones back.
 */
#include "buildings/TechnologyUI.h"

#include "buildings/MapButtons.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "lands/RolePanel.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using PlotParts::Show;

// Argument 0 is the window, so the level is read from index 1, and a shorter list opens tab 1.
template <TechnologyKind K>
void TechnologyUIOf<K>::Init(engine::Args& args) {
    Rebuild(args.size() >= 2 ? engine::Arg<int>(args, 1) : 1);
}

// The building id has to be fetched first, since the pig card, the boxes and the timer lookup
// below use it.
template <TechnologyKind K>
void TechnologyUIOf<K>::Rebuild(int tabLevel) {
    buildingID = MyTool::GetbuildingID(Traits::building);
    SetBuildingName();
    technologyLevel = tabLevel;
    UpdateText();
    engine::Args none;
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, none);
    for (auto& tab : levelButton)
        Show(tab, false);
    // Shows one tab per building level, bounded by the tabs the template has: level 3 with five
    // tabs shows indexes 0 to 2.
    for (int i = 0; i < level && i < static_cast<int>(levelButton.size()); ++i)
        Show(levelButton[i], true);
    // Tab levels count from 1 and the list from 0, so level 2 lights index 1.
    for (int i = 0; i < static_cast<int>(seletedLvButton.size()); ++i)
        Show(seletedLvButton[i], technologyLevel == i + 1);
    Traits::Seed();
    for (auto& box : technologyBoxs)
        Show(box, false);
    // Boxes are reused by position. The loop stops at the shorter of the two lists, and boxes
    // beyond the ids stay hidden from the step above.
    const auto ids = Traits::List(technologyLevel);
    for (std::size_t k = 0; k < ids.size() && k < technologyBoxs.size(); ++k) {
        if (!technologyBoxs[k]) continue;
        technologyBoxs[k]->SetActive(true);
        if (auto* box = technologyBoxs[k]->GetComponent<TechnologyBoxOf<K>>()) box->Set(buildingID, ids[k]);
    }
    auto& timers = TimerModule::Instance();
    const auto* timer = timers.GetTimerData(buildingID);
    if (rolePanel)
        if (auto* card = rolePanel->GetComponent<RolePanel>()) Show(card->removeButton, timer == nullptr);
    for (auto& dot : redDots)
        Show(dot, false);
    // The timer's item is the technology under research, and its level picks the dot, whichever
    // tab is open. A technology of level 2 lights index 1; an id without a row has level 0, and
    // the resulting -1 is skipped.
    if (timer && timers.GetNextTime(buildingID) <= 0) {
        const int tab = Traits::Get(timer->itemID).level - 1;
        if (tab >= 0 && tab < static_cast<int>(redDots.size())) Show(redDots[tab], true);
    }
}

// Serves both as a notice handler and as a step of Rebuild, which passes an empty argument list;
// neither argument is read. The card is set up for the building and job first, and then given the
// first working pig if there is one.
template <TechnologyKind K>
void TechnologyUIOf<K>::ResortWorkingRole(NoticeEnum, engine::Args&) {
    if (!rolePanel) return;
    auto* card = rolePanel->GetComponent<RolePanel>();
    if (!card) return;
    card->Init(buildingID, Traits::job);
    const auto pigs = KoroGame::RoleModule::Instance().GetWokringRole(buildingID);
    if (!pigs.empty()) {
        workingRoleID = pigs.front();
        card->Set(workingRoleID);
    }
}

template <TechnologyKind K>
void TechnologyUIOf<K>::UpdateTechnology(NoticeEnum, engine::Args& args) {
    Rebuild(engine::Arg<int>(args, 0));
}

// The base does the level-up first; the rebuild then redraws the tabs and boxes on the tab that
// was open.
template <TechnologyKind K>
void TechnologyUIOf<K>::Upgrade() {
    BuildingUI::Upgrade();
    Rebuild(technologyLevel);
}

template <TechnologyKind K>
void TechnologyUIOf<K>::Tab(int index) {
    PlotParts::Sound(kTabSound);
    Rebuild(index + 1);
}

template <TechnologyKind K>
void TechnologyUIOf<K>::OnEnable() {
    NoticeTool::RegisterNotice(Traits::close, NoticeCall(this, &TechnologyUIOf::CloseNotice));
    NoticeTool::RegisterNotice(Traits::refresh, NoticeCall(this, &TechnologyUIOf::UpdateTechnology));
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &TechnologyUIOf::ResortWorkingRole));
    // The index is captured by value, because the loop variable is gone when the button is
    // pressed.
    for (int i = 0; i < static_cast<int>(levelButton.size()); ++i)
        MapButtons::Bind(levelButton[i], [this, i] { Tab(i); });
    // The button sends the close notice instead of closing directly, so it takes the same path as
    // other senders of that notice.
    MapButtons::Bind(closeButton, [] { NoticeTool::Broadcast(Traits::close); });
}

template <TechnologyKind K>
void TechnologyUIOf<K>::OnDisable() {
    NoticeTool::UnRegisterNotice(Traits::close, NoticeCall(this, &TechnologyUIOf::CloseNotice));
    NoticeTool::UnRegisterNotice(Traits::refresh, NoticeCall(this, &TechnologyUIOf::UpdateTechnology));
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &TechnologyUIOf::ResortWorkingRole));
}

template <TechnologyKind K>
void TechnologyUIOf<K>::RegisterComponent(const char* name) {
    using engine::Field;
    using P = TechnologyUIOf<K>;
    auto fields = Fields<P>();
    fields.push_back(Field<P>("technologyBoxs", &P::technologyBoxs));
    fields.push_back(Field<P>("levelButton", &P::levelButton));
    fields.push_back(Field<P>("seletedLvButton", &P::seletedLvButton));
    fields.push_back(Field<P>("redDots", &P::redDots));
    fields.push_back(Field<P>("rolePanel", &P::rolePanel));
    engine::ComponentRegistry::Register<P>(name, std::move(fields));
}

// The member bodies live in this source file, so both kinds must be instantiated here; the extern
// template lines in the header rely on it.
template class TechnologyUIOf<TechnologyKind::life>;
template class TechnologyUIOf<TechnologyKind::war>;
