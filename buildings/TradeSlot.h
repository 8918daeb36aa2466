#pragma once
#include <functional>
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

// One slot of the trade centre: a pig runs one trade on a route, paying the route's first goods
// at the start; the harvest gives (value_Trade + the pig's count bonus) x trunc(Rate x count) of
// the second goods, rounded half away from zero, and frees the pig. A temporary route is used up
// by the start. The slot's state is its timer under tradeSlotID; a start is tested whole before
// anything is charged, and a running slot does not start again.
class TradeSlot : public engine::Component {
  public:
    int tradeSlotID = 0;
    int tradeRouteID = 0;
    int tradeRouteLevel = 1;
    int workingRoleID = 0;
    int resource1ID = 0, resource2ID = 0;
    int animState = 0;

    // Template fields.
    engine::Ref<engine::GameObject> LockUI, UnlockUI, rolePanel, role, map, noStartButton;
    engine::Ref<engine::Button> tradeRouteButton, removeTradeRouteButton, startButton, harvestButton;
    engine::Ref<engine::Image> resource1Pic, resource2Pic;
    engine::Ref<engine::Text> resource1CountText, resource2CountText, timeText, predictTimeText;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::Image>> maps;
    std::vector<engine::Ref<engine::GameObject>> idleObjects, runObjects, completeObjects;

    // Found on the descendant named "ADsButton2" when the slot object is made.
    engine::Ref<engine::Button> adButton;

    // The adventure registers how a strip of `maps` scrolls (play true) or stands still (false):
    // the strips are its scrolling ground tiles. Until it has, the strips stand still.
    static inline std::function<void(engine::GameObject& strip, bool play)> stripHook;

    static constexpr const char* kTimeLog = "贸易时间加成测试，原时间{0},gain{1},最终时间{2}";
    static constexpr const char* kCountLog = "贸易数量加成测试，原数量{0},gain{1},最终时间{2}";

    void Init();
    void InitUI();
    void IsIdle();
    void IsRun();
    void IsCompeleted();
    void Run(NoticeEnum id, engine::Args& args);
    void UpdateText();
    void SetTradeRoute(NoticeEnum id, engine::Args& args);
    void UpdateTradeRoute();
    void UpdateTradeRoute(NoticeEnum id, engine::Args& args);
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void CheckStartButton();
    void SetPredictTime(bool isActive);
    int GetFinalTime(int normalTime) const;
    int GetFinalCount(int normalCount) const;
    void StartTrade();
    void Harvest(NoticeEnum id, engine::Args& args);
    void Harvest();
    void GetCoffee();

    // The route level a slot uses: the owned level of a fixed route, 1 for a temporary one.
    static int RouteLevel(int routeID);
    // The run's seconds before bonuses at a level: TimeNeed + TimeAdd x (level - 1).
    static int BaseTime(int routeID, int level);
    // The base yield at a level: trunc(Rate x Resources1Count), in single precision.
    static int BaseCount(int routeID, int level);

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown);
    void Listen(NoticeEnum id, bool on);
    void UpdateRouteNotice(NoticeEnum id, engine::Args& args) { UpdateTradeRoute(id, args); }
};
