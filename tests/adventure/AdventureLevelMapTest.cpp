#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureLevelMap.h"
#include "adventure/AdventureLevelMap2.h"
#include "adventure/Level.h"
#include "adventure/Level2.h"
#include "engine/Clock.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "state/AllTechnologyModule.h"
#include "state/TimerModule.h"
#include "tests/adventure/AdventureMapsTest.h"

namespace advmaps {
namespace {

using KoroFramework::NoticeTool;

constexpr int kTeam = 231;

class AdventureLevelMapTest : public AdventureMapsTest {
  protected:
    static std::string StateOf(const std::vector<engine::Ref<engine::GameObject>>& states) {
        static const char* const names[] = {"locked", "current", "cleared"};
        std::string out;
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i] && states[i]->ActiveSelf())
                out += out.empty() ? names[i] : std::string("+") + names[i];
        return out;
    }
    AdventureLevelMap2* OpenSteps(int level) {
        auto* steps = Open<AdventureLevelMap2>(Frame::UI_AdventureLevelMap2, level, 0);
        Clear();
        return steps;
    }
    Level2* Step(AdventureLevelMap2* map, int s) { return map->levelButton[s]->GetComponent<Level2>(); }
};

// Areas 1 to 4 hold eight levels, later areas twelve.
TEST_F(AdventureLevelMapTest, AButtonOfAnAreaNamesItsLevel) {
    struct Case {
        int button, area, level;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{1, 2, 9}, Case{8, 4, 32}, Case{1, 5, 33}, Case{12, 5, 44},
                          Case{12, 6, 56}, Case{1, 7, 57}})
        EXPECT_EQ(Level::LevelOf(c.button, c.area), c.level) << c.button << " of area " << c.area;
}

// With level 18 current the map of area 3 shows 17 cleared, 18 current and 19 to 24 locked,
// the box on every fourth level; its start goes to level 18 whatever is pressed, with the team.
TEST_F(AdventureLevelMapTest, TheLevelMapShowsTheAreaAgainstTheCurrentLevelAndStartsIt) {
    SetProgress(18, 0);
    auto* map = Open<AdventureLevelMap>(Frame::UI_AdventureLevelMap, 3);
    ASSERT_TRUE(map) << ErrorText();
    EXPECT_EQ(map->selectedLevel, 18);
    ASSERT_EQ(map->levelButton.size(), 8u);
    std::vector<std::string> seen;
    for (const auto& button : map->levelButton) {
        ASSERT_TRUE(button->ActiveSelf());
        auto* level = button->GetComponent<Level>();
        seen.push_back(std::to_string(level->level) + " " + StateOf(level->states) +
                       (level->box->ActiveSelf() ? " box" : ""));
        EXPECT_EQ(level->levelText->text, engine::NumberText::Format(Tr("章节"), level->level));
        EXPECT_FALSE(level->flag->ActiveSelf());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"17 cleared", "18 current", "19 locked", "20 locked box",
                                              "21 locked", "22 locked", "23 locked", "24 locked box"}));
    Clear();
    ASSERT_TRUE(Press(map->startButton));
    EXPECT_EQ(Opened(), "48:18,3 51");
    EXPECT_EQ(Sent(), std::vector<std::string>{"CLOSEADVENTURELEVELMAP"});
    EXPECT_FALSE(IsOpen(Frame::UI_AdventureLevelMap));
}

// Area 5 holds twelve levels; the picture has a button for each.
TEST_F(AdventureLevelMapTest, ALaterAreaShowsItsTwelveLevels) {
    SetProgress(33, 0);
    auto* map = Open<AdventureLevelMap>(Frame::UI_AdventureLevelMap, 5);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->levelButton.size(), 12u);
    EXPECT_EQ(map->levelButton[11]->GetComponent<Level>()->level, 44);
    EXPECT_EQ(StateOf(map->levelButton[0]->GetComponent<Level>()->states), "current");
}

