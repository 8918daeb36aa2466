#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureAreaMapUI.h"
#include "adventure/AdventureLevelMap.h"
#include "adventure/AdventureLevelMap2.h"
#include "adventure/AdventureSpecialEvent.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/BranchAdventureModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/RoleData.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/AdventureType.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using KoroGame::AdventureModule;
using KoroGame::KoroFrame;

// The real game on the shipped content: a player past the guide walks from the bottom bar onto
// the adventure map and through its area, level and step maps.
class AdventureMapsPlayTest : public StartRoadTest {
  protected:
    static constexpr const char* kLayer = "Canvas/Frames/layer03/";

    template <typename T>
    T* Window(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    ::testing::AssertionResult Press(const std::string& path) {
        auto pressed = PressButton(path);
        StepFrames(3);
        return pressed;
    }
    ::testing::AssertionResult Press(const engine::GameObject* object) {
        if (!object) return ::testing::AssertionFailure() << "no object";
        return Press(object->Path());
    }
    // The text of the open message dialog, then closes it ("" when none is open).
    std::string TakeDialog() {
        StepSeconds(0.2);
        auto open = Frames().GetFrames(FrameEnum::UI_WindowCommon);
        engine::GameObject* text = open.empty() ? nullptr : open.back()->gameObject().FindChild("Message");
        auto* t = text ? text->GetComponent<engine::Text>() : nullptr;
        const std::string said = t ? t->text : std::string();
        KoroFrame::HideFrame(FrameEnum::UI_WindowCommon);
        StepFrames(2);
        return said;
    }
    static std::string Say(const std::string& key) {
        return KoroGame::LanguageModule::Instance().GetLanguage(key);
    }
    static void SetProgress(int level, int steps) {
        auto& dic = AdventureModule::Instance().dic;
        dic.Clear();
        for (int l = 1; l < level; ++l)
            dic.Add(l, AdventureModule::Instance().GetAdventureCount(l));
        dic.Add(level, steps);
        AdventureModule::Instance().SaveMessage();
    }
    // Back home and onto the adventure map again through the bottom bar.
    void Reenter() {
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::NOTICEHOME);
        StepFrames(10);
        ASSERT_TRUE(Press("Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton5"));
        StepFrames(20);
    }
};

TEST_F(AdventureMapsPlayTest, APlayerWalksFromTheAreaMapIntoTheStepsAndStartsThem) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    Record(NoticeEnum::FRAME_ADD);
    Record(NoticeEnum::FIGHTBEGIN);
    ASSERT_TRUE(Press("Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton5"));
    StepFrames(20);
    ASSERT_EQ(GameScenesManager::instance->sceneNow, GameScenesManager::Scene::adventure);
    auto* map = Window<AdventureAreaMapUI>(FrameEnum::UI_AdventureAreaMap);
    ASSERT_TRUE(map) << ErrorText();
    EXPECT_TRUE(map->lands[0]->ActiveSelf()) << "level 1 with nothing done shows the map";
    EXPECT_TRUE(IsOpen(FrameEnum::TopFence));
    Shoot(*window, "adventure-area-map");

    // The islands are closed in area 1.
    ASSERT_TRUE(Press(map->lockButtons[0]->gameObject().Path()));
    EXPECT_EQ(TakeDialog(), Say("资源岛开放"));
    EXPECT_EQ(map->type, AdventureType::main);

    // Into area 1, then its current level.
    ASSERT_TRUE(Press(&map->mainStartButton->gameObject()));
    auto* levels = Window<AdventureLevelMap>(FrameEnum::UI_AdventureLevelMap);
    ASSERT_TRUE(levels) << ErrorText();
    Shoot(*window, "adventure-level-map");
    ASSERT_TRUE(Press(levels->startButton.Get()));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureLevelMap));
    auto* steps = Window<AdventureLevelMap2>(FrameEnum::UI_AdventureLevelMap2);
    ASSERT_TRUE(steps) << ErrorText();
    EXPECT_EQ(Windows(FrameEnum::UI_AdventureRole).size(), 1u) << "the team's panel comes with it";
    Shoot(*window, "adventure-step-map");

    // The exploration needs a team.
    ASSERT_TRUE(Press(steps->levelButton[0].Get()));
    EXPECT_EQ(TakeDialog(), Say("缺少猪猪"));
    const int pig = RoleData::GetKeys()[0];
    KoroGame::RoleModule::Instance().AddRole(pig);
    KoroGame::RoleModule::Instance().SetWorkingPlace(pig, AdventureModule::adventureSlotID,
                                                     RoleState::fighting);
    ASSERT_TRUE(Press(steps->levelButton[0].Get()));
    EXPECT_TRUE(KoroGame::TimerModule::Instance().HaveKey(AdventureModule::adventureSlotID));
    ASSERT_EQ(Windows(FrameEnum::UI_AdventureExplore).size(), 1u);
    EXPECT_EQ(engine::Arg<int>(Windows(FrameEnum::UI_AdventureExplore)[0], 1), 1);
    StepFrames(5);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureLevelMap2));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureAreaMap));

    // The exploration is over (its end is another window's); the fight step is due: coming back
    // to the map leads straight into the step map.
    KoroGame::TimerModule::Instance().DeleteTimer(AdventureModule::adventureSlotID);
    AdventureModule::Instance().UpgradeAdventure(1);
    Reenter();
    steps = Window<AdventureLevelMap2>(FrameEnum::UI_AdventureLevelMap2);
    ASSERT_TRUE(steps) << ErrorText();
    ASSERT_TRUE(Press(steps->levelButton[1].Get()));
    ASSERT_EQ(Notices(NoticeEnum::FIGHTBEGIN).size(), 1u);
    const engine::Args fight = Notices(NoticeEnum::FIGHTBEGIN)[0].args;
    EXPECT_EQ(engine::Arg<int>(fight, 0), 1);
    EXPECT_EQ(engine::Arg<int>(fight, 1), 1);
    EXPECT_FALSE(engine::Arg<bool>(fight, 2));
    EXPECT_EQ(engine::Arg<AdventureType>(fight, 3), AdventureType::main);
    StepFrames(5);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureAreaMap));

    // Level 2's special step: its event plays, is collected and the map comes back. (The fight,
    // another window's, would give the bottom bar back at its end.)
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FIGHTCLEAR);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETBASETABSTATE, engine::Args{engine::Box(true)});
    SetProgress(2, 3);
    Reenter();
    steps = Window<AdventureLevelMap2>(FrameEnum::UI_AdventureLevelMap2);
    ASSERT_TRUE(steps) << ErrorText();
    Shoot(*window, "adventure-step-map-special");
    ASSERT_TRUE(Press(steps->levelButton[3].Get()));
    auto* event = Window<AdventureSpecialEvent>(FrameEnum::UI_AdventureSpecialEvent);
    ASSERT_TRUE(event) << ErrorText();
    Shoot(*window, "adventure-special-event", 150);
    ASSERT_TRUE(event->Getbutton->gameObject().ActiveSelf());
    const int coins = MyTool::GetItemCount(1);
    ASSERT_TRUE(Press(&event->Getbutton->gameObject()));
    EXPECT_EQ(MyTool::GetItemCount(1), coins + 300);
    EXPECT_EQ(AdventureModule::Instance().FindAdventureLevel1(), 3);
    StepFrames(5);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureSpecialEvent));
    EXPECT_TRUE(IsOpen(FrameEnum::UI_AdventureAreaMap));
}

