/*
 * Gathers visitor targets that arrive by notice and keeps a crowd of visitors moving between them.
 * Activate registers the two target handlers and then asks for targets; SetIdleEvent books offline
 * income, starts listening for visitor and RUN notices and schedules InsVisitor. The batch and
 * every later request go through Send, which turns a combined index into a point and a visitor
 * type. The two target lists are the shared state: normal targets come first in the combined
 * numbering, special ones after them.
 */
#include "buildings/VisitorCenter.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/RandomTools.h"
#include "state/KingModule.h"
#include "state/VisitorCenterModule.h"
#include "world/GameScenesManager.h"
#include "world/Visitor.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroFramework::RandomTools;
using Targets = std::vector<engine::Vec3>;

namespace {
// Keeps the order of arrival and skips points already held, compared with ==, so a repeated answer
// adds nothing: A, B receiving B, C becomes A, B, C. A duplicate inside the received list is
// dropped too.
void Append(const Targets& received, Targets& into) {
    for (const engine::Vec3& target : received)
        if (std::find(into.begin(), into.end(), target) == into.end()) into.push_back(target);
}
}  // namespace

// Each handler is unregistered before it is registered, so activating twice does not leave it
// registered twice.
void VisitorCenter::Activate() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEVISITORNORMALTARGETS,
                                 NoticeCall(this, &VisitorCenter::UpdateNormalTargets));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEVISITORSPECIALTARGETS,
                                 NoticeCall(this, &VisitorCenter::UpdateSpecialTargets));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEVISITORNORMALTARGETS,
                               NoticeCall(this, &VisitorCenter::UpdateNormalTargets));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEVISITORSPECIALTARGETS,
                               NoticeCall(this, &VisitorCenter::UpdateSpecialTargets));
    // Goes out only after both target handlers are registered; an answer sent during this
    // broadcast would otherwise find no listener here.
    NoticeTool::Broadcast(NoticeEnum::ASKFORVISITORTARGET);
    Building::Activate();
}

// Undoes the registrations of both Activate and SetIdleEvent, so all four notices have to stay
// listed here.
void VisitorCenter::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEVISITORNORMALTARGETS,
                                 NoticeCall(this, &VisitorCenter::UpdateNormalTargets));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEVISITORSPECIALTARGETS,
                                 NoticeCall(this, &VisitorCenter::UpdateSpecialTargets));
    NoticeTool::UnRegisterNotice(NoticeEnum::VISITORASKFORNEWTARGET,
                                 NoticeCall(this, &VisitorCenter::VisitorAskForNewTarget));
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &VisitorCenter::Run2));
    Building::OnDisable();
}

void VisitorCenter::UpdateNormalTargets(NoticeEnum, engine::Args& args) {
    Append(engine::Arg<Targets>(args, 0), visitorScrollNormalTargets);
}

void VisitorCenter::UpdateSpecialTargets(NoticeEnum, engine::Args& args) {
    Append(engine::Arg<Targets>(args, 0), visitorScrollSpecialTargets);
}

int VisitorCenter::TargetCount() const {
    return static_cast<int>(visitorScrollNormalTargets.size() + visitorScrollSpecialTargets.size());
}

// With 4 normal and 3 special targets, k = 5 is past the normal ones and gives special target 5 -
// 4 = 1.
engine::Vec3 VisitorCenter::TargetAt(int k) const {
    const int normal = static_cast<int>(visitorScrollNormalTargets.size());
    if (k >= 0 && k < normal) return visitorScrollNormalTargets[k];
    if (k >= normal && k < TargetCount()) return visitorScrollSpecialTargets[k - normal];
    return {};
}

