/*
 * Writes a damage number, shifts it slightly at random so that numbers spawned at one point seldom
 * cover each other exactly, and schedules its own removal.
 */
#include "adventure/InjuredLog.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void InjuredLog::Init(int value) {
    engine::Transform& t = transform();
    t.SetPosition(t.Position() + engine::Vec3{engine::Random::Range(-0.1f, 0.1f), 0, 0});
    // Reads the position back after the x shift, so both offsets add up.
    t.SetPosition(t.Position() + engine::Vec3{0, engine::Random::Range(-0.1f, 0.1f), 0});
    if (valueText) valueText->SetText("-" + std::to_string(value));
    Invoke([this] { Remove(); }, kLifeTime);
}

void InjuredLog::Remove() {
    engine::GameObject::Destroy(&gameObject());
}

engine::Routine InjuredLog::MoveText() {
    constexpr double kStep = 0.35;
    engine::Tween::Scale(gameObject(), {0.15f, 0.15f, 0}, kStep);
    co_await engine::WaitSeconds{kStep};
    // Not awaited: the routine ends at 0.35 s while this tween runs on.
    engine::Tween::Scale(gameObject(), {0.1f, 0.1f, 0}, kStep);
}

void InjuredLog::RegisterComponent() {
    using engine::Field;
    using T = InjuredLog;
    engine::ComponentRegistry::Register<T>("InjuredLog", {Field<T>("valueText", &T::valueText)});
}
