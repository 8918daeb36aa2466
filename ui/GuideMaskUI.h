#pragma once
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The guide mask window UI_GuideMask: shows or hides its mask object (template field guideMask)
// on SETGUIDEMASKSTATE [bool on] and closes itself on CLOSEGUIDEMASK; it listens to both while
// active. Nothing in the game opens it.
class GuideMaskUI : public KoroGame::KoroFrame {
  public:
    engine::Ref<engine::GameObject> guideMask;

    void SetGuideMaskState(NoticeEnum id, engine::Args& args);
    // FRAME_DEL [own id].
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
