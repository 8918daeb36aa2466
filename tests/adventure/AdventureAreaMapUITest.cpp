#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureAreaMapUI.h"
#include "adventure/AdventureManager.h"
#include "engine/Clock.h"
#include "engine/NumberText.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/AdReason.h"
#include "state/BranchAdventureModule.h"
#include "state/ResourcesAdventureTimesModule.h"
#include "state/TimerModule.h"
#include "tests/adventure/AdventureMapsTest.h"

namespace advmaps {
namespace {

using KoroFramework::NoticeTool;

class AdventureAreaMapUITest : public AdventureMapsTest {
  protected:
    // Whether the object is shown, for the lists of the window's template.
    static std::vector<bool> Shown(const std::vector<engine::Ref<engine::GameObject>>& list) {
        std::vector<bool> out;
        for (const auto& o : list)
            out.push_back(o && o->ActiveSelf());
        return out;
    }
    AdventureAreaMapUI* Enter(AdventureType kind = AdventureType::main) {
        NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE, engine::Args{engine::Box(kind)});
        StepFrames(1);
        return Window<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap);
    }
    static void SetAttempts(int n) {
        auto& times = KoroGame::ResourcesAdventureTimesModule::Instance();
        times.adventureTimes = n;
        times.SaveMessage();
    }
};

// The map's entry opens the area map with the kind and the id (1 without one), the top bar
// closed before and opened after it so that it lies above.
TEST_F(AdventureAreaMapUITest, EnteringTheMapOpensTheAreaMapBetweenTheTopBarsClosingAndOpening) {
    auto manager = engine::GameObject::Create("Manager");
    manager->AddComponent<AdventureManager>();
    SetProgress(1, 0);
    for (auto [args, expected] :
         {std::pair{engine::Args{engine::Box(AdventureType::main)}, std::string("46:kind0,false,1 3")},
          std::pair{engine::Args{engine::Box(AdventureType::branch), engine::Box(2)},
                    std::string("46:kind2,false,2 3")}}) {
        Clear();
        NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE, args);
        EXPECT_EQ(Opened(), expected);
        ASSERT_EQ(Notices(NoticeEnum::FRAME_DEL).size(), 1u);
        EXPECT_EQ(engine::Arg<Frame>(Notices(NoticeEnum::FRAME_DEL)[0].args, 0), Frame::TopFence);
        EXPECT_EQ(Notices()[0].id, NoticeEnum::FRAME_DEL) << "the top bar goes first";
    }
    manager->SetActive(false);
    Clear();
    NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE, engine::Args{engine::Box(AdventureType::main)});
    EXPECT_EQ(Opened(), "") << "an inactive map does not answer";
}

// Entering the main tab: the first level of an area with nothing done shows the map; a later
// level with nothing done opens its area's level map; a level half done its step map and the
// team; a running exploration the step map and the exploration.
TEST_F(AdventureAreaMapUITest, TheMainTabJumpsIntoTheLevelThatIsUnderWay) {
    auto manager = engine::GameObject::Create("Manager");
    manager->AddComponent<AdventureManager>();
    struct Case {
        int level, steps;
        bool exploring;
        std::string opened;
        bool mapShown;
    };
    for (const Case& c :
         {Case{1, 0, false, "", true}, Case{17, 0, false, "", true}, Case{18, 0, false, "47:3", false},
          Case{18, 2, false, "48:18 51", false}, Case{18, 0, true, "48:18 49:18", false}}) {
        SCOPED_TRACE(c.level * 10 + c.steps);
        SetProgress(c.level, c.steps);
        auto& timers = KoroGame::TimerModule::Instance();
        if (c.exploring) timers.AddTimer(231, 0, engine::Clock::Now(), 600, 1, false);
        Clear();
        AdventureAreaMapUI* map = Enter();
        ASSERT_TRUE(map) << ErrorText();
        EXPECT_EQ(Opened({Frame::UI_AdventureAreaMap, Frame::TopFence}), c.opened);
        EXPECT_EQ(map->lands[0]->ActiveSelf(), c.mapShown);
        EXPECT_FALSE(map->lands[1]->ActiveSelf() || map->lands[2]->ActiveSelf());
        timers.DeleteTimer(231);
        KoroGame::KoroFrame::HideAllFrame();
        StepFrames(2);
    }
}

