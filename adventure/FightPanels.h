#pragma once
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "framework/KoroFrame.h"

// The boss banner UI_BossRound, opened by the preview's confirm for a fight with a boss: once the
// current state of its animator has played to its end it starts the fight (FIGHTBEGIN2, once)
// and closes.
class BossRoundUI : public KoroGame::KoroFrame {
  public:
    // Template field.
    engine::Ref<engine::Animator> animator;

    bool stopCheck = false;

    static void RegisterComponent();

  protected:
    void Update() override;
};

// The result panels UI_FightWin (sound 21) and UI_FightFail (sound 37), opened by the fight
// manager 3 s after the result: confirm sends FIGHTCLEAR and closes. The rewards of a won island
// or branch fight show in the reward window that opens over the win panel.
class FightResultUI : public KoroGame::KoroFrame {
  public:
    // Template field.
    engine::Ref<engine::GameObject> comfirmButton;

    void Init(engine::Args& args) override;
    void Confirm();

  protected:
    // The sound the panel plays when it opens.
    virtual int OpenSound() const = 0;
};

class FightWinUI : public FightResultUI {
  public:
    static void RegisterComponent();

  protected:
    int OpenSound() const override { return 21; }
};

class FightFailUI : public FightResultUI {
  public:
    static void RegisterComponent();

  protected:
    int OpenSound() const override { return 37; }
};
