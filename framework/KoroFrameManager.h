#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/OrderedDict.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "tables/FrameData.h"

namespace KoroGame {

// Opens and closes the windows. One manager sits on the UI canvas of the "home" scene and
// answers three notices while it is active:
//   FRAME_ADD [id, args...]  makes the window of the id's FrameData row under its drawing layer,
//                            PreInit and Init it with the whole array, plays its opening clip.
//                            An id may have several windows open at once.
//   FRAME_DEL [id]           closes every window of the id, the last opened first: each plays
//                            its closing clip and is destroyed when the clip has run, in real
//                            time (a paused game still closes its windows). The tab bar BaseTab
//                            is never closed.
//   FRAME_DEL_ALL            closes every window except the tab bar, the guide, the guide mask
//                            and the loading screen.
// An id counts as open from the opening of its first window until its closing starts, so
// HaveFrame is false while the closing clips still play, and a new FRAME_ADD then opens a new
// window.
//
// The drawing layers are children of the manager's object named "layer" and the layer number in
// at least two digits ("layer03"), stretched over the whole canvas, made on first use and kept
// after all other children in the order of their names: a higher layer is drawn over a lower.
//
// Bad notices fail inside the notice bus's guard, which logs them: a missing array, a first
// argument that is not a window id (a plain integer is not one), an id without a FrameData row.
// A template that is missing or has no KoroFrame is logged and leaves no window and no entry.
class KoroFrameManager : public engine::Component {
  public:
    // The manager of the scene, or null.
    static KoroFrameManager* GetShared();

    // Whether the id has open windows (closing ones do not count).
    bool HaveFrame(FrameData::FrameEnum id) const;
    // How many window ids have open windows, not counting the guide, the guide mask and the
    // adventure maps and route windows (UI_AdventureAreaMap, UI_AdventureRole, UI_Guide,
    // UI_GuideMask, UI_AdventureLevelMap, UI_AdventureLevelMap2, UI_AdventureExplore). The map
    // switching asks it whether other windows are open; the tab bar counts.
    int GetLayer() const;
    // The open windows of the id, in opening order (empty when it has none).
    std::vector<KoroFrame*> GetFrames(FrameData::FrameEnum id) const;

    // The drawing layer's name for a layer number: "layer03" for 3.
    static std::string LayerName(int index);

    // Registers the component under "KoroFrameManager".
    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void AddFrame(NoticeEnum id, engine::Args& args);
    void DelFrame(NoticeEnum id, engine::Args& args);
    void DelAllFrame(NoticeEnum id, engine::Args& args);

    // The layer object of that number, made when missing; the layers are then put after every
    // other child, in the order of their names.
    engine::GameObject& FindOrMakeLayer(int index);
    // Starts the closing of the windows of the id, the last opened first, and ends its entry.
    void CloseWindows(FrameData::FrameEnum id, const std::string& endAnim);

    // Window id to its open windows in opening order; in the order ids were entered, an id
    // entered after removals taking the place of the most recently removed one.
    engine::OrderedDict<FrameData::FrameEnum, std::vector<engine::Ref<KoroFrame>>> layers;

    static inline engine::Ref<KoroFrameManager> shared;
};

}  // namespace KoroGame