// Level 17 is the first of area 3: the covers of areas 1 to 3 are lifted, the marker stands on
// area 3 only; the main tab's own button is the highlighted one.
TEST_F(AdventureAreaMapUITest, TheMainTabLiftsTheCoversUpToTheCurrentArea) {
    SetProgress(17, 0);
    auto* map = Open<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap, AdventureType::main, false, 1);
    ASSERT_TRUE(map) << ErrorText();
    EXPECT_EQ(map->areaNow, 3);
    EXPECT_EQ(Shown(map->islandCover), (std::vector<bool>{false, false, false, true, true, true, true}));
    EXPECT_EQ(Shown(map->areaLevelButton),
              (std::vector<bool>{false, false, true, false, false, false, false}));
    EXPECT_FALSE(map->negativeButtons[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(map->activeButtons[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(map->negativeButtons[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(map->lockButtons[0]->gameObject().ActiveSelf()) << "area 3 has the islands open";
    EXPECT_TRUE(map->lockButtons[1]->gameObject().ActiveSelf()) << "no branch type is open";
}

// A map opened without isBack runs the jump rules again when the main tab is pressed; the way
// back from a level window (isBack) shows the tab and stays.
TEST_F(AdventureAreaMapUITest, TheMainTabJumpsAgainUnlessTheMapWasReachedOnTheWayBack) {
    SetProgress(18, 0);
    auto* map = Open<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap, AdventureType::main, false, 1);
    ASSERT_TRUE(map);
    EXPECT_EQ(Opened(), "46:kind0,false,1 47:3");
    Clear();
    map->MainTab();
    EXPECT_EQ(Opened(), "47:3");
    EXPECT_EQ(Sent(), std::vector<std::string>{"CLOSEOTHERADVENTUREUI"});
    EXPECT_EQ(Sounds(), std::vector<int>{8});

    Clear();
    NoticeTool::Broadcast(NoticeEnum::UPDATEADVENTUREAREAMAP,
                          engine::Args{engine::Box(Frame::UI_AdventureAreaMap),
                                       engine::Box(AdventureType::main), engine::Box(true)});
    EXPECT_EQ(Opened(), "");
    EXPECT_TRUE(map->lands[0]->ActiveSelf());
    map->MainTab();
    EXPECT_EQ(Opened(), "") << "isBack is kept by a set-up without it";
}

// The refusals of the tabs and start buttons, each in the message dialog and nothing else.
TEST_F(AdventureAreaMapUITest, LockedTabsAndAFinishedAdventureAreRefusedInTheMessageDialog) {
    SetProgress(8, 0);
    auto* map = Open<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap, AdventureType::main, true, 1);
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->lockButtons[0]->gameObject().ActiveSelf()) << "area 1";
    for (const auto& lock : map->lockButtons) {
        ASSERT_TRUE(Press(lock));
        CloseDialog();
    }
    map->ResourcesTab();
    map->BranchTab();
    CloseDialog();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{Tr("资源岛开放"), Tr("支线开放"), Tr("资源岛开放"), Tr("支线开放")}));
    EXPECT_FALSE(KoroGame::AccountModule::Instance().HasKey("ENTERRESOURCES"));
    EXPECT_EQ(map->type, AdventureType::main);

    SetProgress(57, 0);
    Clear();
    ASSERT_TRUE(Press(map->mainStartButton));
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("已通关")});
    EXPECT_EQ(Windows(Frame::UI_AdventureLevelMap).size(), 0u);
    CloseDialog();
    SetProgress(18, 0);
    map->MainTab();  // the tab shown again takes the area
    Clear();
    ASSERT_TRUE(Press(map->mainStartButton));
    EXPECT_EQ(Opened(), "47:3");
    EXPECT_FALSE(map->lands[0]->ActiveSelf());
}

