#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/OrderedDict.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "state/BagType.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotSeri.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using Scene = GameScenesManager::Scene;

// The real game on the shipped content, a player past the guide whose home (the statue) is at
// level 5, so that every map is open.
class HudPlayTest : public StartRoadTest {
  protected:
    void StartPlaying(const std::string& id = "u1") { StartPlayingAtHomeLevel5(id); }
    static Scene Now() { return GameScenesManager::instance->sceneNow; }
    static std::string TabPath(int index) {
        return "Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton" + std::to_string(index);
    }
};

TEST_F(HudPlayTest, TappingEachTabOfTheBottomBarInTurnReachesEachMap) {
    StartPlaying();
    ASSERT_EQ(Now(), Scene::home) << ErrorText();
    const std::pair<int, Scene> tabs[] = {
        {0, Scene::mining},    {1, Scene::lumbering}, {2, Scene::fishFarming}, {4, Scene::planting},
        {5, Scene::adventure}, {6, Scene::trade},     {7, Scene::zoo},         {3, Scene::home}};
    for (auto [index, scene] : tabs) {
        ASSERT_TRUE(PressButton(TabPath(index))) << "tab " << index;
        StepFrames(30);
        EXPECT_EQ(Now(), scene) << "tab " << index << ErrorText();
        // On the adventure map the map's own entry puts the top bar back above the area map.
        EXPECT_TRUE(IsOpen(FrameEnum::TopFence)) << "tab " << index;
    }
}

// Offscreen screenshots of the home map with its bars, the task window and the settings window;
// with SNOUT_SCREENSHOT_DIR set they are kept there.
TEST_F(HudPlayTest, TheHomeMapWithItsBarsAndTheTaskAndSettingsWindowsAreDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    StartPlaying();
    auto shoot = [&](const std::string& name) { Shoot(*window, name, 30); };
    shoot("hud-home");
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Task);
    shoot("hud-tasks");
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Task));
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_Task);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Setting);
    shoot("hud-settings");
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Setting));
}

// As a player: the bag button of the bottom bar opens the bag on its first tab, the wheat there
// is sold by the maximum button and the sell button, the bag closes, and the pig button opens the
// pig list; the handbook follows from the statue's window. Offscreen screenshots of the three
// windows; with SNOUT_SCREENSHOT_DIR set they are kept there.
TEST_F(HudPlayTest, TheBagSellsWheatAndThePigListAndHandbookOpen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    StartPlaying();
    auto& items = KoroGame::ItemsModule::Instance();
    items.AddItems(31, 12);  // wheat, 10 coins each
    items.AddItems(37, 3);
    KoroGame::RoleModule::Instance().AddRole(4002);
    KoroGame::RoleModule::Instance().AddRole(4003);
    KoroGame::RoleModule::Instance().SetWorkingPlace(4003, 1, RoleState::planting);
    auto shoot = [&](const std::string& name) { Shoot(*window, name, 30); };
    const std::string bar = "Canvas/Frames/layer01/BaseTab/All/";
    ASSERT_TRUE(PressButton(bar + "BagButton"));
    StepFrames(30);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Bag)) << ErrorText();
    const std::string bag = "Canvas/Frames/layer03/UI_Bag/";
    ASSERT_TRUE(PressButton(bag + "Boxes/PagePos/Centre/BagPage/Cell1"));  // the wheat, after the fruit
    shoot("bag");
    const int coins = items.GetItemsCount(1);
    ASSERT_TRUE(PressButton(bag + "Sell/Max"));
    ASSERT_TRUE(PressButton(bag + "Sell/SellButton"));
    EXPECT_EQ(items.GetItemsCount(1), coins + 120);
    EXPECT_EQ(items.GetItemsCount(31), 0);
    StepFrames(30);
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_RewardBag);
    StepFrames(30);
    ASSERT_TRUE(PressButton(bag + "CloseButton"));
    StepFrames(30);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Bag));

    ASSERT_TRUE(PressButton(bar + "RoleButton"));
    StepFrames(30);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_ShowRoles)) << ErrorText();
    shoot("pig-list");
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowRoles/Bg/Scroll/Content/RoleBox/Detail"));
    StepFrames(30);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_ShowRolesDetail)) << ErrorText();
    shoot("pig-detail");
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowRolesDetail/CloseButton"));
    StepFrames(30);
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowRoles/CloseButton"));
    StepFrames(30);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ShowRoles));

    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_HandBook);
    StepFrames(30);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_HandBook)) << ErrorText();
    shoot("handbook");
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_HandBook);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Bag, BagType::fertilizer, 3);
    shoot("bag-fertilizer");
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Bag));
}

}  // namespace
}  // namespace startroad
