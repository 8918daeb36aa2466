#pragma once
#include <string>
#include <utility>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Animation.h"
#include "framework/FrameAniType.h"
#include "framework/NoticeTool.h"
#include "tables/FrameData.h"

namespace KoroGame {

// The base component of every window (panels, dialogs, the tab bar, the top bar, the loading
// screen). A window is an object made from the template that its FrameData row names; the
// window's class is the KoroFrame subclass registered in the component registry under the name
// that template uses ("KoroFrame" itself for a window with no behaviour of its own). Windows are
// opened and closed only through the notices FRAME_ADD, FRAME_DEL and FRAME_DEL_ALL, which the
// KoroFrameManager of the scene answers.
//
// The manager calls, for each new window: PreInit, then Init once with the whole FRAME_ADD
// array (position 0 holds the window id, the window's own arguments follow), then plays the
// opening clip. Each clip started by AnimationPlay ends with a call of OnAfterAnimation.
class KoroFrame : public engine::Component {
  public:
    // Takes the window's animation player, adding one when the object has none (it follows real
    // time, so windows animate while the game is paused), and the window id from args[0].
    // Throws engine::Error when args[0] is missing or not a window id.
    void PreInit(engine::Args& args);

    // The window's own set-up with the opening arguments; nothing in the base.
    virtual void Init(engine::Args& args);
    // A clip started by AnimationPlay has ended; nothing in the base.
    virtual void OnAfterAnimation(FrameAniType kind);

    // Plays the clip at `pathfile` ("clips/<pathfile>.json"; the file name without extension
    // names it in the player) and has its end reported as `kind`. Returns the clip's length in
    // seconds; 0 when nothing is played (no player, an empty path, a missing clip).
    float AnimationPlay(const std::string& pathfile, FrameAniType kind);

    // The window id this window was opened with (None before PreInit).
    FrameData::FrameEnum GetFrameEnum() const { return frameEnum; }

    // FRAME_ADD with [id, args...].
    template <typename... A>
    static void ShowFrame(FrameData::FrameEnum id, A&&... args) {
        engine::Args array{engine::Box(id), engine::Box(std::forward<A>(args))...};
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, array);
    }
    // FRAME_DEL with [id].
    static void HideFrame(FrameData::FrameEnum id);
    // FRAME_DEL_ALL without arguments; the scene switches close the open windows with it.
    static void HideAllFrame();
    // Does nothing.
    static void ShowTips(const std::string& title, const std::string& text);
    // An unfinished form of the set-up without arguments: always throws engine::Error.
    [[noreturn]] void Init();

    // The handler name of the end event that AnimationPlay attaches to its clips.
    static constexpr const char* kEndEvent = "KoroFrame.Callback";

    // Registers the component under "KoroFrame" and the end event's handler.
    static void RegisterComponent();

  protected:
    FrameData::FrameEnum frameEnum = FrameData::FrameEnum::None;

  private:
    // The end of a clip started by AnimationPlay: logs the kind's number, then OnAfterAnimation.
    void Callback(FrameAniType kind);

    engine::Ref<engine::Animation> anim;
};

}  // namespace KoroGame
