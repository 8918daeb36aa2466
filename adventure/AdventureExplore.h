#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "state/RewardSeri.h"

// The exploration window UI_AdventureExplore, opened with [id, level id] while an exploration
// runs: the adventure team walks over the scrolling ground of the level's area, the bar fills
// and the time counts down. The exploration is the countdown under the adventure work place
// (AdventureModule::adventureSlotID, 231) in TimerModule, so it goes on while the window or the
// game is closed; the window only shows it. When no time is left the window opens the end panel
// UI_FinishExplore once; the transition that follows sends FINSHEXPLORE, on which the window
// collects the exploration (Collect) and closes.
//
// Listens while active: RUN (the tick, until the time is up), FINSHEXPLORE (collect) and
// CLOSEADVENTUREEXPLORE (close). It has no close control of its own: a map switch closes it and
// the area map opens it again while the countdown exists.
class AdventureExplore : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> mapParent;
    // Where the ground tiles go under mapParent, and the tile template of each area (entry area - 1).
    std::vector<engine::Vec3> mapPositions;
    std::vector<std::string> maps;
    // The pig figures, each with an ExplorePig; one is shown per member of the adventure team.
    std::vector<engine::Ref<engine::GameObject>> explorePigs;
    engine::Ref<engine::Button> adButton;

    int adventureID = 0;
    std::string pigAnimType;
    bool isCompelete = false;

    // args[1]: the level explored.
    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;

    // The seconds left (0 once the time is up) shown as "剩余时间" followed by hh:mm:ss, the bar at
    // the share done; at 0 the end panel opens and the tick stops for this window.
    void Tick(NoticeEnum id, engine::Args& args);
    // Listener of FINSHEXPLORE: Collect(adventureID).
    void FinishExplore(NoticeEnum id, engine::Args& args);
    void CloseExplore(NoticeEnum id, engine::Args& args);
    // The speed-up offer: the ad-or-diamonds dialog with the seconds left (AdReason::ExploreTime).
    void SpeedUp();

    // The animator trigger of figure `index` of a team of `members`: the third pig carries the
    // torch in a team of three or more, the first one in a smaller team; the others walk with
    // `walk`.
    static std::string FigureTrigger(int index, int members, const std::string& walk);

    // Ends the exploration of `level` whose time is up, once: the step counts as cleared, the
    // countdown goes, the rewards (RollRewards) are granted and shown, and the adventure map is
    // rebuilt (CLOSEADVENTUREROLEBAG, CLOSEADVENTURELEVELMAP2, INITADVENTURESCENE [main],
    // CLOSEADVENTUREEXPLORE). Without a countdown under 231 (already collected, or none started)
    // or while time is left it logs and changes nothing, and returns false. The team stays.
    static bool Collect(int level);

    // The rewards of an exploration of `level` whose step has just been counted:
    //   - a temporary trade route, from home level 3 on, when the current level has at most one
    //     cleared step and such a route can still be added;
    //   - coins, wood and stone: Item1Count .. Item3Count x exploreReward x (1 + PigCountExploreValue
    //     percent per member beyond the first), in single precision, cut toward zero;
    //   - 0 to Count_GetItems random items (each draw its own line of 1), of a level drawn from 1
    //     to Level_GetItems; a level without items gives nothing for that draw.
    // A level without a table row yields nothing (logged).
    static std::vector<RewardSeri> RollRewards(int level);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ticking = false;
    bool warnedNoTimer = false;
};
