/*
 * Sizes and places a speech bubble around a text and hides it after a delay. Awake records the
 * made position and heights, and SetSpeak works from these each time: it breaks the text, lets Fit
 * resize label and bubble, moves the bubble and starts the timer for Close. The measurements must
 * therefore be taken before the first Fit.
 */
#include "world/PigDialog.h"

#include <algorithm>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace {

engine::RectTransform* RectOf(engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>();
}

}  // namespace

void PigDialog::Awake() {
    if (engine::RectTransform* rect = RectOf(gameObject())) {
        const engine::Vec2 p = rect->AnchoredPosition();
        posDefault = {p.x, p.y, 0};
        heightDefault = rect->Size().y;
    } else {
        posDefault = transform().LocalPosition();
    }
    if (dialogText)
        if (engine::RectTransform* rect = RectOf(dialogText->gameObject()))
            textHeightDefault = rect->Size().y;
    // A bubble made 60 high around a 40 high text gives a margin of 20; a text taller than its
    // bubble gives 0.
    margin_ = std::max(0.0f, heightDefault - textHeightDefault);
    measured_ = true;
}

float PigDialog::Fit() {
    engine::RectTransform* bubble = RectOf(gameObject());
    // Returning the made height gives SetSpeak a raise of 0.
    if (!dialogText || !bubble) return heightDefault;
    // The text as tall as its lines, the bubble as tall as the text with the margin it was made
    // with, never below its made height.
    const float textHeight = std::max(textHeightDefault, dialogText->PreferredSize().y);
    if (engine::RectTransform* rect = RectOf(dialogText->gameObject()))
        rect->SetSizeDelta({rect->SizeDelta().x, textHeight});
    const float height = textHeight + margin_;
    bubble->SetSizeDelta({bubble->SizeDelta().x, height});
    return height;
}

std::string PigDialog::BreakLines(const std::string& speak, int lineCharCount) {
    if (lineCharCount < 1) return speak;
    // Byte offsets of the code points, so that a break never splits a character.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < speak.size(); ++i)
        if ((static_cast<unsigned char>(speak[i]) & 0xC0) != 0x80) starts.push_back(i);
    const std::size_t count = starts.size();
    std::string out;
    out.reserve(speak.size() + count / static_cast<std::size_t>(lineCharCount));
    for (std::size_t k = 0; k < count; ++k) {
        // Breaking before a character, not after one, keeps the end free: with a count of 2,
        // "abcd" becomes "ab\ncd" and "abcde" becomes "ab\ncd\ne".
        if (k > 0 && k % static_cast<std::size_t>(lineCharCount) == 0) out += '\n';
        const std::size_t end = k + 1 < count ? starts[k + 1] : speak.size();
        out.append(speak, starts[k], end - starts[k]);
    }
    return out;
}

void PigDialog::SetSpeak(const std::string& speak) {
    // A timer left from the previous text would close the new one too early.
    CancelInvoke("Close");
    if (!measured_) Awake();
    if (dialogText) dialogText->text = BreakLines(speak, lineCharCount);
    // Raised by half its growth, so that it grows upwards.
    const float raise = (Fit() - heightDefault) * 0.5f;
    // Counted from posDefault, not from the current position, so repeated texts do not climb. A
    // bubble grown from 60 to 100 is raised by 20.
    if (engine::RectTransform* rect = RectOf(gameObject()))
        rect->SetAnchoredPosition({posDefault.x, posDefault.y + raise});
    else
        transform().SetLocalPosition({posDefault.x, posDefault.y + raise / 100, posDefault.z});
    Invoke(
        "Close", [this] { Close(); }, lifeTime);
}

void PigDialog::Close() {
    gameObject().SetActive(false);
}

void PigDialog::RegisterComponent() {
    using C = PigDialog;
    engine::ComponentRegistry::Register<C>("PigDialog", {engine::Field<C>("dialogText", &C::dialogText),
                                                         engine::Field<C>("lineCharCount", &C::lineCharCount),
                                                         engine::Field<C>("lifeTime", &C::lifeTime)});
}
