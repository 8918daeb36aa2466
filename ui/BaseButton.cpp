#include "ui/BaseButton.h"

#include "engine/ComponentRegistry.h"

void BaseButton::SetState(bool active) {
    if (mask) mask->SetActive(!active);
}

bool BaseButton::IsExpanded() const {
    if (!anim) return false;
    return anim->IsName(kExpandedRight) || anim->IsName(kExpandedLeft);
}

void BaseButton::SetRedDot() {
    if (redDot && !IsExpanded()) redDot->SetActive(true);
}

void BaseButton::HideRedDot() {
    if (redDot) redDot->SetActive(false);
}

void BaseButton::Trigger(const std::string& name) {
    if (!anim) return;
    if (!enabled_) {
        pending_ = name;
        return;
    }
    // The last call wins: a trigger left from an earlier call in the same frame (the start-up
    // raise and a switch away at once) would otherwise be taken first and leave the button in
    // the wrong look.
    for (const char* other : kTriggers)
        if (name != other) anim->ResetTrigger(other);
    anim->SetTrigger(name);
}

void BaseButton::OnEnable() {
    enabled_ = true;
    if (pending_.empty() || !anim) return;
    anim->SetTrigger(pending_);
    pending_.clear();
}

void BaseButton::OnDisable() {
    enabled_ = false;
}

void BaseButton::ToRight() {
    Trigger("ReturnLeft");
}
void BaseButton::ToLeft() {
    Trigger("ToLeft");
}
void BaseButton::ReturnLeft() {
    Trigger("ToRight");
}
void BaseButton::ReturnRight() {
    Trigger("ReturnRight");
}

void BaseButton::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<BaseButton>(
        "BaseButton",
        {Field<BaseButton>("mask", &BaseButton::mask), Field<BaseButton>("anim", &BaseButton::anim),
         Field<BaseButton>("redDot", &BaseButton::redDot)});
}
