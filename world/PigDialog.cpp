#include "world/PigDialog.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

// Fits the object's rectangle to its content when it has a size fitter; its height after.
float FitObject(engine::GameObject& object) {
    if (auto* fitter = object.GetComponent<engine::ContentSizeFitter>()) fitter->Fit();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->Size().y : 0;
}

}  // namespace

void PigDialog::Awake() {
    posDefault = transform().LocalPosition();
    if (dialogText) textHeightDefault = FitObject(dialogText->gameObject());
    heightDefault = FitObject(gameObject());
    measured_ = true;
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
        if (k > 0 && k % static_cast<std::size_t>(lineCharCount) == 0) out += '\n';
        const std::size_t end = k + 1 < count ? starts[k + 1] : speak.size();
        out.append(speak, starts[k], end - starts[k]);
    }
    return out;
}

void PigDialog::SetSpeak(const std::string& speak) {
    CancelInvoke("Close");
    if (!measured_) Awake();
    if (dialogText) {
        dialogText->text = BreakLines(speak, lineCharCount);
        FitObject(dialogText->gameObject());
    }
    const float height = FitObject(gameObject());
    engine::Vec3 p = posDefault;
    p.y += (height - heightDefault) * 0.5f / 100;
    transform().SetLocalPosition(p);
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