void VisitorCenter::SetIdleEvent() {
    Building::SetIdleEvent();
    NoticeTool::UnRegisterNotice(NoticeEnum::VISITORASKFORNEWTARGET,
                                 NoticeCall(this, &VisitorCenter::VisitorAskForNewTarget));
    NoticeTool::RegisterNotice(NoticeEnum::VISITORASKFORNEWTARGET,
                               NoticeCall(this, &VisitorCenter::VisitorAskForNewTarget));
    KoroGame::VisitorCenterModule::Instance().AddMoney_OffLine();
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &VisitorCenter::Run2));
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &VisitorCenter::Run2));
    // Drops a creation still pending from an earlier call, so two calls within the delay lead to
    // one batch.
    CancelInvoke("InsVisitor");
    // The target lists are read when the delay ends, so targets that arrive in the meantime are
    // used too.
    Invoke(
        "InsVisitor", [this] { InsVisitor(); }, kVisitorDelay);
}

void VisitorCenter::ShowUI() {
    Building::ShowUI();
    // The building id travels as the window's extra argument; VisitorCenterUI::Init reads it back
    // as argument 1.
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_VisitorCenter, buildingID);
}

// The type follows from the index alone: at or above the normal count it is special. The index
// goes along with the point because VisitorAskForNewTarget picks the next target around it.
void VisitorCenter::Send(Visitor& visitor, int visitorID, int index) {
    const bool special = index >= static_cast<int>(visitorScrollNormalTargets.size());
    visitor.SetTarget(visitorID, TargetAt(index), special ? VisitorType::special : VisitorType::normal,
                      index);
}

void VisitorCenter::InsVisitor() {
    for (auto& old : visitors)
        if (old) engine::GameObject::Destroy(&old->gameObject());
    // The old batch is gone before the targets are counted, so an empty target list leaves the
    // centre without visitors.
    visitors.clear();
    const int count = TargetCount();
    if (count == 0) {
        engine::Log::Error("VisitorCenter: no visitor targets gathered; no visitors are placed");
        return;
    }
    const int n = KoroGame::VisitorCenterModule::Instance().GetVisitorCount();
    const int kinds = KoroGame::KingModule::Instance().GetMaxGoodWillKingCount() + 1;
    GameScenesManager* scenes = GameScenesManager::instance.Get();
    for (int i = 0; i < n; ++i) {
        // The upper bound is treated as excluded: a good-will king count of 3 gives kinds = 4 and
        // ids 1 to 4.
        const int visitorID = RandomTools::GetRandomInt(1, kinds + 1);
        const int t = RandomTools::GetRandomInt(0, count);
        // Start and destination are drawn independently, so a visitor can be sent to the point
        // where it appears.
        const int s = RandomTools::GetRandomInt(0, count);
        engine::Ref<Visitor> made =
            Visitor::Instantiate(TargetAt(s), scenes ? scenes->pigParent.Get() : nullptr);
        // A failed creation ends the loop; the visitors made before it stay in the list and keep
        // their targets.
        if (!made) return;
        visitors.push_back(made);
        Send(*made, visitorID, t);
    }
}

void VisitorCenter::VisitorAskForNewTarget(NoticeEnum, engine::Args& args) {
    const engine::Ref<Visitor>& visitor = engine::Arg<engine::Ref<Visitor>>(args, 0);
    const int count = TargetCount();
    if (!visitor || count == 0) return;
    const int i = visitor->targetIndexNow;
    // Clamping keeps the window inside the list and at least one wide. With 20 targets, i = 12
    // gives the bounds 7 and 17; with 10 targets, an outdated i = 30 gives 9 and 10, which leaves
    // the last target.
    const int from = std::clamp(i - kDrift, 0, count - 1);
    const int to = std::max(from + 1, std::min(count, i + kDrift));
    Send(*visitor, visitor->visitorID, RandomTools::GetRandomInt(from, to));
}

void VisitorCenter::Run2(NoticeEnum, engine::Args&) {
    // The window is told only when AddMoney_Hourly reports a booking, not on every RUN.
    if (KoroGame::VisitorCenterModule::Instance().AddMoney_Hourly())
        NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORCENTERUI);
}

void VisitorCenter::RegisterComponent() {
    engine::ComponentRegistry::Register<VisitorCenter>("VisitorCenter", BuildingFields<VisitorCenter>());
}
