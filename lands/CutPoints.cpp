/*
 * Provides the shared timing, reward and timer steps of plots described by LumberingMiningData. A
 * plot's timer carries its phase as the item ID: BuyPlot starts it with 0, StartRun with kRunPhase
 * and StartRestore with kRestorePhase, and CanCollect accepts only a finished run. DueNow and
 * CatchUp place c evenly spaced points on a run. For the rewards, ExtraPieces rolls a number of
 * pieces and Collection adds that many draws to the main item.
 */
#include "lands/CutPoints.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "lands/PlotParts.h"
#include "state/AchievementDataModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/LumberingMiningData.h"

namespace CutPoints {

namespace {
// Tolerance for comparing two rounded shares, since an exact comparison could miss over the last
// digit.
constexpr double kNear = 0.0001;
constexpr int kLevels = 5;
}  // namespace

// Brings shares to 6 places, so 1/3 becomes 0.333333 on both sides of a comparison.
double R(double x) {
    return engine::RoundHalfToEven(x, 6);
}

// With 25 s left of 100 the result is 0.75. A length of 0 or less counts as finished, which also
// avoids the division.
double Progress(int left, int T) {
    return T > 0 ? R(1.0 - static_cast<double>(left) / T) : 1.0;
}

// Point j lies at the share (j + 1) / c and is reported `advance` seconds early. With T = 100, c =
// 4, advance = 2 and left = 52, q is 1 - 50/100 = 0.5, which is point 1.
std::vector<int> DueNow(int left, int T, int advance, int c) {
    std::vector<int> due;
    if (T <= 0 || c <= 0) return due;
    const double q = R(1.0 - static_cast<double>(left - advance) / T);
    for (int j = 0; j < c; ++j)
        if (std::abs(q - R(static_cast<double>(j + 1) / c)) < kNear) due.push_back(j);
    return due;
}

// Finds the points whose early moment has passed but which are still ahead. With T = 100, c = 4
// and advance = 2, left = 51 puts point 1 one second ahead, so it is listed; at left = 52 it is
// exactly 2 s ahead and is left to DueNow.
std::vector<int> CatchUp(int left, int T, int advance, int c) {
    std::vector<int> due;
    if (T <= 0 || c <= 0) return due;
    const double now = R(Progress(left, T) * T);
    for (int j = 0; j < c; ++j) {
        const double ahead = R(static_cast<double>(j + 1) / c) * T - now;
        if (ahead > 0 && ahead < advance) due.push_back(j);
    }
    return due;
}

// True in the second half of each minute after the timer's end: not at 29 s, but from 30 to 59 s,
// and again from 90 s.
bool CollectDue(const KoroGame::Timer& timer) {
    const engine::DateTime end = timer.timeStart.AddSeconds(timer.timeNeed);
    const double elapsed = engine::Clock::Now().SecondsSince(end);
    if (elapsed < 0) return false;
    return static_cast<long long>(std::floor(elapsed)) % 60 >= 30;
}

// Each success makes the next piece less likely: chance 50 and drop 20 give rolls at 50, 30 and
// 10. The first failure or maxCount ends it.
int ExtraPieces(int chance, int maxCount, int drop) {
    int k = 0;
    while (k < maxCount && MyTool::RandomSucess_100(chance)) {
        ++k;
        chance -= drop;
    }
    return k;
}

// Adds up the rates until they reach the roll. With rates 50, 30, 10 a roll of 50 gives level 1,
// 51 gives level 2 and 91 gives 0, no level.
int PieceLevel(const std::vector<int>& levelRate, int roll) {
    int sum = 0;
    for (int level = 1; level <= kLevels && level <= static_cast<int>(levelRate.size()); ++level) {
        sum += levelRate[level - 1];
        if (sum >= roll) return level;
    }
    return 0;
}

std::vector<RewardSeri> DrawPieces(int pieces, const std::vector<int>& levelRate, const std::string& itemType,
                                   AchievementType achievement) {
    std::vector<RewardSeri> list;
    for (int i = 0; i < pieces; ++i) {
        const int level = PieceLevel(levelRate, engine::Random::Range(1, 101));
        // Rates that add up to less than 100 leave a chance of no piece, so the list can be
        // shorter than `pieces`.
        if (level == 0) continue;
        const std::vector<int> items =
            KoroGame::ItemsModule::Instance().FindAllItemsDataByLevel_ItemType(itemType, level);
        // An empty list must not reach the random index below.
        if (items.empty()) {
            engine::Log::Error("No " + itemType + " item of level " + std::to_string(level) +
                               ": no extra piece");
            continue;
        }
        list.emplace_back(items[engine::Random::Range(0, static_cast<int>(items.size()))], 1);
        // Achievements are counted while drawing, so a call made only to preview rewards would
        // count too.
        KoroGame::AchievementDataModule::Instance().UpdateData(achievement, level);
    }
    return list;
}

std::vector<int> LevelRates(int landID) {
    auto row = LumberingMiningData::GetData(landID);
    if (!row) return {};
    return std::vector<int>(row->LevelRate.begin(), row->LevelRate.end());
}

// The combined rate of all levels up to `level`: rates 50, 30, 10 and level 2 give 80. A level
// beyond the list adds the whole list.
int RateAdd(const std::vector<int>& levelRate, int level) {
    int sum = 0;
    for (int i = 0; i < level && i < static_cast<int>(levelRate.size()); ++i)
        sum += levelRate[i];
    return sum;
}

// Works in percent, and the research and pig parts are cut to whole numbers separately. Rate 10,
// researched 0.25 and pig bonuses 0.5 and 0.25 give 10 + 25 + 37 = 72, the pigs' 37.5 losing its
// half.
int ExtraChance(int landID, float researched, int pig0, int pig1) {
    auto row = LumberingMiningData::GetData(landID);
    if (!row) return 0;
    return row->Rate + static_cast<int>(researched * 100) +
           static_cast<int>((Bonus(pig0, 1) * 0.5f + Bonus(pig1, 1) * 0.5f) * 100);
}

std::vector<RewardSeri> Collection(int itemID, int count, int landID, int pieces, const std::string& itemType,
                                   AchievementType achievement) {
    // The main item always comes first, with the extra pieces behind it.
    std::vector<RewardSeri> rewards{RewardSeri(itemID, count)};
    for (const RewardSeri& piece : DrawPieces(pieces, LevelRates(landID), itemType, achievement))
        rewards.push_back(piece);
    return rewards;
}

// The filled part of a slider: 30 s left of 120 gives 0.75. No timer, or one without length, shows
// as full.
float Share(int left, const KoroGame::Timer* timer) {
    return timer && timer->timeNeed > 0 ? 1.0f - static_cast<float>(left) / timer->timeNeed : 1.0f;
}

void BuyPlot(int landID, const std::string& where, std::function<void()> built) {
    auto row = LumberingMiningData::GetData(landID);
    if (!row) {
        engine::Log::Error(where + "no LumberingMiningData row, not built");
        return;
    }
    const int seconds = row->BuildTime;
    PlotParts::AskToBuy(
        PlotParts::UnlockPrice(landID), [landID, seconds, built = std::move(built)](bool paid) {
            KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
            // Tested when the answer arrives, not when the question is asked, so a plot that has
            // been opened or given a timer by then does not get another one.
            if (!paid || KoroGame::SlotModule::Instance().HaveKey(landID) || timers.HaveKey(landID)) return;
            timers.AddTimer(landID, 0, engine::Clock::Now(), seconds, 1, false);
            if (built) built();
        });
}

bool BuildTick(int landID, const engine::Ref<SpriteSlider>& slider, const engine::Ref<engine::Text>& text) {
    KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
    // Without a timer the slider stays as it is, unlike in RestoreTick, where it is filled.
    if (const KoroGame::Timer* timer = timers.GetTimerData(landID); timer && slider)
        slider->SetSlider(Share(timers.GetNextTime(landID), timer));
    return PlotParts::BuildTick(landID, text);
}

bool StartRun(int landID, const std::string& where) {
    auto row = LumberingMiningData::GetData(landID);
    KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
    // The plot must be open and have no timer, so a run cannot start during a restore or another
    // run.
    if (!row || !KoroGame::SlotModule::Instance().HaveKey(landID) || timers.HaveKey(landID)) {
        engine::Log::Warning(where + "a run cannot start now");
        return false;
    }
    timers.AddTimer(landID, kRunPhase, engine::Clock::Now(), row->Time, 1, false);
    return true;
}

bool CanCollect(int landID, const std::string& where) {
    KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
    const KoroGame::Timer* timer = timers.GetTimerData(landID);
    // Time left of 0 is not enough: the timer must also be a run, or a finished restore would
    // pass.
    if (!timer || timer->itemID != kRunPhase || timers.GetNextTime(landID) > 0) {
        engine::Log::Warning(where + "nothing to collect yet");
        return false;
    }
    return true;
}

void StartRestore(int landID) {
    // Without a table row no restore starts, and nothing is logged.
    if (auto row = LumberingMiningData::GetData(landID))
        KoroGame::TimerModule::Instance().AddTimer(landID, kRestorePhase, engine::Clock::Now(),
                                                   row->RestoreTime, 1, false);
}

// Returns the seconds left, so the caller decides what follows when they run out.
int RestoreTick(int landID, bool shown, const engine::Ref<SpriteSlider>& slider,
                const engine::Ref<engine::Text>& text) {
    KoroGame::TimerModule& timers = KoroGame::TimerModule::Instance();
    const int left = timers.GetNextTime(landID);
    if (left > 0 && shown) PlotParts::Sound(34);
    if (slider) slider->SetSlider(Share(left, timers.GetTimerData(landID)));
    if (text) text->SetText(MyTool::TimeFormat(left));
    return left;
}

float Bonus(int roleID, int index) {
    if (roleID == 0) return 0;
    const std::vector<float> all = MyTool::GetRoleAllAddition(roleID);
    // A role with too few additions gives 0 instead of a read past the end.
    return index < static_cast<int>(all.size()) ? all[index] : 0;
}

}  // namespace CutPoints
