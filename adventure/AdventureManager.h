#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "framework/NoticeEnum.h"

// The adventure map's scene object. Whenever the player arrives on the map or comes back from a
// level, an exploration, a special event or a fight (INITADVENTURESCENE [kind, optional id]), it
// opens the area map UI_AdventureAreaMap [kind, false, id] (id 1 when none is given) and puts
// the top bar back above it.
class AdventureManager : public engine::Component {
  public:
    void InitAdventureScene(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
