/*
 * Fills a message dialog from its opening arguments and routes its buttons. Init stores the
 * optional action and the flag that selects one of two confirming buttons. Both of these lead to
 * Confirm, which runs the stored action and then closes, while the close button goes straight to
 * Close.
 */
#include "ui/MessageCenter.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;

void MessageCenter::Init(engine::Args& args) {
    KoroFrame::Init(args);
    KoroFramework::PlaySound(KoroFramework::Sound::tap);
    if (messageText) messageText->SetText(engine::Arg<std::string>(args, 1));
    // Index 0 holds the window id, so the optional values start at 2. A null here leaves the
    // action empty, and Confirm then only closes.
    if (args.size() >= 3 && !args[2].IsNull()) action = engine::Arg<MyTool::Action>(args, 2);
    if (args.size() >= 4) isCoffee = engine::Arg<bool>(args, 3);
    if (comfirmButton) comfirmButton->SetActive(!isCoffee);
    if (coffeeButton) coffeeButton->SetActive(isCoffee);
}

void MessageCenter::OnEnable() {
    PanelButtons::Rebind(comfirmButton, [this] { Confirm(); });
    PanelButtons::Rebind(coffeeButton, [this] { Confirm(); });
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        Close();
    });
}

void MessageCenter::Confirm() {
    // The action runs first: a window it opens appears while the dialog still shows. When it
    // throws, the error goes to the caller's log and the dialog stays.
    if (action) {
        // The local copy keeps the running callable alive even if the member is reassigned during
        // the call.
        const Action run = action;
        run();
    }
    Close();
}

void MessageCenter::Close() {
    HideFrame(FrameData::FrameEnum::UI_WindowCommon);
}

void MessageCenter::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<MessageCenter>(
        "MessageCenter", {Field<MessageCenter>("messageText", &MessageCenter::messageText),
                          Field<MessageCenter>("buttonText", &MessageCenter::buttonText),
                          Field<MessageCenter>("comfirmButton", &MessageCenter::comfirmButton),
                          Field<MessageCenter>("coffeeButton", &MessageCenter::coffeeButton),
                          Field<MessageCenter>("closeButton", &MessageCenter::closeButton)});
}
