#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The user terms or the privacy policy, UI_UTPR [bool: true the terms, false the policy], in a
// scrolling text; the texts are TextManager's two text assets. The settings window opens it.
// A missing or non-bool element 1 is the caller's fault: opening throws engine::Error.
class UTPRUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> utprText;

    bool isUt = true;

    void Init(engine::Args& args) override;
    // FRAME_DEL [own id].
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};

// A window that only reports its life: "初始化" when it opens, "完成动作类型" with In or Out after
// each opening and closing clip. The developer panel's HomeScene button opens it.
class TestFrame : public KoroGame::KoroFrame {
  public:
    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
};

// A scene part with one button, startbtn, that opens TestFrame; bound when the part is made.
class HomeScene : public engine::Component {
  public:
    engine::Ref<engine::Button> startbtn;

    void Awake() override;

    static void RegisterComponent();
};

// Sizes shared by the panels' layout code.
struct UITools {
    static constexpr int LengthPixel = 100;
};