// Both level windows lead back to the area map's main tab; the step map also closes the team.
TEST_F(AdventureLevelMapTest, TheWayBackLeadsToTheAreaMapsMainTab) {
    SetProgress(18, 1);
    auto* map = Open<AdventureLevelMap>(Frame::UI_AdventureLevelMap, 3);
    ASSERT_TRUE(map);
    Clear();
    ASSERT_TRUE(Press(map->backButton));
    ASSERT_EQ(Notices(NoticeEnum::UPDATEADVENTUREAREAMAP).size(), 1u);
    const engine::Args back = Notices(NoticeEnum::UPDATEADVENTUREAREAMAP)[0].args;
    EXPECT_EQ(engine::Arg<Frame>(back, 0), Frame::UI_AdventureAreaMap);
    EXPECT_EQ(engine::Arg<AdventureType>(back, 1), AdventureType::main);
    EXPECT_TRUE(engine::Arg<bool>(back, 2));
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    EXPECT_FALSE(IsOpen(Frame::UI_AdventureLevelMap));

    auto* steps = OpenSteps(18);
    ASSERT_TRUE(steps);
    ASSERT_TRUE(Press(steps->backButton));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UPDATEADVENTUREAREAMAP", "CLOSEADVENTUREROLEBAG",
                                                "CLOSEADVENTURELEVELMAP2"}));
    EXPECT_FALSE(IsOpen(Frame::UI_AdventureLevelMap2));

    for (NoticeEnum closer : {NoticeEnum::CLOSEOTHERADVENTUREUI, NoticeEnum::CLOSEADVENTURELEVELMAP}) {
        ASSERT_TRUE(Open<AdventureLevelMap>(Frame::UI_AdventureLevelMap, 3));
        NoticeTool::Broadcast(closer);
        StepFrames(2);
        EXPECT_FALSE(IsOpen(Frame::UI_AdventureLevelMap)) << NoticeName(closer);
    }
}

// Level 18 (explore, fight, fight, special) with two steps done: the first two done, the third
// due with its kind's caption and picture, the last locked; the spare button hidden; the area's
// background under the map. Only the due step reacts.
TEST_F(AdventureLevelMapTest, TheStepMapShowsTheDueStepAndOnlyItStarts) {
    SetProgress(18, 2);
    SetTeam(1);
    auto* map = OpenSteps(18);
    ASSERT_TRUE(map) << ErrorText();
    std::vector<std::string> seen;
    for (const auto& button : map->levelButton)
        seen.push_back(button->ActiveSelf() ? StateOf(button->GetComponent<Level2>()->states) : "hidden");
    // The step states read as the level states: done as cleared, due as current.
    EXPECT_EQ(seen, (std::vector<std::string>{"cleared", "cleared", "current", "locked", "hidden"}));
    EXPECT_EQ(Step(map, 2)->type, AdventureEventType::fight);
    EXPECT_EQ(Step(map, 2)->levelNameText->text, Tr("普通战斗"));
    EXPECT_EQ(Step(map, 2)->signPic->sprite, Level2::kFightSign);
    EXPECT_EQ(map->stageText->text, engine::NumberText::Format(Tr("章节"), 18));
    ASSERT_EQ(map->mapParent->ChildCount(), 1);
    EXPECT_EQ(map->mapParent->Child(0)->Name(), "AdventureMapBG03");

    ASSERT_TRUE(Press(map->levelButton[3]));
    ASSERT_TRUE(Press(map->levelButton[0]));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(Sounds(), std::vector<int>{});
    EXPECT_EQ(Opened(), "");
}

