/*
 * Wires a shared SceneDispatch to the harbour and chooses the harbour's look. The constructor
 * supplies the rules and callbacks, OnEnable starts listening for notices, and Start announces the
 * open part. From then on the dispatch asks back through the callbacks whenever it needs pigs or
 * positions.
 */
#include "lands/Trade.h"

#include "engine/ComponentRegistry.h"
#include "lands/MapPigs.h"
#include "lands/PlotParts.h"
#include "state/AdventureModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "state/WalkingRoleModule.h"

// The template fields are still empty here, so the callbacks read home when called, and
// targetParts is passed by address.
Trade::Trade() {
    SceneDispatch::Rules rules;
    rules.plotTasks = false;
    rules.unlockPart = NoticeEnum::UPDATEUNLOCKPART_TRADE;
    rules.addTask = NoticeEnum::ADDTRADETASK;
    rules.reInitGame = false;
    dispatch_ = std::make_unique<SceneDispatch>(rules);
    dispatch_->freeRoles = [this] { return FindAllFreeRoles(); };
    dispatch_->getRole = [](int) { return 0; };
    dispatch_->home = [this] { return MapPigs::PositionOf(home); };
    dispatch_->landTarget = [this](int) { return MapPigs::PositionOf(home); };
    dispatch_->makePig = [](engine::Vec3 at) { return MapPigs::MakePig(at); };
    dispatch_->targetParts = &targetParts;
}

std::vector<int> Trade::FindAllFreeRoles() const {
    std::vector<int> pool;
    const int team = KoroGame::AdventureModule::adventureSlotID;
    // A timer on the team's slot means the team is away, so the pool is empty.
    if (KoroGame::TimerModule::Instance().HaveKey(team)) return pool;
    // Pigs already walking are left out, so none is offered twice.
    for (int pig : KoroGame::RoleModule::Instance().GetWokringRole(team))
        if (!KoroGame::WalkingRoleModule::Instance().IsWalking(pig)) pool.push_back(pig);
    return pool;
}

void Trade::SetStage() {
    for (const auto& stage : stages)
        PlotParts::Show(stage, false);
    const int level = MyTool::GetHomeLevel();
    // Level 3 gives look 0, level 4 look 1, level 7 look 2.
    const int look = level <= 3 ? 0 : level == 4 ? 1 : 2;
    if (look < static_cast<int>(stages.size())) PlotParts::Show(stages[look], true);
}

void Trade::OnEnable() {
    dispatch_->Listen(*this, true);
    SetStage();
}

void Trade::Start() {
    dispatch_->UpdateUnlockPart(0, targetParts);
}

void Trade::RegisterComponent() {
    using engine::Field;
    using C = Trade;
    engine::ComponentRegistry::Register<C>(
        "Trade", {Field<C>("home", &C::home), Field<C>("targetParts", &C::targetParts),
                  Field<C>("stages", &C::stages)});
}
