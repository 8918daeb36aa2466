#pragma once

namespace engine {

// Registers the components of the world's drawing, animation and sound with the component
// registry, under the names templates use: Camera, SpriteRenderer, Effect, Animation, Animator,
// AudioSource. Safe to call more than once.
void RegisterRendererComponents();

}  // namespace engine
