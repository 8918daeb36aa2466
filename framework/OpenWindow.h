#pragma once
#include <utility>

#include "engine/Box.h"
#include "framework/NoticeTool.h"
#include "tables/FrameData.h"

namespace KoroFramework {

// Opens a window: FRAME_ADD with the window's id followed by its arguments, which the window
// manager hands to the window's Init. Every window of the game is opened this one way.
template <typename... A>
void OpenWindow(FrameData::FrameEnum window, A&&... args) {
    NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, engine::Args{window, std::forward<A>(args)...});
}

}  // namespace KoroFramework
