/*
 * Plays the zoo through its buttons and checks the game state behind them, then draws the zoo for
 * screenshots. The first test follows one player's path in a fixed order: build enclosure 181, put
 * animal 5002 in, choose a keeper, close the window, let production run and harvest; each step
 * needs the state left by the one before. The second test writes slots, timers, animals and the
 * keeper straight into the modules and broadcasts notices so that the scene picks them up. Both
 * look up enclosures and animals by searching the engine's roots.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "buildings/Animal.h"
#include "buildings/Zoo.h"
#include "buildings/Zoo2.h"
#include "buildings/ZooLand.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlPresenter.h"
#include "state/AnimalModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using Scene = GameScenesManager::Scene;
using KoroGame::AnimalModule;
using KoroGame::ItemsModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;

// The real game on the shipped content, a player past the guide whose home is at level 5, so
// that the zoo tab is open.
class ZooPlayTest : public StartRoadTest {
  protected:
    // Gives null when no root holds an enclosure with this landID, so the tests assert on the
    // result before they use it.
    static ZooLand* Pen(int id) {
        for (const auto& root : engine::Engine::Current().Roots())
            for (ZooLand* l : root->GetComponentsInChildren<ZooLand>(true))
                if (l->landID == id) return l;
        return nullptr;
    }
    // Counts over all roots instead of stopping at the first match, so an expected 1 also proves
    // that a moved animal left no second copy behind.
    static int AnimalsOnMap(int id) {
        int n = 0;
        for (const auto& root : engine::Engine::Current().Roots())
            for (Animal* a : root->GetComponentsInChildren<Animal>(false))
                if (a->animalID == id) ++n;
        return n;
    }
    static void EnterZoo() { KoroFramework::NoticeTool::Broadcast(NoticeEnum::NOTICEZOO); }
    // Both prefixes end in a slash so that a button's path can be appended; one side has to be a
    // std::string, since two character pointers can't be added.
    static constexpr const char* kWindow = "Canvas/Frames/layer03/UI_Zoo/Panel/";
    static constexpr const char* kBag = "Canvas/Frames/layer03/UI_Bag/";
};

TEST_F(ZooPlayTest, APlayerBuysAnEnclosurePutsAnAnimalInAssignsAKeeperAndCollects) {
    StartPlayingAtHomeLevel5();
    // Item 1 is the coins compared around the harvest. Animal 5002 is the one that the bag's first
    // cell has to yield later.
    ItemsModule::Instance().AddItems(1, 5000);
    AnimalModule::Instance().AddAnimal(5002);
    KoroGame::RoleModule::Instance().AddRole(4001);
    ASSERT_TRUE(PressButton("Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton7"));
    StepFrames(40);
    ASSERT_EQ(GameScenesManager::instance->sceneNow, Scene::zoo);
    ZooLand* pen = Pen(181);
    ASSERT_NE(pen, nullptr);

    ASSERT_TRUE(PressButton(pen->buildButton->Path()));
    ASSERT_TRUE(PressButton("Canvas/Frames/layer06/UI_WindowCommon/Panel/ConfirmButton"));
    // The slot has to exist once these seconds have passed; the enclosure's own window is opened
    // only after that.
    StepSeconds(6.5);
    ASSERT_TRUE(SlotModule::Instance().HaveKey(181)) << ErrorText();

    ASSERT_TRUE(PressButton(pen->setButton->Path()));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Zoo)) << ErrorText();
    ASSERT_TRUE(PressButton(std::string(kWindow) + "Animals/Cell0/Add"));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Bag));
    ASSERT_TRUE(PressButton(std::string(kBag) + "Boxes/PagePos/Centre/BagPage/Cell0"));
    ASSERT_TRUE(PressButton(std::string(kBag) + "Boxes/Confirm"));
    StepFrames(20);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Bag));
    EXPECT_EQ(AnimalModule::Instance().FindAnimals(181), std::vector<int>{5002}) << ErrorText();
    EXPECT_EQ(AnimalsOnMap(5002), 1) << "it left the open area for the enclosure";
    ASSERT_TRUE(PressButton(std::string(kWindow) + "Animals/Cell0/Filled/RemoveButton"))
        << "the window shows the animal in its first cell";
    StepFrames(5);
    EXPECT_TRUE(AnimalModule::Instance().FindAnimals(181).empty());
    EXPECT_EQ(AnimalsOnMap(5002), 1) << "back in the open area";
    // The animal goes in a second time, so that the keeper and harvest steps run on an occupied
    // enclosure.
    ASSERT_TRUE(PressButton(std::string(kWindow) + "Animals/Cell0/Add"));
    StepFrames(20);
    ASSERT_TRUE(PressButton(std::string(kBag) + "Boxes/PagePos/Centre/BagPage/Cell0"));
    ASSERT_TRUE(PressButton(std::string(kBag) + "Boxes/Confirm"));
    StepFrames(20);

    ASSERT_TRUE(PressButton(std::string(kWindow) + "RoleButton"));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_ShowRoles));
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowRoles/Bg/Scroll/Content/RoleBox/Choose"));
    StepFrames(20);
    EXPECT_TRUE(KoroGame::RoleModule::Instance().HaveWorkingRole(181));
    EXPECT_FALSE(TimerModule::Instance().HaveKey(181)) << "production waits for the window to close";
    ASSERT_TRUE(PressButton(std::string(kWindow) + "CloseButton"));
    StepFrames(20);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Zoo));
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(181);
    ASSERT_NE(timer, nullptr) << ErrorText();

    // Twice timeNeed takes the clock past a full round whatever length the timer has. The seconds
    // stepped afterwards give the enclosure time to show its harvest button.
    engine::Clock::Advance(timer->timeNeed * 2);
    StepSeconds(2);
    ASSERT_TRUE(pen->HarvestShown()) << ErrorText();
    // Read just before the press, so the comparison measures this harvest alone and not the price
    // paid for the enclosure.
    const int coins = ItemsModule::Instance().GetItemsCount(1);
    ASSERT_TRUE(PressButton(pen->harvestButton->Path()));
    EXPECT_GT(ItemsModule::Instance().GetItemsCount(1), coins);
    EXPECT_GT(ItemsModule::Instance().GetItemsCount(MyTool::zooItemID), 0);
    EXPECT_FALSE(pen->HarvestShown());
    EXPECT_EQ(TimerModule::Instance().GetTimes(181), 0);
}

// Offscreen screenshots of the zoo with its enclosures in every look, animals in them and in the
// open area, and of the enclosure window; with SNOUT_SCREENSHOT_DIR set they are kept there.
TEST_F(ZooPlayTest, TheZooIsDrawnWithItsEnclosuresAnimalsAndWindow) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    SlotModule& slots = SlotModule::Instance();
    TimerModule& timers = TimerModule::Instance();
    AnimalModule& animals = AnimalModule::Instance();
    // One moment serves as the base for the timers of 181 and 183, so their ages don't depend on
    // how long the setup takes.
    const auto now = engine::Clock::Now();
    // 181 collectable with two animals and a keeper, 182 with an animal and no keeper (its mark
    // shows), 183 built a moment ago, 184 being built; five animals roam the open area.
    for (int id : {181, 182, 274})
        slots.AddSlot(id, SlotSeri(id, 1, id == 274 ? SlotType::coverZoo : SlotType::zoo));
    // 183 gets a timer but no slot here. Its length of 5 runs out within the 8 seconds stepped
    // below, and HaveKey(183) then checks that the slot has appeared.
    timers.AddTimer(183, 0, now, 5, 1, false);
    for (int a = 5001; a <= 5008; ++a)
        animals.AddAnimal(a);
    // Three of the eight animals go into enclosures, which leaves 5004 to 5008 for the open area;
    // 5006 is the one counted below.
    for (int a : {5001, 5002})
        animals.SetAnimalToZoo(a, 181);
    animals.SetAnimalToZoo(5003, 182);
    KoroGame::RoleModule::Instance().AddRole(4001);
    KoroGame::RoleModule::Instance().SetWorkingPlace(4001, 181, RoleState::feeding);
    // Started 700 seconds back with a length of 300, the timer has two whole rounds (600) behind
    // it and is 100 into a third, in line with the 2 passed here.
    timers.AddTimer(181, 2, now.AddSeconds(-700), 300, 99999, true);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::REINITGAME);
    // The animals came after the zoo was set up: the open area places the free ones again.
    for (const auto& root : engine::Engine::Current().Roots())
        for (Zoo2* area : root->GetComponentsInChildren<Zoo2>(true))
            area->Init();
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDING);
    EnterZoo();
    StepSeconds(8);
    Shoot(*window, "zoo-map", 90);
    ASSERT_NE(Pen(181), nullptr);
    EXPECT_TRUE(Pen(181)->HarvestShown());
    EXPECT_EQ(AnimalsOnMap(5006), 1);
    engine::Transform& camera = engine::Camera::Main()->gameObject().transform();
    // Only the height changes for the lower shot; the saved position is put back before the window
    // is drawn.
    const engine::Vec3 at = camera.Position();
    camera.SetPosition({at.x, -3.4f, at.z});
    // Started from the current clock and not from the earlier moment: with a length of 5 it would
    // have run out during the 8 seconds already stepped, and 184 would no longer be under
    // construction.
    timers.AddTimer(184, 0, engine::Clock::Now(), 5, 1, false);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::REINITGAME);
    Shoot(*window, "zoo-lower", 90);
    EXPECT_TRUE(SlotModule::Instance().HaveKey(183));
    camera.SetPosition(at);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Zoo, 181);
    Shoot(*window, "zoo-window", 90);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Zoo));
}

}  // namespace
}  // namespace startroad
