#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

// Tells tablets from phones by the screen's proportions: a tablet's longer side over its
// shorter side lies between tabletMinAspect and tabletMaxAspect (inclusive), and its longer side
// has at least tabletMinWidth pixels. The template may set other limits.
class TabletDetector : public engine::Component {
  public:
    int tabletMinWidth = 1200;
    float tabletMinAspect = 1.3f;
    float tabletMaxAspect = 1.8f;

    // The test on the current screen size.
    bool IsTablet() const;
    // The test on a screen of that many pixels (either orientation); false for an empty one.
    bool IsTablet(engine::Vec2 screen) const;

    // The test of the object's detector; nothing when the object has none. It has the form of
    // the canvas settings' tablet test (KoroCanvusSettings::SetTabletTest).
    static std::optional<bool> TabletTestOf(engine::GameObject& object);

    // Registers the component under "TabletDetector" with its three limits.
    static void RegisterComponent();
};
