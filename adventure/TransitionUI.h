#pragma once
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "framework/KoroFrame.h"

// The full-screen transition UI_Transition, used at the end of an exploration and of a fight: the
// closing half (inObj) plays; when its clip has run, the opening half (outObj) takes its place and
// FIGHTCLEAR2 and then FINSHEXPLORE go out (both on every use: whoever waits for the middle acts,
// the others have no listener); when the second clip has run the panel closes.
class TransitionUI : public KoroGame::KoroFrame {
  public:
    // Template fields: the two halves, each with an Animator.
    engine::Ref<engine::GameObject> inObj, outObj;
    // The animator being watched.
    engine::Ref<engine::Animator> animator;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void Update() override;

  private:
    static engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& half);
    bool pastMiddle = false;
    bool closing = false;
};
