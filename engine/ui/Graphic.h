#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The base of every drawn UI element (image, text): a tint colour and an opacity that can be
// cross-faded over time. The opacity multiplies the colour's alpha when drawn.
class Graphic : public Component {
  public:
    Color color;
    bool raycast_target = true;

    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity);
    // Fades the opacity to `target` over `duration` seconds (of real time when
    // ignore_time_scale); a duration of 0 sets it at once.
    void CrossFadeAlpha(float target, double duration, bool ignore_time_scale);
    bool IsFading() const { return fading_; }

  protected:
    void Update() override;

  private:
    float opacity_ = 1;
    bool fading_ = false;
    bool fade_real_time_ = true;
    float fade_from_ = 1, fade_to_ = 1;
    double fade_duration_ = 0, fade_elapsed_ = 0;
};

}  // namespace engine
