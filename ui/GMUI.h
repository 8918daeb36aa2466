#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraDrag.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The developer panel, window UI_GM, opened by the developer button of the bottom tab bar. It
// works only with the setting developer_inputs on: without it the panel closes itself at once
// with a warning and its buttons do nothing. No button plays a sound.
//
// - add items: one of every ItemsData item (not item 9, not level 0, not of type "null"), then
//   1000 coins, wood and stone and 50 diamonds, one of every weapon and weapon drawing, one of
//   every dish into the kept stock, every animal, one of every book, one of every fertilizer and
//   fodder of level 2 or more, and every trade route at level 1 (an owned route keeps its level);
// - add pigs: the RoleData ids from the first, one each while a house has room, at most the
//   first 60 ids walked (an owned id adds nothing);
// - clear: CLEARALLDATA [false] (every entry of the store is deleted and the game reloads);
// - quick and normal timers: CHANGETIMERTIME [0.01] / [1.0], for countdowns started later;
// - adventure back: one step of the current main-adventure level taken back;
// - drag sensitivity and dampening (the smoothing of the main camera's drag) +1 / -1, unbounded,
//   shown as "sensitivity:" and "dampening:" followed by the value.
//
// While open it closes on CLOSEROLEUI.
class GMUI : public KoroGame::KoroFrame {
  public:
    static constexpr int kRoleWalk = 60;
    static constexpr float kQuickTimer = 0.01f;
    static constexpr float kNormalTimer = 1.0f;

    // Template fields.
    engine::Ref<engine::Button> addItemButton, addRoleButton, clearButton, closeButton, quickTimerButton,
        normalTimerButton, adventureBackButton;
    engine::Ref<engine::Button> addSenButton, reduceSenButton, addDamButton, reduceDamButton;
    engine::Ref<engine::Text> senText, damText;

    void Init(engine::Args& args) override;

    static void AddItems();
    static void AddRoles();
    // The drag of the main camera; null without one.
    static engine::CameraDrag* CameraDrag();
    // Shows the drag's values.
    void RefreshTexts();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static bool DeveloperInputs();
    void Close() { HideFrame(frameEnum); }
    void CloseRoleUI(NoticeEnum, engine::Args&) { Close(); }
    void ChangeDrag(float sensitivity, float dampening);
};
