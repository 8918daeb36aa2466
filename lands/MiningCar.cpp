/*
 * Drives the cart as a two-leg trip that Update steps along. SetWareHouseTarget starts the outward
 * leg, and on arrival Update calls SetMineTarget with the end points swapped for the way back. The
 * flags driving, reached and haveMine tell the legs apart, and dir remembers the picture last
 * asked for.
 */
#include "lands/MiningCar.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavComponents.h"
#include "lands/PlotParts.h"
#include "world/GameScenesManager.h"

engine::NavMover* MiningCar::Mover() {
    return gameObject().GetComponent<engine::NavMover>();
}

void MiningCar::Awake() {
    if (anim) anim->speed = 0;
}

void MiningCar::Fire(const char* trigger) {
    if (anim) anim->SetTrigger(trigger);
}

void MiningCar::SetWareHouseTarget(engine::Vec3 s, engine::Vec3 t) {
    haveMine = true;
    pigCount += 1;
    Fire("FullLeftRight");
    // The first delivery leaves the count at 1 and stops here. The second makes it 2, starts the
    // trip and resets it to 0.
    if (pigCount <= 1) return;
    dir = Dire::Null;
    if (engine::NavMover* mover = Mover()) {
        mover->SetSpeed(0);
        mover->SetDestination({t.x, t.y});
    }
    start = s;
    target = t;
    reached = false;
    driving = true;
    pigCount = 0;
    if (anim) anim->speed = 1;
    CancelInvoke("Sound_MiningCar");
    InvokeRepeating(
        "Sound_MiningCar", [this] { Sound_MiningCar(); }, 1, 1);
    Invoke(
        "DelayStart", [this] { DelayStart(); }, kDelayStart);
}

void MiningCar::SetMineTarget(engine::Vec3 s, engine::Vec3 t) {
    haveMine = false;
    // Full and empty pictures share one Dire value, so without this reset a return along the same
    // axis would keep the full picture.
    dir = Dire::Null;
    if (engine::NavMover* mover = Mover()) mover->SetDestination({t.x, t.y});
    start = s;
    target = t;
    reached = false;
    if (anim) anim->speed = 1;
}

void MiningCar::DelayStart() {
    if (engine::NavMover* mover = Mover()) mover->SetSpeed(kSpeed);
}

void MiningCar::Sound_MiningCar() {
    if (GameScenesManager::instance &&
        GameScenesManager::instance->sceneNow == GameScenesManager::Scene::mining)
        PlotParts::Sound(27);
}

void MiningCar::Update() {
    engine::NavMover* mover = Mover();
    const engine::Vec2 d = mover ? mover->Direction() : engine::Vec2{};
    Dire choice = dir;
    const char* trigger = nullptr;
    // Vertical movement wins on a diagonal: (0.7, 0.7) gives UpDown. Below 0.05 on both axes the
    // last picture stays.
    if (std::abs(d.y) >= 0.05f) {
        choice = Dire::UpDown;
        trigger = haveMine ? "FullUpDown" : "EmptyUpDown";
    } else if (std::abs(d.x) >= 0.05f) {
        choice = Dire::LeftRight;
        trigger = haveMine ? "FullLeftRight" : "EmptyLeftRight";
    }
    if (trigger && choice != dir) {
        Fire(trigger);
        dir = choice;
    }
    if (!driving || reached) return;
    const engine::Vec3 p = transform().Position();
    // Measured without z. The mover's own Arrived counts only above zero speed, so it is ignored
    // during the start delay.
    const float distance = std::hypot(p.x - target.x, p.y - target.y);
    // A goal off the track ends at its nearest point, which the small radius may never reach.
    const bool arrived = distance <= minDistance || (mover && mover->Speed() > 0 && mover->Arrived());
    if (!arrived) return;
    reached = true;
    if (haveMine) {
        SetMineTarget(target, start);
    } else {
        if (anim) anim->speed = 0;
        driving = false;
        CancelInvoke("Sound_MiningCar");
    }
}

void MiningCar::RegisterComponent() {
    using engine::Field;
    using C = MiningCar;
    engine::ComponentRegistry::Register<C>("MiningCar",
                                           {Field<C>("landID", &C::landID), Field<C>("anim", &C::anim)});
}
