#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace KoroFramework {

// Decides once, when its canvas starts, whether the canvas scales to the screen's width (phones)
// or to its height (tablets, as the TabletDetector on the same object tells), through the canvas
// scaler it drives.
class KoroCanvusSettings : public engine::Component {
  public:
    // Sets the scaler's match value, clamped to 0..1, and refreshes the canvases when the
    // scaler's object is a canvas; with no scaler only the warning "CanvasScaler reference is
    // missing!".
    void SetMatchWidthOrHeight(float match_value);

    engine::CanvasScaler* Scaler() const { return canvasScaler.Get(); }
    // Template field: the scaler to drive; the own object's when left empty.
    engine::Ref<engine::CanvasScaler> canvasScaler;

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace KoroFramework
