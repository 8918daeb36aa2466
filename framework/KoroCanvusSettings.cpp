/*
 * Sets the match value of a canvas scaler in two steps. Awake writes a provisional 0 or 1 from the
 * shapes of the screen and the reference resolution, and Start replaces it with the answer of the
 * tablet test. Awake writes to the scaler on its own object, while Start goes through
 * canvasScaler, which may name another one.
 */
#include "framework/KoroCanvusSettings.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/ui/Screen.h"
#include "framework/TabletDetector.h"

namespace KoroFramework {

void KoroCanvusSettings::SetMatchWidthOrHeight(float match_value) {
    engine::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler) {
        engine::Log::Warning("CanvasScaler reference is missing!");
        return;
    }
    scaler->SetMatchWidthOrHeight(std::clamp(match_value, 0.0f, 1.0f));
    if (scaler->gameObject().GetComponent<engine::Canvas>()) engine::Canvas::ForceUpdateCanvases();
}

void KoroCanvusSettings::Awake() {
    if (!canvasScaler) canvasScaler = gameObject().GetComponent<engine::CanvasScaler>();
    // A first guess from the shapes alone: height when the screen is taller (in whole screen
    // widths) than the reference resolution.
    engine::CanvasScaler* own = gameObject().GetComponent<engine::CanvasScaler>();
    if (!own) {
        engine::Log::Error("KoroCanvusSettings on " + gameObject().Path() +
                           ": the object has no CanvasScaler");
        return;
    }
    engine::Vec2 screen = engine::Screen::Size();
    engine::Vec2 reference = own->reference_resolution;
    // Integer division drops the fraction: a 1080 x 2400 screen gives 2, above a 1080 x 1920
    // reference's 1.78, so the match is 1; a 1080 x 1920 screen gives 1 and match 0.
    int whole = static_cast<int>(screen.y) / std::max(1, static_cast<int>(screen.x));
    float reference_ratio = reference.x != 0 ? reference.y / reference.x : 0.0f;
    own->SetMatchWidthOrHeight(reference_ratio < static_cast<float>(whole) ? 1.0f : 0.0f);
}

void KoroCanvusSettings::Start() {
    std::optional<bool> tablet = TabletDetector::TabletTestOf(gameObject());
    // Without an answer the value set in Awake stays.
    if (!tablet) {
        engine::Log::Error("KoroCanvusSettings on " + gameObject().Path() +
                           ": the object has no TabletDetector");
        return;
    }
    engine::Log::Info(*tablet ? "平板设备，适配高度" : "非平板设备，适配宽度");
    SetMatchWidthOrHeight(*tablet ? 1.0f : 0.0f);
}

}  // namespace KoroFramework
