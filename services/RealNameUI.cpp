/*
 * Runs a form that sends one identity check at a time. Init wires the two buttons and empties the
 * result text. Confirm raises a flag, reads the inputs and starts the service's routine on this
 * component; the answer lowers the flag and shows the outcome.
 */
#include "services/RealNameUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/AccountModule.h"
#include "services/AgeVerificationService.h"
#include "state/LanguageModule.h"
#include "ui/PanelButtons.h"

void RealNameUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    PanelButtons::Rebind(comfirmButton, [this] { Confirm(); });
    PanelButtons::Rebind(closeButton, [this] { Close(); });
    if (resultText) resultText->SetText("");
}

void RealNameUI::Confirm() {
    if (sending_) return;  // one request at a time
    sending_ = true;
    // An input field that is not set yields an empty text instead of a null access.
    const std::string name = nameInputField ? nameInputField->GetText() : std::string();
    const std::string identity = idCardInputField ? idCardInputField->GetText() : std::string();
    const std::string ai = KoroGame::AccountModule::Instance().GetUserID();
    // The answer comes later, when the window may be gone, so the callback holds a Ref it can
    // test; a captured this could not be tested.
    engine::Ref<RealNameUI> self(this);
    StartRoutine(
        AgeVerificationService::GetIdentityResult(ai, identity, name, [self](bool ok, const std::string&) {
            if (!self) return;
            // Lowered on success and failure alike, otherwise Confirm would ignore every later
            // press.
            self->sending_ = false;
            if (!ok) engine::Log::Error("RealNameUI: the real-name check did not go through");
            if (self->resultText)
                self->resultText->SetText(
                    KoroGame::LanguageModule::Instance().GetLanguage(ok ? "实名信息已提交" : "实名认证失败"));
        }));
}

void RealNameUI::Close() {
    HideFrame(frameEnum);
}

void RealNameUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<RealNameUI>(
        "RealNameUI", {Field<RealNameUI>("nameInputField", &RealNameUI::nameInputField),
                       Field<RealNameUI>("idCardInputField", &RealNameUI::idCardInputField),
                       Field<RealNameUI>("comfirmButton", &RealNameUI::comfirmButton),
                       Field<RealNameUI>("closeButton", &RealNameUI::closeButton),
                       Field<RealNameUI>("resultText", &RealNameUI::resultText)});
}
