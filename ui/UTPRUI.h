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
