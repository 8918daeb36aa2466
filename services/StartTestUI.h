#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The developer start window UI_FirstStartTest: four buttons choose how the game would start
// (GAMESTART_GM [opening, tutorial]: op [true, false], tu [false, true], optu [true, true], game
// [false, false]) once and close the window; clear asks for a wipe of every saved entry
// (CLEARALLDATA [false]) and the window stays. After a choice every button does nothing. Nothing
// in the game opens it, and nothing listens to GAMESTART_GM; with developer inputs off its
// buttons do nothing at all.
class StartTestUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Button> op, tu, optu, game, clear;

    bool haveChosen = false;

    void Init(engine::Args& args) override;
    void Choose(bool opening, bool tutorial);
    void Clear();

    static void RegisterComponent();
};