// The resources tab's dot shows at level 9 until the tab has been opened once, and stays off
// from then on; the start needs an attempt and opens the chosen island with the team.
TEST_F(AdventureAreaMapUITest, TheResourcesTabRemembersItsFirstVisitAndStartsTheChosenIsland) {
    SetProgress(9, 0);
    auto* map = Open<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap, AdventureType::main, true, 1);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->resourceRedDot->ActiveSelf());
    ASSERT_TRUE(Press(map->negativeButtons[1]));
    EXPECT_EQ(map->type, AdventureType::resources);
    EXPECT_TRUE(map->lands[1]->ActiveSelf());
    EXPECT_FALSE(map->resourceRedDot->ActiveSelf());
    EXPECT_EQ(KoroGame::AccountModule::Instance().LoadInt("ENTERRESOURCES"), 1);
    SetProgress(10, 0);
    map->MainTab();
    EXPECT_FALSE(map->resourceRedDot->ActiveSelf());

    map->ResourcesTab();
    Clear();
    ASSERT_TRUE(Press(map->resourcesLevelButton[2]));
    EXPECT_EQ(map->resourcesAdventureID, 3);
    EXPECT_EQ(map->resourcesSelectedSign->transform().Position(),
              map->resourcesLevelButton[2]->gameObject().transform().Position());
    ASSERT_TRUE(Press(map->resourcesStartButton));
    EXPECT_EQ(Opened(), "58:3 51");
    EXPECT_EQ(Sounds(), (std::vector<int>{14, 3}));
    EXPECT_FALSE(map->lands[1]->ActiveSelf());

    SetAttempts(0);
    map->ResourcesTab();
    Clear();
    map->ResourcesStart();
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("无资源岛次数")});
    EXPECT_EQ(Windows(Frame::UI_ResourcesLevelMap).size(), 0u);
}

// With no attempt left the ad button shows; the ad's answer gives one attempt even when it
// reports no success, and the tab is shown again. The RUN tick keeps the texts and hides the
// button at the cap.
TEST_F(AdventureAreaMapUITest, AnAdGivesOneAttemptWhateverItsResultAndTheTickFollowsTheCap) {
    SetProgress(10, 0);
    SetAttempts(0);
    auto* map = Open<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap, AdventureType::resources, true, 2);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->resourcesAdventureID, 2);
    EXPECT_EQ(map->resourcesAdvemtureTimeText->text, "0");
    ASSERT_TRUE(map->addRTimesButton->gameObject().ActiveSelf());
    Clear();
    ASSERT_TRUE(Press(map->addRTimesButton));
    auto offers = Windows(Frame::UI_ADCommon);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(engine::Arg<AdReason>(offers[0], 1), AdReason::ResourcesAdventureTime);
    EXPECT_TRUE(offers[0][3].IsNull()) << "no diamond offer";
    EXPECT_FALSE(engine::Arg<bool>(offers[0], 4));
    EXPECT_EQ(engine::Arg<int>(offers[0], 5), 0);
    engine::Arg<AdCallback>(offers[0], 2)(AdReason::ResourcesAdventureTime, false);
    EXPECT_EQ(KoroGame::ResourcesAdventureTimesModule::Instance().GetAdventureTimes(), 1);
    EXPECT_EQ(map->resourcesAdvemtureTimeText->text, "1");

    NoticeTool::Broadcast(NoticeEnum::RUN);
    EXPECT_TRUE(map->addRTimesButton->gameObject().ActiveSelf());
    EXPECT_TRUE(map->resourcesAdventureTimesRecoverText->gameObject().ActiveSelf());
    EXPECT_EQ(map->resourcesAdventureTimesRecoverText->text,
              engine::NumberText::Format(Tr("资源战斗恢复时间格式"), std::string("00:00:00")));
    SetAttempts(5);
    NoticeTool::Broadcast(NoticeEnum::RUN);
    EXPECT_EQ(map->resourcesAdvemtureTimeText->text, "5");
    EXPECT_FALSE(map->addRTimesButton->gameObject().ActiveSelf());
    EXPECT_FALSE(map->resourcesAdventureTimesRecoverText->gameObject().ActiveSelf());

    // An answer after the window has gone still gives the attempt.
    SetAttempts(2);
    KoroGame::KoroFrame::HideFrame(Frame::UI_AdventureAreaMap);
    StepFrames(2);
    ASSERT_FALSE(IsOpen(Frame::UI_AdventureAreaMap));
    engine::Arg<AdCallback>(offers[0], 2)(AdReason::ResourcesAdventureTime, true);
    EXPECT_EQ(KoroGame::ResourcesAdventureTimesModule::Instance().GetAdventureTimes(), 3);
}

