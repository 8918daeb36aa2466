#pragma once

namespace engine {

// Which clock an animation player follows: game time (stops when the time scale is 0) or real
// time (runs on while the game is paused, as windows' clips do).
enum class UpdateMode { Normal, UnscaledTime };

}  // namespace engine
