/*
 * Scrolls a ground tile by a fixed step per frame and wraps it round.
 */
#include "adventure/ExploreMap.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

void ExploreMap::Update() {
    if (stop) return;
    engine::Transform& t = gameObject().transform();
    engine::Vec3 at = t.LocalPosition();
    at.x -= mapSpeed;
    t.SetLocalPosition(at);
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const float step = (rect ? rect->Size().x : 0) - kOverlap;
    // Integer division cuts toward zero: 2 gives -1 and 3 also gives -1. With a width of 100.8 and
    // a count of 2, a tile at x -100 jumps to 200.
    const int q = -testMapCount / 2;
    if (at.x <= step * static_cast<float>(q))
        t.SetLocalPosition({step * static_cast<float>(testMapCount), at.y, 0});
}

void ExploreMap::RegisterComponent() {
    using engine::Field;
    using T = ExploreMap;
    engine::ComponentRegistry::Register<T>("ExploreMap", {Field<T>("testMapCount", &T::testMapCount)});
}
