#pragma once
#include "engine/Component.h"

// One tile of a scrolling ground: every frame it moves mapSpeed units to the left (per frame,
// not per second); once its local x has passed (W - 0.8) x (-testMapCount / 2, cut toward zero),
// W being its own width, it jumps to (W - 0.8) x testMapCount at the right end of the row. Tiles
// placed W - 0.8 apart so overlap by 0.8 and march on without a seam; a row of 3 tiles takes a
// testMapCount of 2. Stop halts it where it is, Play lets it go on.
class ExploreMap : public engine::Component {
  public:
    static constexpr float kOverlap = 0.8f;

    float mapSpeed = 1;
    bool stop = false;
    // Template field.
    int testMapCount = 0;

    void Play() { stop = false; }
    void Stop() { stop = true; }

    static void RegisterComponent();

  protected:
    void Update() override;
};
