#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/AdventureExplore.h"
#include "adventure/ExplorePig.h"
#include "adventure/FinishExploreUI.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/AdReason.h"
#include "state/AdventureModule.h"
#include "state/AllTechnologyModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/AdventureData.h"
#include "tables/RoleData.h"
#include "tables/RootModule.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using namespace KoroGame;
using KoroFramework::NoticeTool;

constexpr int kSlot = AdventureModule::adventureSlotID;
constexpr int kLevel = 1;  // 60 s; 50 coins, 20 wood, 15 stone

// The timed exploration on the shipped game: a team on the adventure map, an exploration started
// as the step button starts it, its window, the end panel and the transition.
class ExplorePlayTest : public StartRoadTest {
  protected:
    void Enter() {
        StartPlayingAtHomeLevel5("u1");
        NoticeTool::Broadcast(NoticeEnum::NOTICEADVENTURE);
        StepFrames(2);
    }
    void Reload() {
        KoroFramework::RootModule::DestroyInstance();
        NoticeTool::UnRegisterAll();
        Enter();
    }
    static void Team(int n) {
        auto& roles = RoleModule::Instance();
        for (int i = 0; i < n; ++i) {
            const int pig = RoleData::GetKeys()[static_cast<std::size_t>(i)];
            roles.AddRole(pig);
            roles.SetWorkingPlace(pig, kSlot, RoleState::fighting);
        }
    }
    // What the step button does with a due explore step.
    void StartExploring(int level) {
        auto row = AdventureData::GetData(level);
        ASSERT_TRUE(row);
        const int seconds = static_cast<int>(AllTechnologyModule::Instance().exploreTime *
                                             static_cast<float>(row->ExploreTime));
        TimerModule::Instance().AddTimer(kSlot, 0, engine::Clock::Now(), seconds, 1, false);
        KoroFrame::ShowFrame(FrameEnum::UI_AdventureExplore, level);
        NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
        NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTURELEVELMAP2);
        NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREAREAMAP);
        KoroFrame::HideFrame(FrameEnum::TopFence);
        StepFrames(2);
    }
    template <typename T>
    T* Window(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    static int Count(int id) { return ItemsModule::Instance().GetItemsCount(id); }
    static std::string Say(const std::string& key) { return LanguageModule::Instance().GetLanguage(key); }
    static std::vector<bool> Shown(const AdventureExplore& ui) {
        std::vector<bool> shown;
        for (const auto& figure : ui.explorePigs)
            shown.push_back(figure && figure->ActiveSelf());
        return shown;
    }
    static std::string State(const AdventureExplore& ui, int figure) {
        auto* pig = ui.explorePigs[static_cast<std::size_t>(figure)]->GetComponent<ExplorePig>();
        return pig && pig->anim ? pig->anim->CurrentStateName() : std::string();
    }
    static int Popups(const AdventureExplore& ui) {
        engine::GameObject* pigs = ui.explorePigs[0]->Parent();
        int n = 0;
        for (int i = 0; i < pigs->ChildCount(); ++i)
            if (pigs->Child(i)->Name() == "ExploreResourcesLog") ++n;
        return n;
    }
};

