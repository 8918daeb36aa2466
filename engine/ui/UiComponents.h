#pragma once

namespace engine {

// Registers the engine's own components (rect transforms, canvases, UI widgets, layout groups,
// gestures) with the component registry, under the names templates use, with their template
// fields. Safe to call more than once.
void RegisterEngineComponents();

}  // namespace engine
