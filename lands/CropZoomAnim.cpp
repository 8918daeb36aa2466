/*
 * Swings the scale of an object back and forth by starting a new tween whenever the last one has
 * arrived; the current scale alone tells the direction.
 */
#include "lands/CropZoomAnim.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace {

bool Near(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    // Compares squared lengths: 1e-10 stands for a distance of 0.00001.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

void CropZoomAnim::OnEnable() {
    engine::Tween::Scale(gameObject(), kWide, kSeconds);
}

void CropZoomAnim::Update() {
    const engine::Vec3 scale = transform().LocalScale();
    // Between the two ends neither branch applies and the running tween goes on.
    if (Near(scale, kNarrow))
        engine::Tween::Scale(gameObject(), kWide, kSeconds);
    else if (Near(scale, kWide))
        engine::Tween::Scale(gameObject(), kNarrow, kSeconds);
}

void CropZoomAnim::RegisterComponent() {
    engine::ComponentRegistry::Register<CropZoomAnim>("CropZoomAnim");
}
