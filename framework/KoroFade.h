#pragma once
#include "engine/Component.h"

// Fades the pictures and texts of its object and of its active children.
class KoroFade : public engine::Component {
  public:
    // Every image and text starts a cross-fade of its opacity to `to_alpha` over `dur` seconds
    // of real time; 0 sets the opacity at once.
    void Fade(float dur, float to_alpha);
};
