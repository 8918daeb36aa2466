#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. A click focuses it (when interactable); while focused, typed text is
// added, Backspace takes the last character off, and Return, Escape or selecting something else
// ends the edit (onEndEdit). The text shows in its text component; the placeholder shows while the
// text is empty. A character limit above 0 caps the length in characters (code points).
class InputField : public Selectable, public PointerClickHandler {
  public:
    Ref<Text> text_component;
    Ref<Graphic> placeholder;
    int character_limit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit); the listeners hear of a change.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

    // Template field "text": the text before the first frame, without notice.
    std::string initial_text;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Set(const std::string& text, bool notify);
    std::string Limited(const std::string& text) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
