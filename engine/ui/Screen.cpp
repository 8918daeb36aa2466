/*
 * Keeps the screen size in the current engine's state, raising a side below 1 to 1 pixel.
 */
#include "engine/ui/Screen.h"

#include "engine/Engine.h"

namespace engine {

Vec2 Screen::Size() {
    return Engine::Current().Subsystem<State>().size;
}

void Screen::SetSize(Vec2 pixels) {
    if (pixels.x < 1) pixels.x = 1;
    if (pixels.y < 1) pixels.y = 1;
    Engine::Current().Subsystem<State>().size = pixels;
}

}  // namespace engine
