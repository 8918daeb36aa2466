/*
 * Plays the buildings that stand on the home map from a saved game through to their windows. Seed
 * writes the save, Start loads the scene and logs in, and the tests then change slots or items
 * through the modules and broadcast a notice so that the buildings take the change over. One test
 * follows the locks, costs and levels; the other renders the map and two panels offscreen and
 * looks for texts that do not fit. Seed has to come before Start, because login reads the save.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "buildings/FertilizerFactory.h"
#include "buildings/OtherBuilding.h"
#include "buildings/Statuary.h"
#include "buildings/StatuaryUI.h"
#include "engine/OrderedDict.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "tables/RoleData.h"
#include "tables/SlotData.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using FrameEnum = FrameData::FrameEnum;

// The shipped home map with the statuary and the buildings built in place, played through its
// buttons.
class OtherBuildingsPlayTest : public StartRoadTest {
  protected:
    static constexpr const char* kUser = "u1";

    // The statue's slot carries the home level, so homeLevel is stored as that slot's level. Slot
    // 1001 is a farm expansion, left out when a test needs the factory locked. The save key ends
    // in the user name, here "SLOTDICu1", and must match the name used at login.
    void Seed(int homeLevel, bool expansion) {
        SeedFinishedGuide(kUser);
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        engine::OrderedDict<int, SlotSeri> slots;
        slots.Add(statue, SlotSeri(statue, homeLevel, SlotType::building));
        if (expansion) slots.Add(1001, SlotSeri(1001, 1, SlotType::coverFarm));
        KoroFramework::DataTools::SaveStruct(std::string("SLOTDIC") + kUser, slots);
    }
    // The extra 1.5 s after the game starts ticking give the maps time to be built; lookups on the
    // home map find nothing before that.
    void Start() {
        LoadHome();
        Login(kUser);
        ASSERT_TRUE(RunUntilTicking());
        StepSeconds(1.5);
        ASSERT_TRUE(GameScenesManager::instance && GameScenesManager::instance->IsBuilt());
    }
    static std::string Path(const std::string& kind) { return "OtherBuildings/OtherBuilding_" + kind; }
    // The path is relative to the home map. A missing manager, map or child gives nullptr, so
    // callers can assert on the result instead of crashing.
    engine::GameObject* Find(const std::string& path) {
        GameScenesManager* maps = GameScenesManager::instance.Get();
        if (!maps || !maps->homeMap) return nullptr;
        engine::Transform* t = maps->homeMap->transform().Find(path.c_str());
        return t ? &t->gameObject() : nullptr;
    }
    template <typename T>
    T* Building(const std::string& kind) {
        engine::GameObject* o = Find(Path(kind));
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* Window(FrameEnum id) {
        // Takes the last entry when the window is open more than once; a window of another class
        // gives nullptr through the cast.
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
};

TEST_F(OtherBuildingsPlayTest, TheFactoryButtonWaitsForAFarmExpansionAndTheStatueRaisesTheHomeLevel) {
    Seed(1, false);
    Start();
    auto* factory = Building<FertilizerFactory>("fertilizer");
    auto* statuary = Building<Statuary>("statuary");
    auto* trade = Building<OtherBuilding>("tradeScene");
    ASSERT_TRUE(factory && statuary && trade);
    EXPECT_TRUE(statuary->IsBuilt());
    EXPECT_TRUE(trade->IsBuilt());
    EXPECT_TRUE(factory->IsLocked());
    EXPECT_FALSE(factory->buildButton->ActiveInHierarchy())
        << KoroGame::SlotModule::Instance().GetSlotCount(SlotType::coverFarm) << " farm expansions";
    // Adding the slot changes the data alone; the broadcast after it makes the factory look at its
    // condition again and show the button.
    KoroGame::SlotModule::Instance().AddSlot(1001, SlotSeri(1001, 1, SlotType::coverFarm));
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDBUTTON);
    EXPECT_TRUE(factory->buildButton->ActiveInHierarchy());

    // The cost is indexed by the current level, so entry 1 pays for the step from 1 to 2. Exactly
    // that amount is added, which is why no item may be left after the upgrade.
    const int cost = SlotData::GetData(statuary->buildingID)->UnlockCost[1];
    KoroGame::ItemsModule::Instance().AddItems(1, cost);
    statuary->Tap();
    StepSeconds(1);
    auto* ui = Window<StatuaryUI>(FrameEnum::UI_Statuary);
    ASSERT_TRUE(ui);
    ui->Upgrade();
    StepSeconds(1);
    EXPECT_EQ(MyTool::GetHomeLevel(), 2);
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(1), 0);
    EXPECT_EQ(statuary->level, 2) << "the statue shows its new level";
}

TEST_F(OtherBuildingsPlayTest, TheHomeMapWithTheStatueAndFactoriesAndTheTechnologyPanelAreDrawn) {
    // Has to be set before the presenter is created, since SDL picks its video driver when it
    // starts up.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    // A fixed step makes each frame last 1/60 s whatever the machine's speed, so 30 frames are
    // half a second of play.
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    Seed(5, true);
    Start();
    auto& slots = KoroGame::SlotModule::Instance();
    for (auto kind : {BuildingData::BuildingEnum::fertilizer, BuildingData::BuildingEnum::fodder,
                      BuildingData::BuildingEnum::seedTechnology, BuildingData::BuildingEnum::technology}) {
        const int id = MyTool::GetbuildingID(kind);
        slots.AddSlot(id, SlotSeri(id, 3, SlotType::building));
    }
    // The four slots were added after the map was built, so the buildings are told to refresh
    // before any picture is taken.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEHOME);
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    // Runs half a second of frames first, so that camera moves and opening windows have settled.
    // Pictures go to the folder named by the environment variable if it is set, otherwise to the
    // test's data folder.
    auto shoot = [&](const std::string& name) {
        for (int i = 0; i < 30; ++i)
            window->Frame();
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : DataDir()) / (name + ".png");
        ASSERT_TRUE(window->SaveScreenshot(file));
        EXPECT_EQ(TextsRunningOut(), "") << name;
    };
    for (int i = 0; i < 60; ++i)
        window->Frame();
    // The camera over the statue at the bottom, then over the factories and houses at the top.
    engine::GameObject* camera = engine().Find("Main Camera");
    ASSERT_TRUE(camera);
    camera->transform().SetPosition({-1.5, -5.5, -10});
    shoot("home-statue-bottom");
    camera->transform().SetPosition({-1.5, 5.5, -10});
    shoot("home-factories-left");
    camera->transform().SetPosition({1.5, 5.5, -10});
    shoot("home-houses-right");
    const int tech = MyTool::GetbuildingID(BuildingData::BuildingEnum::technology);
    // The role has to be owned before it can be given a working place; with it the technology
    // panel is drawn with a worker assigned.
    KoroGame::RoleModule::Instance().AddRole(RoleData::GetKeys()[0]);
    KoroGame::RoleModule::Instance().SetWorkingPlace(RoleData::GetKeys()[0], tech, RoleState::technology);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Technology);
    shoot("technology-panel");
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Technology));
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Statuary,
                                   MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary));
    shoot("statuary-panel");
}

}  // namespace
}  // namespace startroad
