#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"

// One king's box in the king panel. Its state is the gift timer under slotID (its own id, also
// the work place of the pig that carries the gift): idle (a gift can be sent unless the king's
// goodwill is at its top), running (the countdown and a speed-up) and completed (the letter has
// come). The hearts show the goodwill.
class KingSlot : public engine::Component {
  public:
    static constexpr const char* kHeartFull = "UIImages/UI_12_2max_24";
    static constexpr const char* kHeartEmpty = "UIImages/UI_12_2max_23";

    // Template fields.
    int slotID = 0;
    engine::Ref<engine::Text> kingNameText, maxGoodWillText, timeText;
    engine::Ref<engine::Image> pic;
    std::vector<engine::Ref<engine::Image>> hearts;
    engine::Ref<engine::Slider> goodwillSlider, slider;
    std::vector<engine::Ref<engine::GameObject>> idleObjects, runningObjects, completedObjects;
    engine::Ref<engine::Button> sendGiftButton, harvestButton, adButton;

    int buildingID = 0;
    int kingID = 0;
    int goodwill = 0;
    std::string heart_full, heart_empty;

    void Set(int kingID, int buildingID);
    void Run(NoticeEnum id, engine::Args& args);
    void SendGift();
    void Harvest();
    void SpeedUp();

    // Shows `goodwill` of `hearts` full and the others empty.
    static void ShowHearts(const std::vector<engine::Ref<engine::Image>>& hearts, int goodwill,
                           const std::string& full, const std::string& empty);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void IsIdle();
    void IsRunning();
    void IsCompleted();
    void ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown);
    void ListenRun(bool on);
};
