/*
 * Keeps each toggle's state, its check graphic and the rule of its group in step. A toggle joins
 * its group when enabled and leaves it when disabled. A change goes through SetIsOn, which stores
 * the state, lets the group turn the others off and then calls the toggle's own listeners. The two
 * classes call each other, but turning a toggle off does not go back to the group, so the chain
 * ends.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::Awake() {
    is_on_ = initial_on;
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.Get()) g->Register(*this);
    // Of several toggles that start on, the last one enabled stays on, and the others go off
    // without notice.
    if (is_on_ && group) group->TurnedOn(*this, false);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) g->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.Get()) old->Unregister(*this);
    group = Ref<ToggleGroup>(g);
    if (g && IsActiveAndEnabled()) {
        g->Register(*this);
        if (is_on_) g->TurnedOn(*this, true);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetOpacity(is_on_ ? 1.0f : 0.0f);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == is_on_) return;
    is_on_ = on;
    initial_on = on;
    ShowGraphic();
    if (on && IsActiveAndEnabled())
        if (ToggleGroup* g = group.Get()) g->TurnedOn(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = group.Get();
    if (is_on_ && g && !g->allow_switch_off) return;
    SetIsOn(!is_on_);
}

void ToggleGroup::Register(Toggle& t) {
    for (auto& r : toggles_)
        if (r.Get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // References whose toggle is gone are dropped in the same pass.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : ActiveToggles())
        if (t->IsOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // ActiveToggles returns a separate list, so a listener that changes the membership does not
    // disturb this loop.
    for (Toggle* t : ActiveToggles())
        t->SetIsOn(false, notify);
}

void ToggleGroup::TurnedOn(Toggle& on, bool notify) {
    for (Toggle* t : ActiveToggles())
        if (t != &on && t->IsOn()) t->SetIsOn(false, notify);
}

}  // namespace engine
