#pragma once

namespace engine {

// Registers the engine's own components (UI widgets and the like) with the component registry,
// under the names templates use. Safe to call more than once.
void RegisterEngineComponents();

}  // namespace engine
