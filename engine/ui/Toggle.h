#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off widget: a click flips it. Its graphic (the check mark) is shown while it is on. In a
// group, turning one on turns the others off; the one that is on cannot be clicked off unless the
// group allows switching off.
class Toggle : public Selectable, public PointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;

    bool IsOn() const { return is_on_; }
    // Sets the state; with notify the listeners hear of a change (not of a repeat of the state).
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

    // Template field "isOn": the state before the first frame, without notice.
    bool initial_on = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowGraphic();
    bool is_on_ = false;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
  public:
    bool allow_switch_off = false;

    // Toggles of the group that are active and enabled.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);

  private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void TurnedOn(Toggle& t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
