/*
 * Forwards a component's routine and timed-call requests to the current engine, mostly passing the
 * component along so the engine can tell whose they are. The engine is looked up at each call, so
 * one must be current by then. The enabled flag is the one piece of state changed here, and the
 * engine is told of a change only when the object is active.
 */
#include "engine/Component.h"

#include "engine/Box.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

std::string Component::ClassName() const {
    // typeid of the dereferenced pointer gives the derived class at run time, because Component is
    // polymorphic.
    if (const std::string* name = ComponentRegistry::NameOf(typeid(*this))) return *name;
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before delivery, so a callback that asks Enabled() already sees the new value.
    enabled_ = enabled;
    // Without an active owner, or during destruction, only the flag changes and no callback is
    // delivered from here.
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) return;
    Engine& engine = Engine::Current();
    if (enabled)
        engine.DeliverAwakeEnable(*this);
    else
        engine.DeliverDisable(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Current().StopRoutine(id.value);
}

void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(*this);
}

InvokeId Component::Invoke(std::function<void()> fn, double delay) {
    // A one-time call passes a period of 0 and false; InvokeRepeating passes its period and true.
    return Engine::Current().AddTimedCall(*this, std::move(fn), delay, 0, false);
}

InvokeId Component::InvokeRepeating(std::function<void()> fn, double delay, double period) {
    return Engine::Current().AddTimedCall(*this, std::move(fn), delay, period, true);
}

InvokeId Component::Invoke(std::string name, std::function<void()> fn, double delay) {
    return Engine::Current().AddTimedCall(*this, std::move(fn), delay, 0, false, std::move(name));
}

InvokeId Component::InvokeRepeating(std::string name, std::function<void()> fn, double delay, double period) {
    return Engine::Current().AddTimedCall(*this, std::move(fn), delay, period, true, std::move(name));
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Current().CancelTimedCallsNamed(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current().HasTimedCallsNamed(*this, name);
}

void Component::CancelInvoke(InvokeId id) {
    Engine::Current().CancelTimedCall(id.value);
}

void Component::CancelInvoke() {
    Engine::Current().CancelTimedCallsOf(*this);
}

bool Component::IsInvoking() const {
    return Engine::Current().HasTimedCalls(*this);
}

}  // namespace engine
