/*
 * Scrolls an interface strip leftwards in an endless loop, one step per Update.
 */
#include "world/TradeMap.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

void TradeMap::Update() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.LocalPosition();
    p.x -= mapSpeed;
    const engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
    const float width = rect ? rect->Size().x : 0;
    // At width 100, reaching -200 jumps to 100; without a RectTransform width is 0.
    if (p.x <= -2 * width) p = {width, 0, 0};
    t.SetLocalPosition(p);
}

void TradeMap::RegisterComponent() {
    engine::ComponentRegistry::Register<TradeMap>("TradeMap");
}
