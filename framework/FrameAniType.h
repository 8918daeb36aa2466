#pragma once

namespace KoroGame {

// Which clip of a window has ended: the opening clip, the closing clip, or one the window plays
// for itself.
enum class FrameAniType : int { In = 0, Out = 1, Custom = 2 };

}  // namespace KoroGame
