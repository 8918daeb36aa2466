#pragma once
#include <optional>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "state/AdReason.h"
#include "state/Timer.h"

// One kitchen of the restaurant panel (slot ids 267, 268, 269). It cooks one dish at a time: the
// dish lives in the timer under the kitchen id (item = the food, count = the portions, the whole
// dish time, not repeating). Views: locked (the restaurant level does not reach it), idle (no
// timer: the cook button), running (seconds left and progress, the ad speed-up) and complete
// (the dish picture and the collect button, sound 28 on entering it).
class RestaurantKitchen : public engine::Component {
  public:
    int buildingID = 0;
    int kitchenID = 0;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> lockList, idleList, runList, completeList;
    engine::Ref<engine::GameObject> cookButton, harvestButton, adButton;
    engine::Ref<engine::Image> foodPic;
    engine::Ref<engine::GameObject> lockUI, unlockUI;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Slider> slider;

    // The kitchen's timer as read on entering the running view.
    std::optional<KoroGame::Timer> timer;

    static constexpr int kFirstKitchenID = 267;
    static constexpr int kKitchenCount = 3;
    static constexpr int kButtonSound = 3;
    static constexpr int kCompleteSound = 28;

    void Lock();
    void Init();
    void IsIdle();
    void IsRun();
    void IsCompeleted();
    void Run(NoticeEnum id, engine::Args& args);
    // The ad and diamond answers of the speed-up; a failed ad changes nothing.
    void AdEvent(AdReason reason, bool success);
    void DiamondEvent();
    void SetBuildingID(int id) { buildingID = id; }

    // Which view shows (for the panel and tests).
    enum class View { locked, idle, running, complete };
    View CurrentView() const { return view_; }

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowList(const std::vector<engine::Ref<engine::GameObject>>& list, bool shown);
    void Register();
    void Unregister();

    View view_ = View::locked;
};
