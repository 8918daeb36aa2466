#pragma once
#include "engine/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between min_value and max_value shown by a fill and a handle. A pointer that goes down
// on it or drags it sets the value from where it is along the slider's direction (when
// interactable). The fill's anchors span from the start to the value; the handle sits at the value.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    Ref<RectTransform> fill_rect;
    Ref<RectTransform> handle_rect;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    // Clamps (and rounds, with whole numbers) the value; the listeners hear of a change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    // Template field "value": the value before the first frame, without notice.
    float initial_value = 0;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);
    float value_ = 0;
};

}  // namespace engine
