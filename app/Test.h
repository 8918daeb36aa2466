#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

// The controller of the "home" scene. It leads the player from the health advice through the
// login to the start of play, resets a tutorial player's saved state, has the maps built, and
// then drives the game's one clock: Run every second of game time, which advances the day clock
// and the play time and broadcasts RUN and CHECKTIMER. It also pauses and resumes the game when
// the app leaves and comes back, wipes the saved data on request and reloads the game.
//
// Template fields: guideMask, story, guideMessage (hidden when created) and other (shown when
// play starts).
//
// While active it answers GAMESTART, INITMAP, STORY2, CHANGERROLEWEAPON [pig id, item id],
// SETGUIDEMASKSTATE [bool], CLEARALLDATA, INSSTARTUI and RELOADGAME.
class Test : public engine::Component {
  public:
    engine::Ref<engine::GameObject> guideMask;
    engine::Ref<engine::GameObject> story;
    engine::Ref<engine::GameObject> guideMessage;
    engine::Ref<engine::GameObject> other;

    // Set by the game reload and never cleared: a reloaded scene skips the health advice.
    static inline bool isReload = false;

    // The start of play: shows `other`, runs the module start-up, opens the loading screen,
    // logs the guide's state, resets a tutorial player's state, has the maps built and starts
    // the one-second tick (Run now, then every second of game time).
    void StartGame();
    // One game second: DayModule.AddDaySecond, RUN, PlayTimeModule.AddTime, CheckTimer.
    void Run();
    // Broadcasts CHECKTIMER.
    void CheckTimer();
    // The end of the opening plots: the loading screen, then INITMAP.
    void TestAction();
    // Opens the start window, as INSSTARTUI does; nothing calls it.
    void DelayInitStartUI();

    // The app went to the background: APP_PAUSE [true], game time stopped, the moment saved as
    // the player's "PauseTime" (once logged in), "进入后台".
    void PauseGame();
    // The app came back: APP_PAUSE [false], game time running again; after at most 300 s away
    // CHECKMININGTHELASTONETASK, after more (no ad showing, not in the tutorial) REINITGAME;
    // "PauseTime" is deleted. An unreadable "PauseTime" is logged, kept aside and deleted.
    void ContinueGame();

    // Which slot of a pig an item id goes into: below 1100 the weapon, 1100 to 1199 the shield,
    // from 1200 the ring.
    enum class EquipSlot { weapon, shield, ring };
    static EquipSlot EquipSlotOf(int itemID);

    // Whether the one-second tick runs.
    bool IsTicking() const { return static_cast<bool>(tick_); }

    static constexpr double kAwayLimitSeconds = 300;
    static constexpr int kDeveloperDiamonds = 1000;

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void GameStart(NoticeEnum id, engine::Args& args);
    void InitMap(NoticeEnum id, engine::Args& args);
    void Story2(NoticeEnum id, engine::Args& args);
    void ChangeRoleWeapon(NoticeEnum id, engine::Args& args);
    void SetGuideMaskState(NoticeEnum id, engine::Args& args);
    void ClearAllData(NoticeEnum id, engine::Args& args);
    void InsStartUI(NoticeEnum id, engine::Args& args);
    void ReloadGame(NoticeEnum id, engine::Args& args);
    void RegisterNotices(bool on);

    // The reset of a tutorial player's saved state at the start of play, then the start-up of
    // the play-time and work-place modules.
    void StartOfPlayReset();

    engine::InvokeId tick_;
};
