#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// A pulsing icon: its width breathes between 0.9 and 1.1 of its size, 2 s each way (the height
// stays 1, the depth 0), starting towards 1.1 each time it becomes active.
class CropZoomAnim : public engine::Component {
  public:
    static constexpr engine::Vec3 kNarrow{0.9f, 1, 0};
    static constexpr engine::Vec3 kWide{1.1f, 1, 0};
    static constexpr double kSeconds = 2;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void Update() override;
};
