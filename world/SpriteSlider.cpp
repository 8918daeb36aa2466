/*
 * Scales and shifts one sprite to show progress, using the size OnEnable captured.
 */
#include "world/SpriteSlider.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void SpriteSlider::OnEnable() {
    if (!yellow) return;
    const engine::Vec2 size = yellow->DrawSize();
    width = size.x;
    height = size.y;
    posStart = yellow->transform().LocalPosition();
}

void SpriteSlider::SetSlider(float value) {
    if (!yellow) return;
    yellow->size = {width * value, height};
    // With width 4 and value 0.25 the fill is 1 wide, centred at -1.5, keeping its left edge at
    // -2.
    yellow->transform().SetLocalPosition({(width - width * value) * -0.5f, 0, 0});
}

void SpriteSlider::RegisterComponent() {
    engine::ComponentRegistry::Register<SpriteSlider>(
        "SpriteSlider", {engine::Field<SpriteSlider>("yellow", &SpriteSlider::yellow)});
}
