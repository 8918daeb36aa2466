/*
 * Drives the seed research building through its panel, from a start notice to the harvested
 * result. House() puts the building into a slot and returns its id, and OpenPanel() needs that id
 * to assemble the window and initialise it. After that the tests act through notices, ticks and
 * direct calls on the button, and read the outcome from the timer, the bag and the technology
 * module. All of these are keyed by the building's id, which is also how a restart finds a running
 * research again.
 */
#include <gtest/gtest.h>

#include "buildings/SeedTechnologyButton.h"
#include "buildings/SeedTechnologyUI.h"
#include "lands/SeedMakeBox.h"
#include "state/AllTechnologyModule.h"
#include "state/MyTool.h"
#include "state/SeedTechnologyModule.h"
#include "state/WarTechnologyModule.h"
#include "tables/ItemsData.h"
#include "tests/buildings/BuildingsFixture.h"

namespace buildings_test {
namespace {

class SeedResearchTest : public BuildingsTest {
  protected:
    static constexpr int kSeed = 12;

    // Adds the slot without looking for an existing one, so a test that wants another level
    // removes the old slot first.
    int House(int level = 1) {
        const int id = MyTool::GetbuildingID(BuildingData::BuildingEnum::seedTechnology);
        Slots().AddSlot(id, SlotSeri(id, level, SlotType::building));
        return id;
    }
    // The button's three looks and the boxes are wired up before the window is activated and Init
    // runs, so Init already finds the complete panel. The second Init argument ties the panel to
    // its building.
    SeedTechnologyUI& OpenPanel(int id) {
        engine::GameObject* window = Root("UI_SeedTechnology");
        auto& ui = window->AddComponent<SeedTechnologyUI>();
        engine::GameObject* button = Child(window, "Research");
        auto& research = button->AddComponent<SeedTechnologyButton>();
        research.idleObjects = Look(button, "Idle");
        research.runObjects = Look(button, "Run");
        research.completeObjects = Look(button, "Complete");
        ui.researchButton = engine::Ref<engine::GameObject>(button);
        for (int slot : {311, 312, 313}) {
            engine::GameObject* b = Child(window, "Box");
            b->AddComponent<SeedMakeBox>().slotID = slot;
            ui.makeBoxes.emplace_back(b);
        }
        window->SetActive(true);
        engine::Args open{engine::Box(FrameData::FrameEnum::UI_SeedTechnology), engine::Box(id)};
        ui.Init(open);
        return ui;
    }
    static SeedTechnologyButton& Button(SeedTechnologyUI& ui) {
        return *ui.researchButton->GetComponent<SeedTechnologyButton>();
    }
    static int Shown(SeedTechnologyUI& ui) {
        int n = 0;
        for (auto& b : ui.makeBoxes)
            n += PlotParts::Shown(b) ? 1 : 0;
        return n;
    }
};

TEST_F(SeedResearchTest, TheMakeBoxesFollowTheHouseLevel) {
    // Each pair is a house level and the number of boxes it shows: one at level 1, two at 3, all
    // three at 5.
    for (auto [level, boxes] : {std::pair{1, 1}, {3, 2}, {5, 3}}) {
        Slots().RemoveSlot(MyTool::GetbuildingID(BuildingData::BuildingEnum::seedTechnology));
        auto& ui = OpenPanel(House(level));
        EXPECT_EQ(Shown(ui), boxes) << "level " << level;
        // Destroyed at once, so that two panels never stand side by side in this loop.
        engine::GameObject::DestroyImmediate(&ui.gameObject());
    }
}

TEST_F(SeedResearchTest, AResearchTakesTwiceTheSeedTimeRecordsTheKindAndReturnsToIdle) {
    auto& ui = OpenPanel(House());
    auto& button = Button(ui);
    ASSERT_TRUE(button.IsIdle());
    Send(NoticeEnum::SEEDTECHNOLOGY_MAKE, {engine::Box(kSeed)});
    ASSERT_TRUE(button.IsRunning());
    // The expected time is double the seed's growing time, so a seed with a TimeNeed of 30 would
    // be researched for 60 seconds.
    const int seconds = ItemsData::GetData(kSeed)->TimeNeed * 2;
    EXPECT_EQ(Timers().GetNextTime(button.buildingID), seconds);

    // A second start while one runs: the bag took 5 units for it, and they come back.
    Items().AddItems(11, 0);
    Send(NoticeEnum::SEEDTECHNOLOGY_MAKE, {engine::Box(11)});
    EXPECT_EQ(Timers().GetTimerData(button.buildingID)->itemID, kSeed);
    EXPECT_EQ(Items().GetItemsCount(11), 5);

    // Harvesting during the run must have no effect, so the kind is still unknown to the module
    // afterwards.
    button.Harvest();
    EXPECT_FALSE(KoroGame::SeedTechnologyModule::Instance().HaveKey(kSeed)) << "not before the end";
    Tick(seconds);
    EXPECT_TRUE(button.IsComplete());
    // Forgets the notices heard so far, so that Opened() lists only the window that this harvest
    // opens.
    ClearHeard();
    button.Harvest();
    EXPECT_TRUE(KoroGame::SeedTechnologyModule::Instance().HaveKey(kSeed));
    EXPECT_EQ(Opened(), std::vector<FrameData::FrameEnum>{FrameData::FrameEnum::UI_General});
    EXPECT_TRUE(button.IsIdle());
    // A kindID of 0 means the button holds no research, which is the state a new start needs.
    EXPECT_EQ(button.kindID, 0);
}

TEST_F(SeedResearchTest, AResearchThatEndedWhileTheGameWasClosedShowsComplete) {
    const int id = House();
    OpenPanel(id);
    Send(NoticeEnum::SEEDTECHNOLOGY_MAKE, {engine::Box(kSeed)});
    // Moves the clock a full day without ticking, so the end has to be worked out from the stored
    // timer after the restart.
    engine::Clock::Advance(24 * 3600);
    Restart();
    auto& ui = OpenPanel(id);
    EXPECT_TRUE(Button(ui).IsComplete());
}

TEST_F(SeedResearchTest, AnUpgradeInTheOpenPanelShowsTheNewBoxAtOnce) {
    auto& ui = OpenPanel(House(1));
    for (int i = 1; i <= 3; ++i)
        Items().AddItems(i, 100000);
    // The panel is not opened again after this call, so the second box can only appear if
    // Upgrade() refreshes the boxes itself.
    ui.Upgrade();
    EXPECT_EQ(Slots().GetSlotLevel(ui.buildingID), 2);
    EXPECT_EQ(Shown(ui), 2);
}

}  // namespace
}  // namespace buildings_test
