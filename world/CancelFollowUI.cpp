/*
 * Rewires the stop button whenever the window is enabled; clearing the old listeners first keeps
 * repeated openings from stacking several cancel calls on one click.
 */
#include "world/CancelFollowUI.h"

#include "engine/ComponentRegistry.h"
#include "world/FollowTarget.h"

void CancelFollowUI::OnEnable() {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { CancelFollow(); });
}

void CancelFollowUI::CancelFollow() {
    FollowTarget::CancelFollow();
    HideFrame(frameEnum);
}

void CancelFollowUI::RegisterComponent() {
    engine::ComponentRegistry::Register<CancelFollowUI>(
        "CancelFollowUI", {engine::Field<CancelFollowUI>("button", &CancelFollowUI::button)});
}
