#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "state/RewardSeri.h"

// The reward window UI_RewardBag: the lines of a grant shown one at a time, each with sound 16:
// the item's picture, name and description, its level colour behind it and the count as "X"
// followed by the number. The next button steps on; a step past the last line plays sound 5
// and closes the window (a list without lines closes it at once). The grant has happened
// before the window opens; the window only shows it.
//
// Opened with [UI_RewardBag, list of RewardSeri]. While active it closes on CLOSEREWARDBAGUI.
class RewardBag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> rewardBox;  // the shown line, hidden and shown again per line
    engine::Ref<engine::Image> colorBox;
    engine::Ref<engine::Image> rewardPic;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> nextButton;

    std::vector<RewardSeri> rewards;
    int indexNow = 0;  // the next line to show

    void Init(engine::Args& args) override;
    // Shows the next line, or closes after the last one.
    void Show();
    // FRAME_DEL [own id].
    void Close();

    // Registers the component and its template fields under "RewardBag".
    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CloseRewardBagUI(NoticeEnum id, engine::Args& args);
};
