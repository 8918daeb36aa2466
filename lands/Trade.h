#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "lands/SceneDispatch.h"

// The trade harbour's controller: the adventure team's pigs (work place 231)
// stroll on the quay while no exploration runs; nothing sends it plot jobs, and
// a queued plot job never starts. The harbour shows one of three looks by the
// home level (up to 3, 4, 5 and above).
class Trade : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> home;
    std::vector<engine::Ref<engine::GameObject>> targetParts;
    std::vector<engine::Ref<engine::GameObject>> stages;

    Trade();

    SceneDispatch& Dispatch() { return *dispatch_; }
    // The handler of its notice [plot id (0 for a stroll), type]; queues one task.
    void AddTradeTask(int landID, RequestRoleType type) { dispatch_->AddTask(landID, type); }
    std::vector<int> FindAllFreeRoles() const;
    int GetRole(int) const { return 0; }
    // Shows the harbour look of the home level.
    void SetStage();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override { dispatch_->Listen(*this, false); }
    void Start() override;

  private:
    std::unique_ptr<SceneDispatch> dispatch_;
};
