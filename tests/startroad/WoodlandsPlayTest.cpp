/*
 * Plays the lumbering and mining lands: one plot goes through building, work and harvest, a mine
 * cart makes its trip, and both maps are pictured with pigs at work. The fixture seeds a save
 * before the login; the tests then press the buttons a player would, or broadcast notices and add
 * timers to reach a state sooner. Results are read from the shared item, slot and timer modules
 * and from the land objects found in the scene. Pigs are assigned to a plot before its work
 * starts.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/OrderedDict.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "lands/Lumbering.h"
#include "lands/LumberingLand.h"
#include "lands/Mining.h"
#include "lands/MiningCar.h"
#include "lands/MiningLand.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/LumberingMiningData.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/GameScenesManager.h"
#include "world/Pig.h"

namespace startroad {
namespace {

using Scene = GameScenesManager::Scene;
using KoroGame::ItemsModule;
using KoroGame::RoleModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;

// The real game on the shipped content, a player past the guide whose home is at level 5; the
// lumbering and mining maps reached through the tab bar.
class WoodlandsPlayTest : public StartRoadTest {
  protected:
    // The slots are saved under SLOTDIC plus the user id before the login, so the login finds the
    // home at its level. A failed ASSERT ends this method alone, not the test that called it.
    void StartPlaying() {
        SeedFinishedGuide("u1");
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        engine::OrderedDict<int, SlotSeri> slots;
        slots.Add(statue, SlotSeri(statue, 5, SlotType::building));
        KoroFramework::DataTools::SaveStruct("SLOTDICu1", slots);
        LoadHome();
        Login("u1");
        ASSERT_TRUE(RunUntilTicking());
        StepSeconds(1.5);
    }
    static std::string TabPath(int index) {
        return "Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton" + std::to_string(index);
    }
    // Walks the scene roots in order and returns the first component that the match accepts, or
    // nullptr; without a match function the first of the type is taken.
    template <typename T>
    static T* Find(std::function<bool(const T&)> match = [](const T&) { return true; }) {
        for (const auto& root : engine::Engine::Current().Roots())
            for (T* c : root->GetComponentsInChildren<T>(true))
                if (match(*c)) return c;
        return nullptr;
    }
    static std::string PathOf(const engine::Ref<engine::Button>& b) { return b->gameObject().Path(); }
    // Puts the same two pigs to work at the place, adding them as roles only if they are missing,
    // so a later call for another place moves them there.
    static void Workers(int place, RoleState state) {
        for (int pig : {4001, 4002}) {
            if (!RoleModule::Instance().GetRole(pig)) RoleModule::Instance().AddRole(pig);
            RoleModule::Instance().SetWorkingPlace(pig, place, state);
        }
    }
    // An empty reference counts as nothing, so the result can be smaller than the list.
    static int LivePigs(const std::vector<engine::Ref<Pig>>& roles) {
        int n = 0;
        for (const auto& p : roles)
            n += p ? 1 : 0;
        return n;
    }
};

TEST_F(WoodlandsPlayTest, APlotIsBuiltWorkedAndCollected) {
    StartPlaying();
    ItemsModule::Instance().AddItems(1, 100000);
    ASSERT_TRUE(PressButton(TabPath(1)));
    StepFrames(40);
    ASSERT_EQ(GameScenesManager::instance->sceneNow, Scene::lumbering);
    LumberingLand* plot = Find<LumberingLand>([](const LumberingLand& l) { return l.landID == 41; });
    ASSERT_NE(plot, nullptr);
    auto row = LumberingMiningData::GetData(41);

    ASSERT_TRUE(PressButton(PathOf(plot->buildButton)));
    ASSERT_TRUE(PressButton("Canvas/Frames/layer06/UI_WindowCommon/Panel/ConfirmButton"));
    // The extra 1.5 s gives the game time to notice that the build timer has run out and to add
    // the slot.
    StepSeconds(row->BuildTime + 1.5);
    ASSERT_TRUE(SlotModule::Instance().HaveKey(41)) << ErrorText();

    Workers(41, RoleState::lumbering);
    ASSERT_TRUE(PressButton(PathOf(plot->startButton)));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_LumberingRole)) << ErrorText();
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_LumberingRole/Panel/StartButton")) << ErrorText();
    StepFrames(20);
    ASSERT_TRUE(TimerModule::Instance().HaveKey(41));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_LumberingRole));

    Lumbering* map = Find<Lumbering>();
    ASSERT_NE(map, nullptr);
    bool walked = false;
    // Waits second by second until the harvest button shows, for at most the run time plus 40 s.
    // walked stays true once both pigs were seen, since they need not be there at the end.
    for (int s = 0; s < row->Time + 40 && !plot->harvestButton->gameObject().ActiveSelf(); ++s) {
        StepSeconds(1);
        walked = walked || LivePigs(map->roles) == 2;
    }
    EXPECT_TRUE(walked) << "pigs came to cut";
    ASSERT_TRUE(plot->harvestButton->gameObject().ActiveSelf()) << ErrorText();
    const int wood = ItemsModule::Instance().GetItemsCount(2);
    ASSERT_TRUE(PressButton(PathOf(plot->harvestButton)));
    EXPECT_GE(ItemsModule::Instance().GetItemsCount(2) - wood, row->ResourcesCount);
    EXPECT_TRUE(plot->landIsRestoring);
}

// The cart leaves on the second unloading, 1.5 s later, and comes back empty.
TEST_F(WoodlandsPlayTest, TheCartLeavesOnTheSecondLoadAndComesBackEmpty) {
    StartPlaying();
    ASSERT_TRUE(PressButton(TabPath(0)));
    StepFrames(40);
    Mining* map = Find<Mining>();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->mineCars.empty());
    MiningCar& cart = *map->mineCars[0];
    const engine::Vec3 parked = cart.transform().Position();
    // One load for mining plot 61 raises pigCount to 1, which is not enough to send the cart off.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PUTMINE, engine::Args{engine::Box(61)});
    StepSeconds(2);
    EXPECT_TRUE(cart.haveMine);
    EXPECT_EQ(cart.pigCount, 1);
    EXPECT_EQ(cart.transform().Position().x, parked.x) << "one load only fills it";
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PUTMINE, engine::Args{engine::Box(61)});
    // 1.4 s is short of the wait and 1.7 s is past it, so the cart sets off between the two steps.
    StepSeconds(1.4);
    EXPECT_EQ(cart.transform().Position().x, parked.x) << "it waits 1.5 s";
    StepSeconds(0.3);
    bool left = false;
    // left tells a finished trip from a cart that has not yet set off. The loop gives up after
    // 1200 frames, which are 20 s.
    for (int i = 0; i < 60 * 20 && !(left && cart.reached && !cart.haveMine); ++i) {
        StepFrames(1);
        left = left || cart.transform().Position().x > parked.x + 0.1f;
    }
    EXPECT_TRUE(left);
    EXPECT_FALSE(cart.haveMine);
    EXPECT_TRUE(cart.reached);
    EXPECT_NEAR(cart.transform().Position().x, parked.x, 0.06f);
}

// Offscreen screenshots of both maps with pigs at work; with SNOUT_SCREENSHOT_DIR set they are
// kept there.
TEST_F(WoodlandsPlayTest, BothMapsAreDrawnWithPigsAtWork) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    StartPlaying();
    SlotModule& slots = SlotModule::Instance();
    TimerModule& timers = TimerModule::Instance();
    const auto now = engine::Clock::Now();
    // Lumbering: 41 a third into its run, 42 growing back, 43 being built. Mining: 61 running.
    for (int id : {41, 42})
        slots.AddSlot(id, SlotSeri(id, 1, SlotType::lumbering));
    slots.AddSlot(61, SlotSeri(61, 1, SlotType::mining));
    Workers(41, RoleState::lumbering);
    const int T = LumberingMiningData::GetData(41)->Time;
    // Start times in the past put a run part way: plot 42 began 60 s ago of 150 s and has 90 s to
    // go, while 43 begins now with its full 180 s. Plot 43 gets no slot, as one comes only when
    // the building is done.
    timers.AddTimer(41, 1, now.AddSeconds(-T / 3 + 1.5), T, 1, false);
    timers.AddTimer(42, -1, now.AddSeconds(-60), 150, 1, false);
    timers.AddTimer(43, 0, now, 180, 1, false);
    // Slots and timers were put straight into the modules; this notice makes the game take up the
    // new state.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::REINITGAME);
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    auto shoot = [&](const std::string& name, int seconds) {
        StepSeconds(seconds);
        for (int i = 0; i < 30; ++i)
            window->Frame();
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : DataDir()) / (name + ".png");
        ASSERT_TRUE(window->SaveScreenshot(file));
        EXPECT_EQ(TextsRunningOut(), "") << name;
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    };
    ASSERT_TRUE(PressButton(TabPath(1)));
    shoot("lands-lumbering", 6);
    EXPECT_GT(LivePigs(Find<Lumbering>()->roles), 0) << "pigs at work" << ErrorText();
    Workers(61, RoleState::mining);
    const int M = LumberingMiningData::GetData(61)->Time;
    // About halfway: with M = 120 the run would have started 58.5 s ago.
    timers.AddTimer(61, 1, engine::Clock::Now().AddSeconds(-M / 2 + 1.5), M, 1, false);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::REINITGAME);
    ASSERT_TRUE(PressButton(TabPath(0)));
    shoot("lands-mining", 6);
    EXPECT_GT(LivePigs(Find<Mining>()->roles), 0) << "pigs at work";
}

}  // namespace
}  // namespace startroad
