#pragma once
#include <functional>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The message dialog UI_WindowCommon, opened by MyTool::ShowMessage with [UI_WindowCommon, text],
// [.., text, action] or [.., text, action, coffee flag]; a null action is none. It plays sound 3
// on opening and shows the text with a confirm button, or with the coffee button instead when
// the flag is true. Confirm and coffee run the action (once) and close; the close button plays
// sound 5 and closes without it. Closing goes by window id, so it closes every open dialog.
class MessageCenter : public KoroGame::KoroFrame {
  public:
    using Action = std::function<void()>;

    // Template fields.
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::GameObject> comfirmButton, coffeeButton, closeButton;

    Action action;
    bool isCoffee = false;

    void Init(engine::Args& args) override;
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    void Confirm();
};