TEST_F(ExplorePlayTest, TheTeamWalksOverTheMovingGroundUntilTheSpeedUpAndThePanelsPayTheExplorationOnce) {
    auto window = OffscreenWindow();
    Enter();
    engine::Random::Seed(11);
    Team(3);
    StartExploring(kLevel);
    auto* ui = Window<AdventureExplore>(FrameEnum::UI_AdventureExplore);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->adventureID, kLevel);
    EXPECT_FALSE(IsOpen(FrameEnum::TopFence));
    EXPECT_EQ(Shown(*ui), (std::vector<bool>{true, true, true, false, false, false, false, false}));
    ASSERT_TRUE(ui->mapParent);
    ASSERT_EQ(ui->mapParent->ChildCount(), 3) << "a row of ground tiles of area 1";
    StepFrames(3);
    EXPECT_EQ(State(*ui, 2), "torch") << "the third of three carries the torch";
    EXPECT_EQ(State(*ui, 0), "walk");
    EXPECT_EQ(State(*ui, 1), "walk");
    const float x = ui->mapParent->Child(0)->transform().LocalPosition().x;
    StepFrames(30);
    EXPECT_LT(ui->mapParent->Child(0)->transform().LocalPosition().x, x) << "the ground moves";

    // The pigs find things on their way: popups rise over them and go.
    int popups = 0;
    for (int s = 0; s < 8; ++s) {
        StepSeconds(1);
        popups = std::max(popups, Popups(*ui));
    }
    EXPECT_GT(popups, 0);
    for (int f = 0; f < 600 && Popups(*ui) == 0; ++f)
        StepFrames(1);
    Shoot(*window, "explore-find", 4);
    const int left = TimerModule::Instance().GetNextTime(kSlot);
    EXPECT_GT(left, 40);
    EXPECT_EQ(ui->timeText->text, Say("剩余时间") + MyTool::TimeFormat(left));
    EXPECT_NEAR(ui->slider->Value(), 1.0f - static_cast<float>(left) / 60.0f, 1e-4);
    Shoot(*window, "explore-walking", 40);

    // The speed-up offer; the diamonds finish the exploration at the next tick.
    Record(NoticeEnum::FRAME_ADD);
    ASSERT_TRUE(PressButton(ui->adButton->gameObject().Path()));
    StepFrames(2);
    auto offers = Windows(FrameEnum::UI_ADCommon);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(engine::Arg<AdReason>(offers[0], 1), AdReason::ExploreTime);
    EXPECT_TRUE(engine::Arg<bool>(offers[0], 4));
    EXPECT_EQ(engine::Arg<int>(offers[0], 5), TimerModule::Instance().GetNextTime(kSlot));
    engine::Arg<std::function<void()>>(offers[0], 3)();
    KoroFrame::HideFrame(FrameEnum::UI_ADCommon);
    StepSeconds(1.2);
    EXPECT_TRUE(ui->isCompelete);
    auto* finish = Window<FinishExploreUI>(FrameEnum::UI_FinishExplore);
    ASSERT_TRUE(finish);
    Shoot(*window, "explore-finish", 30);

    // Confirming plays the transition; the exploration is paid at its middle.
    const int coins = Count(1), wood = Count(2), stone = Count(3);
    Record(NoticeEnum::FIGHTCLEAR2);
    Record(NoticeEnum::FINSHEXPLORE);
    ASSERT_TRUE(PressButton(finish->comfirmButton->gameObject().Path()));
    StepFrames(2);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Transition));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_FinishExplore));
    Shoot(*window, "explore-transition", 36);
    StepSeconds(1.5);
    EXPECT_EQ(Notices(NoticeEnum::FIGHTCLEAR2).size(), 1u);
    EXPECT_EQ(Notices(NoticeEnum::FINSHEXPLORE).size(), 1u);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Transition));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureExplore));
    EXPECT_FALSE(TimerModule::Instance().HaveKey(kSlot));
    auto bags = Windows(FrameEnum::UI_RewardBag);
    ASSERT_EQ(bags.size(), 1u);
    const auto lines = engine::Arg<std::vector<RewardSeri>>(bags[0], 1);
    // At home level 5 a trade route may lead the list; coins, wood and stone follow it.
    const std::size_t first = !lines.empty() && lines[0].itemID > 3 ? 1 : 0;
    ASSERT_GE(lines.size(), first + 3);
    std::vector<std::pair<int, int>> resources;
    for (std::size_t i = first; i < first + 3; ++i)
        resources.emplace_back(lines[i].itemID, lines[i].count);
    EXPECT_EQ(resources, (std::vector<std::pair<int, int>>{{1, 60}, {2, 24}, {3, 18}}));
    // The find after them may be coins, wood or stone once more.
    auto paid = [&lines](int id) {
        int n = 0;
        for (const RewardSeri& line : lines)
            if (line.itemID == id) n += line.count;
        return n;
    };
    EXPECT_EQ(Count(1), coins + paid(1));
    EXPECT_EQ(Count(2), wood + paid(2));
    EXPECT_EQ(Count(3), stone + paid(3));
    EXPECT_EQ(AdventureModule::Instance().FindAdventureLevel2(), 1);
    EXPECT_EQ(RoleModule::Instance().GetWokringRole(kSlot).size(), 3u);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_RewardBag));
    Shoot(*window, "explore-rewards", 30);

    // The transition of a fight later sends FINSHEXPLORE again: nothing more is paid.
    NoticeTool::Broadcast(NoticeEnum::FINSHEXPLORE);
    EXPECT_EQ(Count(1), coins + paid(1));
    EXPECT_EQ(AdventureModule::Instance().FindAdventureLevel2(), 1);
}

