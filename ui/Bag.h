#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "state/BagType.h"

// The item bag UI_Bag, opened with [UI_Bag, BagType, optional target id]. This form shows the
// owned plain items and currencies as icons with their counts (a tap opens the item's detail)
// and closes with its close button (sound 5); the pages of the other bag types, choosing, and
// selling are not built yet: those types open the same list.
class Bag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> cellParent;  // children with a GeneralIcon each
    engine::Ref<engine::Button> closeButton;

    BagType bagType = BagType::all;
    int targetID = 0;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
