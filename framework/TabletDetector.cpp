/*
 * Judges a screen by its pixel size against three limits held by each component; the static test
 * finds an object's detector and applies the same check to the current screen.
 */
#include "framework/TabletDetector.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/ui/Screen.h"

bool TabletDetector::IsTablet() const {
    return IsTablet(engine::Screen::Size());
}

bool TabletDetector::IsTablet(engine::Vec2 screen) const {
    float longer = std::max(screen.x, screen.y);
    float shorter = std::min(screen.x, screen.y);
    // Stops an empty screen before the division.
    if (!(shorter > 0)) return false;
    float aspect = longer / shorter;
    // With the default limits 2048 x 1536 gives 1.33 and passes, while 2400 x 1080 gives 2.22 and
    // fails.
    return aspect >= tabletMinAspect && aspect <= tabletMaxAspect &&
           longer >= static_cast<float>(tabletMinWidth);
}

std::optional<bool> TabletDetector::TabletTestOf(engine::GameObject& object) {
    const TabletDetector* detector = object.GetComponent<TabletDetector>();
    // No detector means no answer, which the caller can tell apart from "not a tablet".
    if (!detector) return std::nullopt;
    return detector->IsTablet();
}

void TabletDetector::RegisterComponent() {
    engine::ComponentRegistry::Register<TabletDetector>(
        "TabletDetector",
        {engine::Field<TabletDetector>("tabletMinWidth", &TabletDetector::tabletMinWidth),
         engine::Field<TabletDetector>("tabletMinAspect", &TabletDetector::tabletMinAspect),
         engine::Field<TabletDetector>("tabletMaxAspect", &TabletDetector::tabletMaxAspect)});
}
