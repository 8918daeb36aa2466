#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

// One scene button of the bottom tab bar: its locked mask, its red dot and the animator that
// expands the selected button. The four operations set the animator's triggers under crossed
// names (the controller's states were named after the direction the neighbours move, the
// operations after the direction the selection moves):
//   ToRight -> "ReturnLeft", ToLeft -> "ToLeft", ReturnLeft -> "ToRight", ReturnRight -> "ReturnRight".
// "baseButton_ExR" and "baseButton_ExL" are the expanded (selected) states.
class BaseButton : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> mask;  // drawn over a locked button
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> redDot;

    static constexpr const char* kExpandedRight = "baseButton_ExR";
    static constexpr const char* kExpandedLeft = "baseButton_ExL";
    static constexpr const char* kTriggers[] = {"ToLeft", "ToRight", "ReturnLeft", "ReturnRight"};

    // Unlocked (mask hidden) or locked (mask shown).
    void SetState(bool active);
    // Shows the red dot unless the button is the expanded one.
    void SetRedDot();
    void HideRedDot();
    bool IsExpanded() const;

    void ToRight();
    void ToLeft();
    void ReturnLeft();
    void ReturnRight();

    static void RegisterComponent();

  protected:
    // The animator starts afresh when it is enabled, after the bar's own set-up has chosen the
    // selected button; the trigger chosen before is set again then.
    // (The template puts this component after the animator, so the animator is enabled first.)
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Trigger(const std::string& name);
    bool enabled_ = false;
    std::string pending_;
};