TEST_F(ExplorePlayTest, AnExplorationWhoseTimeRanOutWhileTheGameWasClosedShowsItsEndPanelAtOnce) {
    Enter();
    Team(2);
    StartExploring(kLevel);
    engine::Clock::Advance(600);
    Reload();
    // Entering the adventure map, the area map jumps into the running exploration.
    StepFrames(2);
    ASSERT_EQ(Frames().GetFrames(FrameEnum::UI_AdventureExplore).size(), 1u) << ErrorText();
    auto* ui = Window<AdventureExplore>(FrameEnum::UI_AdventureExplore);
    ASSERT_TRUE(ui);
    EXPECT_EQ(Shown(*ui), (std::vector<bool>{true, true, false, false, false, false, false, false}));
    StepFrames(3);
    EXPECT_EQ(State(*ui, 0), "torch") << "the first of two carries the torch";
    EXPECT_TRUE(ui->isCompelete);
    StepSeconds(3);
    EXPECT_EQ(Frames().GetFrames(FrameEnum::UI_FinishExplore).size(), 1u) << "later ticks open no more";
    EXPECT_EQ(Popups(*ui), 0) << "no finds once the time is up";
}

// A fight's end uses the same transition: both notices go out once, in order, and a running
// exploration is not paid by it. The bottom bar stays in reach over the exploration window.
TEST_F(ExplorePlayTest, TheTransitionOfAFightPaysNoRunningExplorationWhichGoesOnWhenThePlayerGoesHome) {
    Enter();
    Team(1);
    StartExploring(kLevel);
    const int coins = Count(1);
    Record(NoticeEnum::FIGHTCLEAR2);
    Record(NoticeEnum::FINSHEXPLORE);
    KoroFrame::ShowFrame(FrameEnum::UI_Transition);
    StepSeconds(2);
    std::vector<std::string> order;
    for (const Heard& h : Notices())
        order.emplace_back(NoticeName(h.id));
    EXPECT_EQ(order, (std::vector<std::string>{"FIGHTCLEAR2", "FINSHEXPLORE"}));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Transition));
    EXPECT_EQ(Count(1), coins);
    EXPECT_TRUE(TimerModule::Instance().HaveKey(kSlot));
    EXPECT_TRUE(IsOpen(FrameEnum::UI_AdventureExplore));
    EXPECT_EQ(AdventureModule::Instance().FindAdventureLevel2(), 0);

    // The window leaves the bottom bar free: the player goes home, the exploration goes on.
    ASSERT_TRUE(PressButton("Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton3"));
    StepFrames(3);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureExplore));
    EXPECT_TRUE(TimerModule::Instance().HaveKey(kSlot));
}

// The window of the first level of each area over that area's ground, with a team of four; with
// SNOUT_SCREENSHOT_DIR set the pictures are kept there.
TEST_F(ExplorePlayTest, EachAreaIsExploredOverItsOwnGround) {
    auto window = OffscreenWindow();
    Enter();
    Team(4);
    for (int level : {1, 9, 17, 25, 33, 45, 57}) {
        SCOPED_TRACE(level);
        StartExploring(level);
        auto* ui = Window<AdventureExplore>(FrameEnum::UI_AdventureExplore);
        ASSERT_TRUE(ui);
        ASSERT_EQ(ui->mapParent->ChildCount(), 3);
        const int area = static_cast<int>(AdventureData::GetData(level)->AreaID);
        EXPECT_EQ(ui->mapParent->Child(0)->Name(), "Ground" + std::to_string(area));
        Shoot(*window, "explore-area" + std::to_string(area), 20);
        KoroFrame::HideFrame(FrameEnum::UI_AdventureExplore);
        TimerModule::Instance().DeleteTimer(kSlot);
        StepFrames(2);
    }
}

}  // namespace
}  // namespace startroad
