/*
 * Drives a walking figure through a repeating cycle of target, walk, pause and request. SetTarget
 * hands the destination to arrival_ and clears reached; Update then turns the mover's direction
 * into walk animations and polls for arrival. Arrival sets reached and starts the Arrive
 * coroutine, which plays the closing animation, waits and broadcasts for the next target. dir
 * links these steps: it suppresses repeated walk starts and selects the closing animation.
 */
#include "world/Visitor.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavComponents.h"
#include "framework/NoticeTool.h"
#include "tables/PigVisitorData.h"
#include "world/GameScenesManager.h"
#include "world/WalkerObject.h"

using KoroFramework::NoticeTool;

engine::Ref<Visitor> Visitor::Instantiate(engine::Vec3 at, engine::GameObject* parent) {
    return WalkerObject::Instantiate<Visitor>(kTemplate, at, parent);
}

engine::NavMover* Visitor::Mover() {
    if (!mover_) mover_ = engine::Ref<engine::NavMover>(gameObject().GetComponent<engine::NavMover>());
    return mover_.Get();
}

void Visitor::Start() {
    // hasTarget_ is left alone here, so a target given before Start runs is still pursued.
    dir = Dire::Null;
    reached = false;
    WalkerObject::NudgeBody(body.Get(), kBodyOffset);
    speedStart = engine::Random::Range(0.18f, 0.3f);
    if (auto* mover = Mover()) mover->SetSpeed(speedStart);
}

void Visitor::SetTarget(int newVisitorID, engine::Vec3 t, VisitorType newType, int indexNow) {
    visitorID = newVisitorID;
    targetIndexNow = indexNow;
    target = t;
    type = newType;
    hasTarget_ = true;
    if (auto* mover = Mover())
        arrival_.SetDestination(*mover, t.XY());
    else
        engine::Log::Error("Visitor " + gameObject().Path() + " has no NavMover; it cannot walk");
    reached = false;
    PlayState("idle_down");
}

std::string Visitor::StateName(const std::string& suffix) const {
    // A visitorID without a row yields an empty name, which PlayState skips, so the current
    // animation keeps running.
    auto row = PigVisitorData::GetData(visitorID);
    return row ? row->AnimationName + suffix : std::string();
}

void Visitor::PlayState(const std::string& suffix) {
    const std::string state = StateName(suffix);
    if (!state.empty() && anim) anim->Play(state);
}

void Visitor::Walk(Dire d) {
    // Update calls this on each frame that has a direction, so only a change of direction may
    // reach PlayState.
    if (d == dir) return;
    // Indexed by the numeric value of Dire, so the order here must match that enum.
    static const char* const kWalks[] = {"", "walk_up", "walk_down", "walk_l", "walk_r"};
    PlayState(kWalks[static_cast<int>(d)]);
    dir = d;
}

void Visitor::Up() {
    Walk(Dire::Up);
}
void Visitor::Down() {
    Walk(Dire::Down);
}
void Visitor::Left() {
    Walk(Dire::Left);
}
void Visitor::Right() {
    Walk(Dire::Right);
}

void Visitor::Update() {
    auto* mover = Mover();
    if (!mover) return;
    const Dire d = Pig::DirectionOf(mover->Direction());
    // A null direction keeps the last dir, which Arrive needs to choose its animation once the
    // mover has stopped.
    if (d != Dire::Null) Walk(d);
    if (!hasTarget_ || reached) return;
    arrival_.Tick();
    const bool arrived = arrival_.Arrived(*mover, transform().Position().XY(), minDistance);
    if (!arrived && !arrival_.NoPath(*mover)) return;
    if (!arrived)
        engine::Log::Error("Visitor " + std::to_string(visitorID) + " has no path to (" +
                           std::to_string(target.x) + ", " + std::to_string(target.y) +
                           "); it asks for another target");
    // Set before the routine starts, so later frames return early and one arrival starts one
    // routine.
    reached = true;
    StartRoutine(Arrive());
}

engine::Routine Visitor::Arrive() {
    if (type == VisitorType::special) {
        switch (dir) {
            case Dire::Up:
                PlayState("cheer_up");
                break;
            case Dire::Down:
                PlayState("cheer_down");
                break;
            case Dire::Left:
                PlayState(engine::Random::Value01() > 0.5f ? "cheer_up" : "cheer_down");
                break;
            case Dire::Right:
                PlayState(engine::Random::Value01() > 0.5f ? "cheer_down" : "cheer_up");
                break;
            default:
                break;
        }
    } else {
        static const char* const kIdles[] = {"", "idle_up", "idle_down", "idle_l", "idle_r"};
        if (dir != Dire::Null) PlayState(kIdles[static_cast<int>(dir)]);
    }
    co_await engine::WaitSeconds{kWaitSeconds};
    // Without this reset, a next target in the same direction would make Walk return early and
    // leave the idle_down from SetTarget playing.
    dir = Dire::Null;
    NoticeTool::Broadcast(NoticeEnum::VISITORASKFORNEWTARGET, engine::Args{engine::Ref<Visitor>(this)});
}

void Visitor::RegisterComponent() {
    using C = Visitor;
    engine::ComponentRegistry::Register<C>(
        "Visitor", {engine::Field<C>("anim", &C::anim), engine::Field<C>("body", &C::body)});
}
