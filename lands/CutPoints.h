#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "world/SpriteSlider.h"

#include "state/RewardSeri.h"
#include "state/Timer.h"
#include "tables/AchievementType.h"

// The arithmetic the lumbering and mining plots share: when the pigs of a run are asked for,
// which parts of the stand are already worked, when the collect button may show, and the roll of
// the extra pieces of a collection; also the steps of their timers. A run of T seconds has c cut
// points; cut point j (0-based) falls due at the share R((j + 1) / c) of the run, and its pigs are
// asked for `advance` seconds earlier. R rounds to 6 decimals, halves to even, so that shares
// compare exactly.
namespace CutPoints {

// The item of a plot's timer: the build, a run, the regrowth after a collection.
inline constexpr int kBuildPhase = 0;
inline constexpr int kRunPhase = 1;
inline constexpr int kRestorePhase = -1;

double R(double x);
// R(1 - left / T); 1 for a run of no length.
double Progress(int left, int T);
// The cut points whose request falls on this tick (left seconds to go).
std::vector<int> DueNow(int left, int T, int advance, int c);
// On resuming a run: the cut points whose request moment has passed but whose cut is still ahead.
std::vector<int> CatchUp(int left, int T, int advance, int c);
// Whether the seconds field of the time elapsed since the timer's end is 30 or more.
bool CollectDue(const KoroGame::Timer& timer);

// Extra pieces: successful rolls of `chance` percent in a row, at most maxCount; the chance
// drops by `drop` after each success.
int ExtraPieces(int chance, int maxCount, int drop);
// The level (1 to 5) whose cumulative share first reaches `roll` (1 to 100); 0 for none.
int PieceLevel(const std::vector<int>& levelRate, int roll);
// `pieces` items of `itemType` ("wood", "ore"), each of a rolled level and drawn uniformly from
// the items of that level; each piece counts toward the achievement `achievement`. A level with
// no item is logged and gives no piece.
std::vector<RewardSeri> DrawPieces(int pieces, const std::vector<int>& levelRate, const std::string& itemType,
                                   AchievementType achievement);
// The levels' shares of the plot's LumberingMiningData row (none without a row).
std::vector<int> LevelRates(int landID);
// The sum of the first `level` shares.
int RateAdd(const std::vector<int>& levelRate, int level);
// The extra-piece chance: the row's Rate plus whole percent points of the researched chance
// (a fraction) and of half of each pig's output bonus (entry 1).
int ExtraChance(int landID, float researched, int pig0, int pig1);
// The base resource `itemID` of the collection (`count`), then `pieces` extra pieces of `itemType`.
std::vector<RewardSeri> Collection(int itemID, int count, int landID, int pieces, const std::string& itemType,
                                   AchievementType achievement);
// 1 - left / the timer's seconds; 1 without a timer or for a timer of no length.
float Share(int left, const KoroGame::Timer* timer);
// The purchase of a lumbering or mining plot: the confirmation and coin payment, then the build
// timer (item 0) of the row's BuildTime and `built`. A plot without a row, or bought already,
// is logged and charges nothing.
void BuyPlot(int landID, const std::string& where, std::function<void()> built);
// The build countdown of the plot: `slider` at the share of the build done, then
// PlotParts::BuildTick (true with the timer deleted once the time is up).
bool BuildTick(int landID, const engine::Ref<SpriteSlider>& slider, const engine::Ref<engine::Text>& text);
// A run of the row's Time seconds (timer item 1) on a plot that has its slot and no timer; false,
// logged with `where`, when it cannot start now.
bool StartRun(int landID, const std::string& where);
// Whether the run is over and may be collected; logged with `where` when not.
bool CanCollect(int landID, const std::string& where);
// The regrowth timer (item -1) of the row's RestoreTime; nothing without a row.
void StartRestore(int landID);
// One regrowth tick: sound 34 while `shown`, the slider and the countdown; the seconds left.
int RestoreTick(int landID, bool shown, const engine::Ref<SpriteSlider>& slider,
                const engine::Ref<engine::Text>& text);

// Entry `index` of the pig's bonuses (time 0, output 1, ...); 0 for no pig.
float Bonus(int roleID, int index);

}  // namespace CutPoints
