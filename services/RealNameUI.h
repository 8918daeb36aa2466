#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The real-name form UI_RealName: a name and an identity-card number, sent to the verification
// service (AgeVerificationService) for the logged-in player when confirmed. The answer is only
// logged; the form stays open and says whether the request went through (resultText). Nothing
// in the game opens it.
class RealNameUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::InputField> nameInputField, idCardInputField;
    engine::Ref<engine::Button> comfirmButton, closeButton;
    engine::Ref<engine::Text> resultText;

    void Init(engine::Args& args) override;
    void Confirm();
    void Close();
    // A request is on its way.
    bool Sending() const { return sending_; }

    static void RegisterComponent();

  private:
    bool sending_ = false;
};
