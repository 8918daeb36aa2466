#pragma once
#include "engine/Component.h"

// A scrolling strip of the user interface: each frame its local x moves left by `mapSpeed` (a
// fixed amount per frame, not per second); once it is at or beyond minus twice its own width it
// jumps to (width, 0, 0) and scrolls in again.
class TradeMap : public engine::Component {
  public:
    float mapSpeed = 1;

    static void RegisterComponent();

  protected:
    void Update() override;
};
