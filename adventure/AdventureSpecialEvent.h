#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "state/RewardSeri.h"
#include "tables/LevelEventData.h"

// The special step of a main-adventure level, UI_AdventureSpecialEvent [level]: the event's
// animated object plays, then the collect button shows; collecting clears the step, grants the
// event's fixed rewards and brings the player back to the area map (the ending screen too for
// the last event).
class AdventureSpecialEvent : public KoroGame::KoroFrame {
  public:
    // The event whose collecting also opens the ending screen.
    static constexpr int kEndingEvent = 12012;

    // Template fields.
    engine::Ref<engine::GameObject> spEventPos;
    engine::Ref<engine::Button> Getbutton;

    int adventureID = 0;
    int specialID = 0;
    // The animator of the placed event object.
    engine::Ref<engine::Animator> animator;

    void Init(engine::Args& args) override;
    void Collect();
    // Whether the event's clip has played to its end (true when the event has no animator).
    bool ClipEnded() const;
    // The reward lines of an event: pairs of its two lists, up to the first id 0 (and no further
    // than the counts go).
    static std::vector<RewardSeri> Rewards(const SpecialEventData& event);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // Set by the first collect: a second press before the window has gone grants nothing more.
    bool collected_ = false;
};
