#pragma once
#include "engine/Component.h"

// One drifting cloud of the cloud layer. Its manager moves it towards `targetX`; it destroys
// itself in the first frame in which it is within 0.1 of that x.
class Cloud : public engine::Component {
  public:
    float targetX = 0;
    bool isStart = false;  // one of the clouds present at the start

    static constexpr float kArrived = 0.1f;

    static void RegisterComponent();

  protected:
    void Update() override;
};
