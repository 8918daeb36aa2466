#pragma once
#include "engine/Component.h"

// A bird flying across a map. It receives its spawner's area, shrunk by 0.05 on every side, and
// 2 s later starts checking: from then on it destroys itself in the first frame in which it is
// on or beyond a bound. The delay lets a bird that starts on the boundary fly in.
class Bird : public engine::Component {
  public:
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool startCheck = false;

    static constexpr float kInset = 0.05f;
    static constexpr double kCheckDelay = 2;

    // The spawner's area (world units).
    void SetArea(float areaXMin, float areaXMax, float areaYMin, float areaYMax);

    static void RegisterComponent();

  protected:
    void Update() override;
};
