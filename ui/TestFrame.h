#pragma once
#include "engine/Object.h"
#include "framework/KoroFrame.h"

// A window that only reports its life: "初始化" when it opens, "完成动作类型" with In or Out after
// each opening and closing clip. The developer panel's HomeScene button opens it.
class TestFrame : public KoroGame::KoroFrame {
  public:
    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;

    static void RegisterComponent();
};
