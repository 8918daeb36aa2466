#pragma once
#include "engine/Component.h"

// Depth by height: each frame the object's z becomes (y + 10) x 3, so that objects lower on the
// map are drawn in front of those above them.
class PositionZ : public engine::Component {
  public:
    static void RegisterComponent();

  protected:
    void Update() override;
};