// The due step by its kind: a fight and a boss fight send FIGHTBEGIN for the main adventure, the
// special step opens its event; each closes the team, the bottom bar, the step and area maps.
TEST_F(AdventureLevelMapTest, ADueFightBossOrSpecialStepStartsItsWindowOrFight) {
    SetTeam(1);
    struct Case {
        int level, steps;
        std::string fight, opened;
    };
    for (const Case& c :
         {Case{18, 1, "18,1,false", ""}, Case{24, 3, "24,3,true", ""}, Case{18, 3, "", "50:18"}}) {
        SCOPED_TRACE(c.level * 10 + c.steps);
        SetProgress(c.level, c.steps);
        auto* map = OpenSteps(c.level);
        ASSERT_TRUE(map);
        ASSERT_TRUE(Press(map->levelButton[c.steps]));
        std::string fight;
        for (const auto& heard : Notices(NoticeEnum::FIGHTBEGIN)) {
            fight = std::to_string(engine::Arg<int>(heard.args, 0)) + "," +
                    std::to_string(engine::Arg<int>(heard.args, 1)) + "," +
                    (engine::Arg<bool>(heard.args, 2) ? "true" : "false");
            EXPECT_EQ(engine::Arg<AdventureType>(heard.args, 3), AdventureType::main);
        }
        EXPECT_EQ(fight, c.fight);
        EXPECT_EQ(Opened(), c.opened);
        std::vector<std::string> expected = {"CLOSEADVENTUREROLEBAG", "SETBASETABSTATE",
                                             "CLOSEADVENTURELEVELMAP2", "CLOSEADVENTUREAREAMAP"};
        if (!c.fight.empty()) expected.insert(expected.begin(), "FIGHTBEGIN");
        EXPECT_EQ(Sent(), expected);
        EXPECT_FALSE(engine::Arg<bool>(Notices(NoticeEnum::SETBASETABSTATE)[0].args, 0));
        EXPECT_TRUE(Closed(Frame::TopFence));
        EXPECT_EQ(Sounds(), std::vector<int>{1});
        StepFrames(2);
        EXPECT_FALSE(IsOpen(Frame::UI_AdventureLevelMap2));
        KoroGame::KoroFrame::HideAllFrame();
        StepFrames(2);
    }
}

// An exploration lasts ExploreTime times the technology factor, cut to whole seconds, and opens
// the exploration window; the step map, the team and the area map close and the top bar goes.
TEST_F(AdventureLevelMapTest, AnExplorationRunsItsTimeByTheTechnologyFactorCutToSeconds) {
    SetTeam(5);
    struct Case {
        float factor;
        int seconds;
    };
    for (const Case& c : {Case{1.0f, 600}, Case{0.85f, 510}, Case{0.84985f, 509}}) {
        SCOPED_TRACE(c.seconds);
        SetProgress(43, 0);  // area 5, ExploreTime 600
        KoroGame::AllTechnologyModule::Instance().exploreTime = c.factor;
        auto* map = OpenSteps(43);
        ASSERT_TRUE(map);
        ASSERT_EQ(Step(map, 0)->type, AdventureEventType::explore);
        EXPECT_EQ(Step(map, 0)->signPic->sprite, Level2::kExploreSign);
        ASSERT_TRUE(Press(map->levelButton[0]));
        auto* timer = KoroGame::TimerModule::Instance().GetTimerData(kTeam);
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->timeNeed, c.seconds);
        EXPECT_EQ(timer->count, 1);
        EXPECT_FALSE(timer->auto_);
        EXPECT_EQ(Opened(), "49:43");
        EXPECT_EQ(Sent(), (std::vector<std::string>{"CLOSEADVENTUREROLEBAG", "CLOSEADVENTURELEVELMAP2",
                                                    "CLOSEADVENTUREAREAMAP"}));
        KoroGame::TimerModule::Instance().DeleteTimer(kTeam);
        KoroGame::KoroFrame::HideAllFrame();
        StepFrames(2);
    }
}

// The refusals of a due step: a running exploration (a log line only), an empty team, and an
// exploration with fewer pigs than the area's number.
TEST_F(AdventureLevelMapTest, AStepIsRefusedDuringAnExplorationWithoutPigsOrWithTooFewExplorers) {
    SetProgress(25, 0);  // area 4, explore first
    auto* map = OpenSteps(25);
    ASSERT_TRUE(map);
    ASSERT_TRUE(Press(map->levelButton[0]));
    CloseDialog();
    SetTeam(3);
    ASSERT_TRUE(Press(map->levelButton[0]));
    CloseDialog();
    EXPECT_EQ(Messages(), (std::vector<std::string>{Tr("缺少猪猪"),
                                                    engine::NumberText::Format(Tr("探索猪猪人数不足"), 4)}));
    EXPECT_FALSE(KoroGame::TimerModule::Instance().HaveKey(kTeam));

    KoroGame::TimerModule::Instance().AddTimer(kTeam, 0, engine::Clock::Now(), 100, 1, false);
    SetTeam(4);
    Clear();
    ASSERT_TRUE(Press(map->levelButton[0]));
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(Sounds(), std::vector<int>{});
    EXPECT_EQ(KoroGame::TimerModule::Instance().GetTimerData(kTeam)->timeNeed, 100);
}

}  // namespace
}  // namespace advmaps
