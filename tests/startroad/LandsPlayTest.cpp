/*
 * Plays farm plots from purchase to harvest, and draws the farm and fish maps, by pressing
 * buttons, broadcasting notices and stepping game time. A plot's id is also the key of its slot
 * and of its timer, while the pig that works it is booked under a separate place id, such as 121
 * for plot 1. The tests change this state through the windows or straight in the module
 * singletons, then look up the scene's components to see whether they follow. Because the modules
 * hold the state, a restart is played by destroying them and logging the same user in again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/OrderedDict.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "lands/Farm.h"
#include "lands/FishLand.h"
#include "lands/FishRoleSign.h"
#include "lands/FishTest.h"
#include "lands/FishTest2.h"
#include "lands/Fishing.h"
#include "lands/Land.h"
#include "state/DataModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/RootModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/Bag.h"
#include "ui/BagBox.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using Scene = GameScenesManager::Scene;
using KoroGame::ItemsModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;

// The real game on the shipped content, a player past the guide whose home is
// at level 5, with coins, seeds and two pigs; the farm and fish maps reached
// through the tab bar.
class LandsPlayTest : public StartRoadTest {
  protected:
    void StartPlaying(const std::string& id = "u1") { StartPlayingAtHomeLevel5(id); }
    static std::string TabPath(int index) {
        return "Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton" + std::to_string(index);
    }
    // Searches the roots in order and returns the first match, or null. Inactive objects are
    // searched too, so a caller that wants the window on screen has to test ActiveInHierarchy in
    // its predicate.
    template <typename T>
    static T* Find(std::function<bool(const T&)> match) {
        for (const auto& root : engine::Engine::Current().Roots())
            for (T* c : root->GetComponentsInChildren<T>(true))
                if (match(*c)) return c;
        return nullptr;
    }
    static Land* Plot(int id) {
        return Find<Land>([id](const Land& l) { return l.landID == id; });
    }
    // The button must be set, as the reference is followed without a check.
    static std::string PathOf(const engine::Ref<engine::Button>& b) { return b->gameObject().Path(); }
    ::testing::AssertionResult Confirm() {
        // Works only while the common message window is open, so it has to follow the press that
        // raises the question.
        return PressButton("Canvas/Frames/layer06/UI_WindowCommon/Panel/ConfirmButton");
    }
};

// One plot goes through its whole life: the purchase creates slot 1, a pig is put on place 121,
// sowing creates timer 1, and the harvest removes that timer again. The steps depend on each
// other, so most checks are ASSERTs that stop at the first broken link.
TEST_F(LandsPlayTest, APlayerBuysPlantsAndHarvestsAFarmPlot) {
    StartPlaying();
    ItemsModule::Instance().AddItems(1, 1000);
    // Two seeds, so that the check after sowing can tell one seed used (2 - 1 = 1) from none or
    // all.
    ItemsModule::Instance().AddItems(11, 2);
    KoroGame::RoleModule::Instance().AddRole(4001);
    ASSERT_TRUE(PressButton(TabPath(4)));
    StepFrames(40);
    ASSERT_EQ(GameScenesManager::instance->sceneNow, Scene::planting);
    Land* land = Plot(1);
    ASSERT_NE(land, nullptr);

    ASSERT_TRUE(PressButton(PathOf(land->buildButton)));
    ASSERT_TRUE(Confirm());
    // Confirming only starts the building; the slot is looked for after 6.5 s, when the building
    // time has run out.
    StepSeconds(6.5);
    ASSERT_TRUE(SlotModule::Instance().HaveKey(1)) << ErrorText();

    // The sign is found by the pig's place, 121, and not by the plot's id, 1.
    FishRoleSign* sign = Find<FishRoleSign>([](const FishRoleSign& s) { return s.slotID == 121; });
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(PressButton(sign->roleButton->Path()));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_ShowWorkingRole));
    // The pig is chosen through two windows: Add on the card opens the pig list, and Choose there
    // books the pig. The booking is checked only after the card window is closed, so it must
    // outlast the window.
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowWorkingRole/Panel/Card/Add"));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_ShowRoles));
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowRoles/Bg/Scroll/Content/RoleBox/Choose"));
    StepFrames(20);
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowWorkingRole/Panel/CloseButton"));
    StepFrames(20);
    ASSERT_TRUE(KoroGame::RoleModule::Instance().HaveWorkingRole(121));

    ASSERT_TRUE(PressButton(PathOf(land->plantingButton)));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Bag));
    // The bag's choice: no fertilizer, then the wheat seed.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::APPLYFERTILIZER,
                                         engine::Args{engine::Box(1), engine::Box(0)});
    // The first argument is the plot and the second the item, where 0 in the notice before stood
    // for no fertilizer. Both notices bypass the bag's own buttons, so the test hides the window
    // itself.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLANTING, engine::Args{engine::Box(1), engine::Box(11)});
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_Bag);
    ASSERT_TRUE(TimerModule::Instance().HaveKey(1));
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(11), 1);

    // The growing time is read from the timer and not written here, so a change in the tables does
    // not break the test. The 120 extra seconds leave room for the pig's walk and the reaping: a
    // crop of 120 s gets at most 240 steps, and the loop ends early once the harvest shows.
    const int seconds = TimerModule::Instance().GetTimerData(1)->timeNeed;
    for (int s = 0; s < seconds + 120 && !land->HarvestShown(); ++s)
        StepSeconds(1);
    ASSERT_TRUE(land->HarvestShown()) << "the pig came, the crop ripened and was reaped" << ErrorText();
    // The count is taken before the press because only the increase matters; the size of the yield
    // is left open here.
    const int crops = ItemsModule::Instance().GetItemsCount(31);
    ASSERT_TRUE(PressButton(PathOf(land->harvestButton)));
    EXPECT_GT(ItemsModule::Instance().GetItemsCount(31), crops);
    EXPECT_FALSE(TimerModule::Instance().HaveKey(1));
}

// After the fertilizer, a tree plot's bag offers the saplings and a field plot's the field seeds,
// whatever the plot's id: the farm's tree plots are 7, 8, 11 and 12.
TEST_F(LandsPlayTest, ATreePlotOffersSaplingsAndAFieldPlotFieldSeeds) {
    StartPlaying();
    // Both kinds of seed are in the bag for all four cases, and none is sown. A plot that asked
    // for the wrong kind would therefore show the other seed instead of an empty bag.
    ItemsModule::Instance().AddItems(11, 1);
    ItemsModule::Instance().AddItems(17, 1);
    // Each case names the plot, its pig's place, the pig, the expected bag tab and the one seed it
    // should show. Plot 10 lies between the tree plots 8 and 11, so a rule based on an id range
    // would fail on it.
    const struct {
        int plot, place, pig;
        BagType seeds;
        int offered;
    } cases[] = {{1, 121, 4001, BagType::seed, 11},
                 {7, 124, 4002, BagType::treeSeed, 17},
                 {12, 126, 4003, BagType::treeSeed, 17},
                 {10, 125, 4004, BagType::seed, 11}};
    for (const auto& c : cases) {
        // Slots and pigs go straight into the modules, which skips the purchase and the pig
        // windows. Each plot has its own pig, so all four are staffed at once.
        SlotModule::Instance().AddSlot(c.plot, SlotSeri(c.plot, 1, SlotType::planting));
        KoroGame::RoleModule::Instance().AddRole(c.pig);
        KoroGame::RoleModule::Instance().SetWorkingPlace(c.pig, c.place, RoleState::planting);
    }
    ASSERT_TRUE(PressButton(TabPath(4)));
    StepFrames(40);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDING);
    for (const auto& c : cases) {
        Land* land = Plot(c.plot);
        ASSERT_NE(land, nullptr);
        land->Init();
        ASSERT_TRUE(PressButton(PathOf(land->plantingButton))) << c.plot;
        StepFrames(20);
        Bag* bag = Find<Bag>([](const Bag& b) { return b.gameObject().ActiveInHierarchy(); });
        ASSERT_NE(bag, nullptr) << c.plot;
        ASSERT_EQ(bag->bagType, BagType::fertilizer);
        ASSERT_TRUE(PressButton(bag->boxes.at(0)->Path())) << "the free fertilizer";
        ASSERT_TRUE(PressButton(bag->comfirmButton->Path()));
        StepFrames(20);
        // The bag is looked up again, so the check holds whether confirming reuses the window or
        // opens another.
        bag = Find<Bag>([](const Bag& b) { return b.gameObject().ActiveInHierarchy(); });
        ASSERT_NE(bag, nullptr) << c.plot;
        EXPECT_EQ(bag->bagType, c.seeds) << "plot " << c.plot;
        std::vector<int> shown;
        // The list of boxes may hold empty references and hidden cells; only the visible cells
        // count as offered.
        for (const auto& cell : bag->boxes)
            if (cell && cell->ActiveSelf()) shown.push_back(cell->GetComponent<BagBox>()->itemID);
        // The whole list is compared, so an additional seed fails the test as well as a missing
        // one.
        EXPECT_EQ(shown, std::vector<int>{c.offered}) << "plot " << c.plot;
        // The bag is closed before the next plot, since the search takes the first active bag and
        // could otherwise return this one.
        KoroGame::KoroFrame::HideFrame(FrameEnum::UI_Bag);
        StepFrames(20);
    }
}

// The pigs walk the lanes between the beds: a way from the map's start or a stroll point to a
// plot's work place or across the map never crosses a bed, and ends where it was sent.
TEST_F(LandsPlayTest, APigsWayOnTheFarmGoesRoundTheBedsToThePlotsEdge) {
    StartPlaying();
    ASSERT_TRUE(PressButton(TabPath(4)));
    StepFrames(40);
    Farm* farm = Find<Farm>([](const Farm&) { return true; });
    ASSERT_NE(farm, nullptr);
    engine::Navigation& navigation = engine::Navigation::Current();
    // The scan follows the opening of the map, so that the paths are sought on a graph that knows
    // the beds now in the scene.
    navigation.Rescan();
    auto flat = [](const engine::GameObject& o) {
        const engine::Vec3 p = o.transform().Position();
        return engine::Vec2{p.x, p.y};
    };
    // Index 0 is the start, 1 and 2 are the stroll points, and 3 to 6 become the work places of
    // plots 1 to 4. The failure messages name points by these indexes.
    std::vector<engine::Vec2> points = {flat(*farm->home)};
    for (const char* name : {"CatchBug0", "Sleep0"}) {
        engine::GameObject* at = farm->gameObject().FindChild(name);
        ASSERT_NE(at, nullptr) << name;
        points.push_back(flat(*at));
    }
    std::vector<std::vector<engine::Vec2>> beds;
    for (int id = 1; id <= 4; ++id) {
        Land* land = Plot(id);
        ASSERT_NE(land, nullptr);
        auto* bed = land->gameObject().GetComponent<engine::NavObstacle>();
        ASSERT_NE(bed, nullptr) << "plot " << id << " has a bed the pigs walk round";
        beds.push_back(bed->WorldOutline());
        points.push_back(flat(*land->target));
    }
    auto inBed = [&](engine::Vec2 p) {
        for (const auto& box : beds) {
            const float m = 0.05f;  // a cell's width of slack at the edge
            // Treats the bed as an upright rectangle with corner 0 at the lower left and corner 2
            // at the upper right; another corner order would make this test miss. With the slack,
            // a bed from x = 0 to 1 counts only between 0.05 and 0.95, so a path along its edge
            // passes.
            if (p.x > box[0].x + m && p.x < box[2].x - m && p.y > box[0].y + m && p.y < box[2].y - m)
                return true;
        }
        return false;
    };
    // Seven starts and six destinations, less the six pairs of a point with itself, give 36 paths.
    // Both directions between two destinations are tried.
    for (std::size_t a = 0; a < points.size(); ++a)
        for (std::size_t b = 1; b < points.size(); ++b) {  // the start point is no destination
            if (a == b) continue;
            std::vector<engine::Vec2> way;
            ASSERT_TRUE(
                navigation.World()->Finder().FindPath(*navigation.Graph(), points[a], points[b], way));
            // A path ends on the graph and not exactly on the point, so 0.1 units of distance are
            // allowed.
            EXPECT_LT(std::hypot(way.back().x - points[b].x, way.back().y - points[b].y), 0.1f)
                << a << " to " << b;
            // Checking the corners of the path alone would miss a straight leg that cuts through a
            // bed. Each leg is sampled at 21 places, both ends included, so a leg 2 units long is
            // checked every 0.1 units.
            for (std::size_t k = 1; k < way.size(); ++k)
                for (int t = 0; t <= 20; ++t) {
                    const float f = static_cast<float>(t) / 20;
                    const engine::Vec2 p{way[k - 1].x + (way[k].x - way[k - 1].x) * f,
                                         way[k - 1].y + (way[k].y - way[k - 1].y) * f};
                    ASSERT_FALSE(inBed(p))
                        << a << " to " << b << " crosses a bed at (" << p.x << ", " << p.y << ")";
                }
        }
}

// The game is closed while a crop grows and started again at 60 % of its time: the plot shows its
// third stage at once, and no pig is sent to start it again; then it ripens, is reaped and
// collected, and from the second planting on each collection also gives 2 grass.
TEST_F(LandsPlayTest, AGrowingCropOutlivesARestartAndGrassComesFromTheSecondPlanting) {
    StartPlaying();
    SlotModule::Instance().AddSlot(1, SlotSeri(1, 1, SlotType::planting));
    KoroGame::RoleModule::Instance().AddRole(4001);
    KoroGame::RoleModule::Instance().SetWorkingPlace(4001, 121, RoleState::planting);
    // One seed for the planting before the restart and one for the planting after it.
    ItemsModule::Instance().AddItems(11, 2);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDING);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLANTING, engine::Args{engine::Box(1), engine::Box(11)});
    ASSERT_TRUE(TimerModule::Instance().HaveKey(1));
    // Kept in a local because the timer module is destroyed below; the clock jump and the waiting
    // loop both need it.
    const int seconds = TimerModule::Instance().GetTimerData(1)->timeNeed;

    // The listeners go together with the modules, so that no notice of the new run reaches objects
    // of the old one. The clock is moved while nothing is loaded, so the growth has to be worked
    // out from the saved start time: for a crop of 120 s, 72 s pass here.
    KoroFramework::RootModule::DestroyInstance();
    KoroFramework::NoticeTool::UnRegisterAll();
    engine::Clock::Advance(seconds * 0.6);
    LoadHome();
    // The same user as StartPlaying's default, so that the saved plot, pig and timer are read
    // back.
    Login("u1");
    ASSERT_TRUE(RunUntilTicking());
    StepSeconds(1.5);
    Land* land = Plot(1);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->state, 3);
    EXPECT_FALSE(land->HarvestShown());
    Farm* farm = Find<Farm>([](const Farm&) { return true; });
    ASSERT_NE(farm, nullptr);
    EXPECT_TRUE(farm->Dispatch().roles.empty()) << "no pig walks to start the crop again";

    // The first round reaps the crop that outlived the restart, the second the one sown at the end
    // of the first round.
    for (int planting = 1; planting <= 2; ++planting) {
        for (int s = 0; s < seconds + 120 && !land->HarvestShown(); ++s)
            StepSeconds(1);
        ASSERT_TRUE(land->HarvestShown()) << ErrorText();
        const int crops = ItemsModule::Instance().GetItemsCount(31);
        const int grass = ItemsModule::Instance().GetItemsCount(MyTool::grassID);
        // The reward is asked for before the harvest, while the crop it is worked out from is
        // still on the plot.
        const std::vector<RewardSeri> reward = land->GetAllReward();
        land->Harvest(false);
        EXPECT_EQ(ItemsModule::Instance().GetItemsCount(31) - crops, reward[0].count);
        EXPECT_EQ(ItemsModule::Instance().GetItemsCount(MyTool::grassID) - grass, planting == 1 ? 0 : 2);
        if (planting == 1) {
            ASSERT_FALSE(TimerModule::Instance().HaveKey(1));
            KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLANTING,
                                                 engine::Args{engine::Box(1), engine::Box(11)});
            ASSERT_TRUE(TimerModule::Instance().HaveKey(1)) << ErrorText();
            // The count of 2 includes the planting before the restart, so it also shows that the
            // counter was saved.
            ASSERT_EQ(KoroGame::DataModule::Instance().GetDataCount(DataType::plantCount), 2);
        }
    }
}

// Offscreen screenshots of the farm with plots at several stages and of the
// fish map; with SNOUT_SCREENSHOT_DIR set they are kept there.
TEST_F(LandsPlayTest, TheFarmAndFishMapsAreDrawnWithTheirPlots) {
    // Must be set before the presenter is made, since SDL reads the driver's name when its video
    // part starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    StartPlaying();
    SlotModule& slots = SlotModule::Instance();
    TimerModule& timers = TimerModule::Instance();
    // All start times are taken from one instant, so the shares of growth below are exact relative
    // to each other.
    const auto now = engine::Clock::Now();
    // Farm: plot 1 ripe, 2 at three quarters, 3 just sown, 4 idle, 5 being built.
    for (int id : {1, 2, 3, 4})
        slots.AddSlot(id, SlotSeri(id, 1, SlotType::planting));
    // Growth is set by moving the start back: plot 1 has had 200 of 120 s, plot 2 225 of 300 s and
    // plot 3 20 of 240 s. Plot 5 has a timer but no slot, as a plot has while it is being built.
    timers.AddTimer(1, 12, now.AddSeconds(-200), 120, 1, true);
    timers.AddTimer(2, 13, now.AddSeconds(-225), 300, 1, true);
    timers.AddTimer(3, 17, now.AddSeconds(-20), 240, 3, true);
    timers.AddTimer(5, 0, now, 5, 1, false);
    // Fish: ponds 21 and 22 growing, 23 idle; spot 33 fishing.
    for (int id : {21, 22, 23})
        slots.AddSlot(id, SlotSeri(id, 1, SlotType::fishFarming));
    // Pond 21 is at 200 of 240 s, about five sixths, and pond 22 at a quarter; pond 23 has a slot
    // without a timer and so is idle.
    timers.AddTimer(21, 52, now.AddSeconds(-200), 240, 1, false);
    timers.AddTimer(22, 57, now.AddSeconds(-60), 240, 1, false);
    slots.AddSlot(33, SlotSeri(33, 1, SlotType::fishing));
    KoroGame::RoleModule::Instance().AddRole(4001);
    KoroGame::RoleModule::Instance().SetWorkingPlace(4001, 33, RoleState::fishing);
    // The start lies 130 s back with a span of 60 s, so two whole spans and 10 s of a third have
    // passed.
    timers.AddTimer(33, 0, now.AddSeconds(-130), 60, 99999, true);
    // The modules were filled directly, so the notices are sent once everything is in place and
    // before the maps are opened.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::REINITGAME);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDING);
    auto shoot = [&](const std::string& name) { Shoot(*window, name, 60); };
    ASSERT_TRUE(PressButton(TabPath(4)));
    shoot("lands-farm");
    ASSERT_TRUE(PressButton(TabPath(2)));
    // The fish of the ponds bob and those of the fishing lakes swim to and fro.
    FishTest2* swimmer = Find<FishTest2>(
        [](const FishTest2& f) { return f.gameObject().Path().find("Spot33") != std::string::npos; });
    ASSERT_NE(swimmer, nullptr);
    ASSERT_NE(Find<FishTest>([](const FishTest& f) {
                  return f.gameObject().Path().find("Pond21") != std::string::npos;
              }),
              nullptr);
    // The position is read before the screenshot because taking it runs the frames in which the
    // fish moves; any change in x is enough.
    const float setOff = swimmer->transform().LocalPosition().x;
    shoot("lands-fish");
    EXPECT_NE(swimmer->transform().LocalPosition().x, setOff);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Fishing, 33);
    shoot("lands-fishing-window");
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Fishing));
}

}  // namespace
}  // namespace startroad
