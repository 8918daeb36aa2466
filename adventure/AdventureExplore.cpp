/*
 * Shows a running exploration and pays out its result. The countdown lives in TimerModule under
 * one fixed slot, so the window keeps no time of its own: Tick reads what is left, and at zero
 * opens the end panel once. A later notice leads to Collect, which counts the step, removes the
 * countdown, grants what RollRewards draws and broadcasts the notices that close the windows.
 * Collect and RollRewards are static and use only the level and the shared modules, so they work
 * without an open window.
 */
#include "adventure/AdventureExplore.h"

#include <algorithm>
#include <cstddef>

#include "adventure/ExplorePig.h"
#include "buildings/MapButtons.h"
#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdReason.h"
#include "state/AdventureModule.h"
#include "state/AllTechnologyModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "state/TradeRoutesModule.h"
#include "tables/AdventureData.h"
#include "tables/NumValueData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::AdventureModule;
using KoroGame::TimerModule;

namespace {

// The same slot number identifies both the countdown in TimerModule and the team in RoleModule.
constexpr int kSlot = AdventureModule::adventureSlotID;
constexpr int kAdventureTypeMain = 0;

}  // namespace

void AdventureExplore::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEADVENTUREEXPLORE,
                               NoticeCall(this, &AdventureExplore::CloseExplore));
    engine::Args none;
    // A first tick fills the text and the bar at once. It runs before registration, so if the time
    // is already up the window never subscribes to RUN.
    Tick(NoticeEnum::RUN, none);
    if (!isCompelete) {
        NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &AdventureExplore::Tick));
        ticking = true;
    }
    NoticeTool::RegisterNotice(NoticeEnum::FINSHEXPLORE, NoticeCall(this, &AdventureExplore::FinishExplore));
    MapButtons::Bind(adButton, [this] { SpeedUp(); });
}

void AdventureExplore::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEADVENTUREEXPLORE,
                                 NoticeCall(this, &AdventureExplore::CloseExplore));
    // Taken back even if Tick has already removed itself or was never registered.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &AdventureExplore::Tick));
    NoticeTool::UnRegisterNotice(NoticeEnum::FINSHEXPLORE,
                                 NoticeCall(this, &AdventureExplore::FinishExplore));
    ticking = false;
}

void AdventureExplore::Init(engine::Args& args) {
    KoroFrame::Init(args);
    adventureID = engine::Arg<int>(args, 1);
    if (adButton) adButton->gameObject().SetActive(!KoroFramework::LogicModule::Instance().IsInTU());
    auto row = AdventureData::GetData(adventureID);  // a missing row is logged by the table
    // A missing row leaves the walk trigger empty and the area at 0, which the range check below
    // turns into a logged error; the team is still set up.
    pigAnimType = row ? row->ExplorePigAnimType : std::string();

    const int area = row ? static_cast<int>(row->AreaID) : 0;
    // Areas count from 1 and the template list from 0, so area 1 uses maps[0]. The same template
    // is placed once at each position.
    if (area >= 1 && area <= static_cast<int>(maps.size())) {
        if (mapParent)
            for (const engine::Vec3& at : mapPositions) {
                engine::Ref<engine::GameObject> tile =
                    engine::Templates::Instantiate(maps[static_cast<std::size_t>(area - 1)], mapParent.Get());
                if (tile) tile->transform().SetLocalPosition(at);
            }
    } else {
        engine::Log::Error("AdventureExplore: no ground for area " + std::to_string(area) + " of level " +
                           std::to_string(adventureID));
    }

    // Every figure is hidden first, so those beyond the team's size do not stay visible.
    for (auto& figure : explorePigs)
        if (figure) figure->SetActive(false);
    const std::vector<int> members = KoroGame::RoleModule::Instance().GetWokringRole(kSlot);
    const int n = static_cast<int>(members.size());
    if (n > static_cast<int>(explorePigs.size()))
        engine::Log::Error("AdventureExplore: " + std::to_string(n) + " members but " +
                           std::to_string(explorePigs.size()) + " figures; the others are not shown");
    for (int i = 0; i < std::min(n, static_cast<int>(explorePigs.size())); ++i) {
        engine::GameObject* figure = explorePigs[static_cast<std::size_t>(i)].Get();
        if (!figure) continue;
        figure->SetActive(true);
        auto* pig = figure->GetComponent<ExplorePig>();
        // The trigger depends on the full team size n, not on how many figures could be shown.
        if (pig && pig->anim) pig->anim->SetTrigger(FigureTrigger(i, n, pigAnimType));
        if (pig) pig->SetAdventureID(adventureID);
    }
}

void AdventureExplore::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

std::string AdventureExplore::FigureTrigger(int index, int members, const std::string& walk) {
    // A team of three or more gives index 2, so its third member carries the torch; with one or
    // two members it is index 0.
    const int torch = members > 2 ? 2 : 0;
    return index == torch ? "torch" : walk;
}