// The other tabs and the branch windows as a player of area 3 sees them.
TEST_F(AdventureMapsPlayTest, TheIslandAndBranchTabsAndTheBranchWindowsAreDrawn) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    SetProgress(20, 0);
    ASSERT_TRUE(KoroGame::BranchAdventureModule::Instance().AddAdventure(1));
    ASSERT_TRUE(Press("Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton5"));
    StepFrames(20);
    // Level 20 with nothing done opens the level map of area 3.
    ASSERT_TRUE(IsOpen(FrameEnum::UI_AdventureLevelMap)) << ErrorText();
    Shoot(*window, "adventure-level-map-area3");
    auto* levels = Window<AdventureLevelMap>(FrameEnum::UI_AdventureLevelMap);
    ASSERT_TRUE(Press(levels->backButton.Get()));
    auto* map = Window<AdventureAreaMapUI>(FrameEnum::UI_AdventureAreaMap);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->lands[0]->ActiveSelf());
    Shoot(*window, "adventure-area-map-area3");
    ASSERT_TRUE(Press(&map->negativeButtons[1]->gameObject()));
    EXPECT_TRUE(map->lands[1]->ActiveSelf());
    Shoot(*window, "adventure-area-map-islands");
    ASSERT_TRUE(Press(&map->negativeButtons[2]->gameObject()));
    EXPECT_TRUE(map->lands[2]->ActiveSelf());
    EXPECT_EQ(map->branchTypeID, 1);
    Shoot(*window, "adventure-area-map-branch");

    KoroFrame::ShowFrame(FrameEnum::UI_BranchAdventureEvent, 1);
    Shoot(*window, "adventure-branch-event");
    // On the adventure map already, "now" leaves the announcement open.
    ASSERT_TRUE(Press("Canvas/Frames/layer03/UI_BranchAdventureEvent/Panel/NowButton"));
    EXPECT_TRUE(IsOpen(FrameEnum::UI_BranchAdventureEvent));
    ASSERT_TRUE(Press("Canvas/Frames/layer03/UI_BranchAdventureEvent/Panel/LateButton"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BranchAdventureEvent));
    KoroFrame::ShowFrame(FrameEnum::UI_BranchAdventure);
    Shoot(*window, "adventure-branch-picker");
}

// A pig that opens a branch type joins at home; "now" on its announcement takes the player to
// the branch tab of the area map, under one top bar.
TEST_F(AdventureMapsPlayTest, TheAnnouncedBranchOpensOnTheAreaMapUnderOneTopBar) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    SetProgress(20, 0);
    ASSERT_EQ(Frames().GetFrames(FrameEnum::TopFence).size(), 1u);
    ASSERT_TRUE(KoroGame::BranchAdventureModule::Instance().TryActiveBranch(4008));
    StepFrames(3);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_BranchAdventureEvent));
    ASSERT_TRUE(Press("Canvas/Frames/layer03/UI_BranchAdventureEvent/Panel/NowButton"));
    StepFrames(20);
    ASSERT_EQ(GameScenesManager::instance->sceneNow, GameScenesManager::Scene::adventure);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BranchAdventureEvent));
    auto* map = Window<AdventureAreaMapUI>(FrameEnum::UI_AdventureAreaMap);
    ASSERT_TRUE(map) << ErrorText();
    EXPECT_TRUE(map->lands[2]->ActiveSelf()) << "the branch tab";
    EXPECT_EQ(map->branchTypeID, 1);
    EXPECT_EQ(Frames().GetFrames(FrameEnum::TopFence).size(), 1u);
    Shoot(*window, "adventure-branch-entered");
}

}  // namespace
}  // namespace startroad
