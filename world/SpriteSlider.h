#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

// A progress bar drawn with sprites on a map: the fill sprite `yellow` is drawn `value` of its
// full width and moved so that the bar fills from the left. The full size and the start position
// are taken from the fill when the bar becomes active.
class SpriteSlider : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::SpriteRenderer> yellow;

    float width = 0, height = 0;
    engine::Vec3 posStart{};

    // value from 0 (empty) to 1 (full).
    void SetSlider(float value);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
