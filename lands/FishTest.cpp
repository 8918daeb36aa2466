/*
 * Moves decorative fish with two small components that share one pattern: count frames, take a
 * step, and turn when a bound is reached or passed.
 */
#include "lands/FishTest.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "lands/FishTest2.h"

// With maxTime 10, nine calls only count and the tenth moves. The bound is tested after the step,
// so a fish can overshoot it by less than one step.
void FishTest::Update() {
    if (++frames < maxTime) return;
    frames = 0;
    engine::Vec3 p = transform().LocalPosition();
    p.y += up ? kStep : -kStep;
    transform().SetLocalPosition(p);
    if (p.y >= maxy)
        up = false;
    else if (p.y <= miny)
        up = true;
}

void FishTest::RegisterComponent() {
    using engine::Field;
    using C = FishTest;
    engine::ComponentRegistry::Register<C>(
        "FishTest",
        {Field<C>("maxTime", &C::maxTime), Field<C>("maxy", &C::maxy), Field<C>("miny", &C::miny)});
}

// Both bounds are needed before the first Update; afterwards only the one ahead is redrawn.
void FishTest2::Start() {
    leftBound = engine::Random::Range(minX, 0.0f);
    rightBound = engine::Random::Range(0.0f, maxX);
}

// Works from the absolute scale, so the size is kept and repeated calls with the same value change
// nothing.
void FishTest2::Face(bool mirrored) {
    engine::Vec3 s = transform().LocalScale();
    s.x = mirrored ? -std::fabs(s.x) : std::fabs(s.x);
    transform().SetLocalScale(s);
}

void FishTest2::Update() {
    if (++frames < maxTime) return;
    frames = 0;
    engine::Vec3 p = transform().LocalPosition();
    p.x += right ? kStep : -kStep;
    transform().SetLocalPosition(p);
    if (right && p.x >= rightBound) {
        right = false;
        leftBound = engine::Random::Range(minX, 0.0f);
        Face(false);
    } else if (!right && p.x <= leftBound) {
        right = true;
        rightBound = engine::Random::Range(0.0f, maxX);
        Face(true);
    }
}

void FishTest2::RegisterComponent() {
    using engine::Field;
    using C = FishTest2;
    engine::ComponentRegistry::Register<C>(
        "FishTest2",
        {Field<C>("maxTime", &C::maxTime), Field<C>("minX", &C::minX), Field<C>("maxX", &C::maxX)});
}
