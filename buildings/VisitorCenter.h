#pragma once
#include <vector>

#include "buildings/Building.h"
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

class Visitor;

// The visitor centre on the home map: a Building that gathers the visitor targets of every map
// (UPDATEVISITORNORMALTARGETS / UPDATEVISITORSPECIALTARGETS, each [std::vector<engine::Vec3>] of
// the points, asked for with ASKFORVISITORTARGET when it
// becomes active), appending only targets it does not know yet, so an index once given stays
// valid. Normal and special targets form one list: index i below the normal count is normal
// target i, a larger one special target i - that count.
//
// Set (through SetIdleEvent) books the income of the time the game was closed, listens to the
// visitors' VISITORASKFORNEWTARGET [engine::Ref<Visitor>] and to RUN, and 2 s later creates
// VisitorCenterModule::GetVisitorCount visitors at random targets, each sent to another random
// target. A second Set replaces the visitors of the first. A visitor that asks is sent to a
// target at most 5 places from its current one. Each new wall-clock hour of play is booked once
// (VisitorCenterModule::AddMoney_Hourly) and announced with UPDATEVISITORCENTERUI.
class VisitorCenter : public Building {
  public:
    std::vector<engine::Vec3> visitorScrollNormalTargets;
    std::vector<engine::Vec3> visitorScrollSpecialTargets;
    std::vector<engine::Ref<Visitor>> visitors;  // the batch of the last Set

    static constexpr double kVisitorDelay = 2;
    static constexpr int kDrift = 5;

    void SetIdleEvent() override;
    void ShowUI() override;
    // Creates the batch of visitors (replacing an earlier one).
    void InsVisitor();
    // The point of combined index k (index 0's point past the lists).
    engine::Vec3 TargetAt(int k) const;
    int TargetCount() const;

    static void RegisterComponent();

  protected:
    void Activate() override;
    void OnDisable() override;

  private:
    void UpdateNormalTargets(NoticeEnum, engine::Args& args);
    void UpdateSpecialTargets(NoticeEnum, engine::Args& args);
    void VisitorAskForNewTarget(NoticeEnum, engine::Args& args);
    void Run2(NoticeEnum, engine::Args&);
    void Send(Visitor& visitor, int visitorID, int index);
};
