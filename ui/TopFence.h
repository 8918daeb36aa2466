#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "tables/BuildingData.h"
#include "ui/Remind.h"

// The top bar, the window TopFence: the four currencies, the settings button, a fold-out side
// bar of shortcuts to the home buildings that exist, a column of reminders (one per kind of
// finished job, from TimerCheckData), the current tutorial task with its completed mark, and the
// free gift buttons. The map manager opens a new bar on every map change.
//
// Reminders are rebuilt on every CHECKTIMER: a TimerCheckData row shows its reminder when some
// timer key of its range has a timer whose countdown has ended, except that a key in 41..69
// counts only while the seconds part of the time since its end is 30 or more (so those
// reminders show and hide each half minute). A row whose keys hold no timer shows none.
//
// Notices while active: UPDATETOPFENCETEXT, CHECKTU, SETTASKBUTTONSTATE, CHECKTIMER,
// CHECKSIDEBARBUTTON, RUN, CHECKRESOURCESGIFT.
class TopFence : public KoroGame::KoroFrame {
  public:
    // Item ids of the currencies.
    static constexpr int coinID = 1;
    static constexpr int woodID = 2;
    static constexpr int stoneID = 3;
    static constexpr int diamondID = 4;
    // The countdown of the test-mode diamonds; nothing starts it.
    static constexpr int testDiamondTimerID = 999111;
    // The keys whose reminders show only in the second half of each minute since the end.
    static constexpr int kHalfMinuteFirst = 41;
    static constexpr int kHalfMinuteLast = 69;
    // How much lower the reminders sit while the tutorial task panel shows.
    static constexpr float kTuPanelDrop = 120;

    // Template fields.
    engine::Ref<engine::Text> coinText, woodText, stoneText, diamondText;
    engine::Ref<engine::GameObject> remindParent;
    engine::Ref<engine::GameObject> tuPanel, tuCompletedSign;
    engine::Ref<engine::Button> tuTaskButton;
    engine::Ref<engine::Text> tuText;
    engine::Ref<engine::GameObject> homePart;
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Button> sideBarButton;
    engine::Ref<engine::GameObject> sideBar;
    engine::Ref<engine::Button> marketButton, pubButton, smithyButton, schoolButton, restaurantButton,
        techButton, warTechButton;
    engine::Ref<engine::Button> testDiamondButton;
    engine::Ref<engine::Text> testDiamondText;
    engine::Ref<engine::GameObject> diamondGift, coinGift, woodGift, stoneGift;

    std::vector<engine::Ref<engine::GameObject>> reminds;
    engine::Vec3 remindsLocalPosDefault;

    void Init(engine::Args& args) override;
    void UpdateText();
    void SetSideBar(bool open);
    void CheckSideBarButton();
    void CheckTu();
    void CheckTimer();
    // Shows the first hidden reminder with the category; nothing when all are shown.
    void AddRemind(TimerCheckData::TimerCheckEnum category);
    void CheckResouceGift();
    // Whether a TimerCheckData row's range holds a timer that reminds now.
    static bool Qualifies(const TimerCheckData& row);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RegisterNotices(bool on);
    void BindButtons();
    static bool BuildingExists(BuildingData::BuildingEnum kind);
    static bool InNormalState();

    void OnUpdateText(NoticeEnum id, engine::Args& args);
    void OnCheckTu(NoticeEnum id, engine::Args& args);
    void SetTaskButtonState(NoticeEnum id, engine::Args& args);
    void OnCheckTimer(NoticeEnum id, engine::Args& args);
    void OnCheckSideBarButton(NoticeEnum id, engine::Args& args);
    void Run(NoticeEnum id, engine::Args& args);
    void OnCheckResourceGift(NoticeEnum id, engine::Args& args);
};