// The branch tab shows the opened types with the mark of each one left to do; without a given
// type the last shown one ends selected, with one the given type; the start opens its level
// window with the team.
TEST_F(AdventureAreaMapUITest, TheBranchTabSelectsTheGivenOrTheLastOpenedType) {
    SetProgress(10, 0);
    auto& branches = KoroGame::BranchAdventureModule::Instance();
    ASSERT_TRUE(branches.AddAdventure(1));
    ASSERT_TRUE(branches.AddAdventure(2));
    branches.CompleteAdventure(2, 17004);  // type 2 moves on to 17005, still to do
    auto* map = Open<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap, AdventureType::branch, true);
    ASSERT_TRUE(map) << ErrorText();
    ASSERT_EQ(map->branchTypeButton.size(), 3u);
    ASSERT_EQ(map->branchSign.size(), 3u);
    EXPECT_EQ(map->branchTypeID, 2);
    EXPECT_TRUE(map->branchSelectedSign->ActiveSelf());
    EXPECT_EQ(map->branchSelectedSign->transform().Position(),
              map->branchTypeButton[1]->gameObject().transform().Position());
    EXPECT_FALSE(map->branchTypeButton[2]->gameObject().ActiveSelf());
    EXPECT_TRUE(map->branchSign[0]->ActiveSelf());
    EXPECT_TRUE(map->branchRedDot->ActiveSelf());
    EXPECT_FALSE(map->lockButtons[1]->gameObject().ActiveSelf());

    NoticeTool::Broadcast(
        NoticeEnum::UPDATEADVENTUREAREAMAP,
        engine::Args{engine::Box(Frame::UI_AdventureAreaMap), engine::Box(AdventureType::branch),
                     engine::Box(true), engine::Box(1)});
    EXPECT_EQ(map->branchTypeID, 1);
    EXPECT_TRUE(map->jumpToBranch);
    Clear();
    ASSERT_TRUE(Press(map->branchStartButton));
    EXPECT_EQ(Opened(), "61:1 51");
    EXPECT_FALSE(map->lands[2]->ActiveSelf());

    // A type without any branch adventure is chosen but starts nothing.
    map->SelectBranchType(2);
    Clear();
    map->BranchStart();
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(Sounds(), std::vector<int>{3});
}

TEST_F(AdventureAreaMapUITest, CloseAdventureAreaMapClosesIt) {
    SetProgress(1, 0);
    ASSERT_TRUE(Open<AdventureAreaMapUI>(Frame::UI_AdventureAreaMap, AdventureType::main));
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREAREAMAP);
    StepFrames(2);
    EXPECT_FALSE(IsOpen(Frame::UI_AdventureAreaMap));
}

}  // namespace
}  // namespace advmaps
