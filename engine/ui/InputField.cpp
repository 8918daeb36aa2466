/*
 * Holds the edited text and mirrors it into the text component and the placeholder. After Awake,
 * edits pass through Set, which cuts the text to the limit, stores it, refreshes the display and
 * only then tells the listeners. Update reads the keyboard only while the field is focused.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace engine {

void InputField::Awake() {
    text_ = Limited(initial_text);
    Show();
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    // Ends the focus without onEndEdit; a later OnDeselect finds the field unfocused and does
    // nothing.
    focused_ = false;
}

std::string InputField::Limited(const std::string& text) const {
    if (character_limit <= 0) return text;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) are not counted, so the cut falls before a whole
        // character: limit 2 turns "aéb" into "aé", 3 bytes.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == static_cast<std::size_t>(character_limit)) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

void InputField::Set(const std::string& text, bool notify) {
    std::string limited = Limited(text);
    // Stored even when the text is unchanged, so a text set before Awake survives it.
    initial_text = limited;
    if (limited == text_) return;
    text_ = std::move(limited);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = text_component.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetOpacity(text_.empty() ? 1.0f : 0.0f);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    EventSystem::Current().SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    Input& input = Input::Current();
    if (!input.TextThisFrame().empty()) {
        std::string typed;
        for (char c : input.TextThisFrame())
            if (c != '\n' && c != '\r') typed += c;
        SetText(text_ + typed);
    }
    if (input.GetKeyDown(Key::Backspace) && !text_.empty()) {
        std::size_t end = text_.size() - 1;
        // Steps back to the lead byte, so "aé" loses both bytes of its last character.
        while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
            --end;
        SetText(text_.substr(0, end));
    }
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Escape)) DeactivateInputField();
}

}  // namespace engine