void AdventureExplore::Tick(NoticeEnum, engine::Args&) {
    if (isCompelete) return;
    auto& timers = TimerModule::Instance();
    const KoroGame::Timer* timer = timers.GetTimerData(kSlot);
    if (!timer) {
        // Opened without an exploration: nothing to count down, nothing to finish.
        if (!warnedNoTimer)
            engine::Log::Warning("AdventureExplore: no exploration runs under " + std::to_string(kSlot));
        warnedNoTimer = true;
        return;
    }
    const int left = timers.GetNextTime(kSlot);
    if (timeText)
        timeText->SetText(KoroGame::LanguageModule::Instance().GetLanguage("剩余时间") +
                          MyTool::TimeFormat(left));
    // With 600 seconds needed and 150 left the bar stands at 1 - 0.25 = 0.75. A needed time of 0
    // is skipped to avoid dividing by it.
    if (slider && timer->timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(left) / static_cast<float>(timer->timeNeed));
    if (left > 0) return;
    // Set before the panel opens, so a further tick returns at the top and cannot open a second
    // one.
    isCompelete = true;
    ShowFrame(FrameData::FrameEnum::UI_FinishExplore);
    // When called from OnEnable nothing is registered yet, so there is nothing to take back.
    if (ticking) NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &AdventureExplore::Tick));
    ticking = false;
}

void AdventureExplore::FinishExplore(NoticeEnum, engine::Args&) {
    // If Collect refuses, it sends no closing notice and this window stays open.
    Collect(adventureID);
}

void AdventureExplore::CloseExplore(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void AdventureExplore::SpeedUp() {
    TimedWork::SpeedUp(kSlot, AdReason::ExploreTime);
}

bool AdventureExplore::Collect(int level) {
    auto& timers = TimerModule::Instance();
    // The countdown is the proof that a reward is still due. Deleting it below makes a repeated
    // call end here, so one exploration cannot pay twice.
    if (!timers.HaveKey(kSlot)) {
        engine::Log::Warning("AdventureExplore: no exploration to collect; level " + std::to_string(level) +
                             " is not counted again");
        return false;
    }
    if (timers.GetNextTime(kSlot) > 0) {
        engine::Log::Warning("AdventureExplore: the exploration of level " + std::to_string(level) +
                             " still has time left; nothing is collected");
        return false;
    }
    // The step is counted before the rewards are drawn, because RollRewards reads the cleared
    // steps for the trade route. The team is not released here, so its size is still known to the
    // draw.
    AdventureModule::Instance().UpgradeAdventure(level);
    timers.DeleteTimer(kSlot);
    MyTool::AddListItem(RollRewards(level));
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTURELEVELMAP2);
    NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE, engine::Args{engine::Box(kAdventureTypeMain)});
    // Sent last; an open exploration window hears it in CloseExplore and hides itself.
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREEXPLORE);
    return true;
}

std::vector<RewardSeri> AdventureExplore::RollRewards(int level) {
    std::vector<RewardSeri> rewards;
    auto row = AdventureData::GetData(level);
    if (!row) return rewards;  // logged by the table

    if (MyTool::GetHomeLevel() > 2 && AdventureModule::Instance().FindAdventureLevel2() <= 1) {
        auto& routes = KoroGame::TradeRoutesModule::Instance();
        // A route is fetched only after the check that one can still be added; otherwise this
        // reward is left out and the rest follows as usual.
        if (routes.CanAddTEMRoute()) rewards.emplace_back(routes.GetATEMRoute(), 1);
    }

    const int members = static_cast<int>(KoroGame::RoleModule::Instance().GetWokringRole(kSlot).size());
    auto percentRow = NumValueData::GetData(NumValueData::NumValueEnum::PigCountExploreValue);
    const int percent = percentRow ? static_cast<int>(percentRow->Value) : 0;
    // With 10 percent and 3 members the factor is 10 * 2 / 100 + 1 = 1.2. A base of 33 at
    // technology 1 then gives 39.6, paid as 39. Without the percent row the team size has no
    // effect.
    const float scale = static_cast<float>(percent * (members - 1)) / 100.0f + 1.0f;
    const float technology = KoroGame::AllTechnologyModule::Instance().exploreReward;
    const int base[] = {static_cast<int>(row->Item1Count), static_cast<int>(row->Item2Count),
                        static_cast<int>(row->Item3Count)};
    for (int i = 0; i < 3; ++i)
        rewards.emplace_back(i + 1, static_cast<int>(scale * (technology * static_cast<float>(base[i]))));

    const int most = static_cast<int>(row->Count_GetItems);
    const int top = static_cast<int>(row->Level_GetItems);
    // The upper bound is exclusive, hence the + 1: a maximum of 3 draws 0, 1, 2 or 3 items. A
    // maximum of 0 or less draws none.
    const int draws = most > 0 ? engine::Random::Range(0, most + 1) : 0;
    auto& items = KoroGame::ItemsModule::Instance();
    for (int d = 0; d < draws; ++d) {
        const int itemLevel = top >= 1 ? engine::Random::Range(1, top + 1) : 0;
        const std::vector<int> pool = items.FindAllItemsDataByLevel(itemLevel);
        if (pool.empty()) {
            engine::Log::Error("AdventureExplore: no item of level " + std::to_string(itemLevel) +
                               " for a random find of level " + std::to_string(level));
            // A draw that finds no item is lost, not repeated, so fewer items than drawn can
            // result.
            continue;
        }
        // Draws are independent and are not merged, so the same item can appear on several lines.
        rewards.emplace_back(
            pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))], 1);
    }
    return rewards;
}

void AdventureExplore::RegisterComponent() {
    using engine::Field;
    using T = AdventureExplore;
    engine::ComponentRegistry::Register<T>(
        "AdventureExplore", {Field<T>("slider", &T::slider), Field<T>("timeText", &T::timeText),
                             Field<T>("mapParent", &T::mapParent), Field<T>("mapPositions", &T::mapPositions),
                             Field<T>("maps", &T::maps), Field<T>("explorePigs", &T::explorePigs),
                             Field<T>("adButton", &T::adButton)});
}
