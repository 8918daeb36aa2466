/*
 * Checks the fertilizer panel and its make boxes from choosing a product to harvesting it.
 * BuiltFactory records a finished factory, OpenPanel opens a window on it, and a notice gives a
 * box its product. The batch itself lives in the timer module under the box's slot id, so it
 * outlasts the window. The boxes, the panel and the factory's effect only reflect that timer.
 */
#include <gtest/gtest.h>

#include "buildings/FertilizerFactory.h"
#include "buildings/FertilizerFactoryUI.h"
#include "buildings/FertilizerMakeBox.h"
#include "tables/FertilizerFodderData.h"
#include "tests/buildings/BuildingsFixture.h"

namespace buildings_test {
namespace {

class FactoryTest : public BuildingsTest {
  protected:
    static constexpr int kProduct = 19002;

    // The box is returned still inactive, since it is the panel that decides which boxes to show.
    // The slot number serves both as the key of the box's slot record and as the key of its timer.
    FertilizerMakeBox& MakeBox(engine::GameObject* parent, int slot) {
        engine::GameObject* root = Child(parent, "Box" + std::to_string(slot));
        root->SetActive(false);
        auto& box = root->AddComponent<FertilizerMakeBox>();
        box.slotID = slot;
        box.idleObjects = Look(root, "Idle");
        box.runObjects = Look(root, "Run");
        box.completeObjects = Look(root, "Complete");
        box.startButton = engine::Ref<engine::GameObject>(Child(root, "Start"));
        box.pic = With<engine::Image>(root, "Pic");
        box.timeText = With<engine::Text>(root, "Time");
        return box;
    }
    // The panel with its three boxes, opened for the factory.
    FertilizerFactoryUI& OpenPanel(int buildingID) {
        engine::GameObject* window = Root("UI_FertilizerFactory");
        auto& ui = window->AddComponent<FertilizerFactoryUI>();
        // Index 0, 1 and 2 of makeBoxes stand for slots 102, 103 and 104. The list is filled
        // before the window is activated and before Init, which shows and unlocks the boxes.
        for (int slot : {102, 103, 104})
            ui.makeBoxes.emplace_back(&MakeBox(window, slot).gameObject());
        window->SetActive(true);
        // The arguments have the order of an opening notice: window id first, then the building
        // id.
        engine::Args open{engine::Box(FrameData::FrameEnum::UI_FertilizerFactory), engine::Box(buildingID)};
        ui.Init(open);
        return ui;
    }
    static FertilizerMakeBox& Box(FertilizerFactoryUI& ui, int i) {
        return *ui.makeBoxes[i]->GetComponent<FertilizerMakeBox>();
    }
    // The slot record is written directly, so no cost is paid and no building time passes.
    int BuiltFactory(int level = 1) {
        const int id = MyTool::GetbuildingID(BuildingData::BuildingEnum::fertilizer);
        Slots().AddSlot(id, SlotSeri(id, level, SlotType::building));
        return id;
    }
};

TEST_F(FactoryTest, APanelShowsOneBoxPerTwoLevelsAndUnlocksTheBoxesItShows) {
    // Level 3 gives two boxes, as the half step is rounded up: 102 and 103 are shown and 104 stays
    // hidden. Only a shown box gets a slot record.
    auto& ui = OpenPanel(BuiltFactory(3));
    EXPECT_TRUE(PlotParts::Shown(ui.makeBoxes[0]));
    EXPECT_TRUE(PlotParts::Shown(ui.makeBoxes[1]));
    EXPECT_FALSE(PlotParts::Shown(ui.makeBoxes[2]));
    EXPECT_TRUE(Slots().HaveKey(103));
    EXPECT_FALSE(Slots().HaveKey(104));
}

TEST_F(FactoryTest, ABatchIsChosenPaidMadeWithTheEffectShownAndHarvestedOnce) {
    const int id = BuiltFactory();
    auto& factory = MakeBuilding<FertilizerFactory>(BuildingData::BuildingEnum::fertilizer);
    factory.makingEffect = engine::Ref<engine::GameObject>(Child(&factory.gameObject(), "Making"));
    auto& ui = OpenPanel(id);
    auto& box = Box(ui, 0);
    auto row = FertilizerFodderData::GetData(kProduct);
    ASSERT_TRUE(row);

    // The notice reaches every listening box, and a box takes the product only if the first
    // argument is its own slot.
    Send(NoticeEnum::SETFERTILIZER, {engine::Box(103), engine::Box(kProduct)});
    EXPECT_EQ(box.productID, 0) << "a choice for another box";
    Send(NoticeEnum::SETFERTILIZER, {engine::Box(102), engine::Box(kProduct)});
    EXPECT_EQ(box.productID, kProduct);
    EXPECT_TRUE(PlotParts::Shown(box.startButton));

    box.StartWork();
    EXPECT_FALSE(Timers().HaveKey(102)) << "without the resource nothing starts";

    // Three more than one batch costs, so the 3 left over prove that exactly the price was taken.
    Items().AddItems(row->ResourceID, row->ResourceCount.Value() + 3);
    box.StartWork();
    ASSERT_TRUE(Timers().HaveKey(102));
    EXPECT_EQ(Items().GetItemsCount(row->ResourceID), 3);
    // MakeTime is for one piece, and the timer covers the whole group.
    EXPECT_EQ(Timers().GetTimerData(102)->timeNeed, row->MakeTime.Value() * row->PerGroupCount.Value());
    EXPECT_TRUE(box.IsRunning());
    EXPECT_TRUE(PlotParts::Shown(factory.makingEffect));
    // The stock is filled up again so that a second batch could be paid for. The unchanged count
    // then shows that the running batch blocks the start, not a lack of resources.
    Items().AddItems(row->ResourceID, row->ResourceCount.Value());
    box.StartWork();
    EXPECT_EQ(Items().GetItemsCount(row->ResourceID), 3 + row->ResourceCount.Value())
        << "a second start is not charged";

    box.Harvest();
    EXPECT_EQ(MyTool::GetItemCount(kProduct), 0) << "not ready yet";
    Tick(row->MakeTime.Value() * row->PerGroupCount.Value());
    EXPECT_TRUE(box.IsComplete());
    // The first call hands out the batch and sets the box back to idle with product 0, so the
    // second finds nothing to hand out.
    box.Harvest();
    box.Harvest();
    EXPECT_EQ(MyTool::GetItemCount(kProduct), row->PerGroupCount.Value());
    EXPECT_TRUE(box.IsIdle());
    EXPECT_EQ(box.productID, 0);
    EXPECT_FALSE(PlotParts::Shown(factory.makingEffect));
}

TEST_F(FactoryTest, ABatchGoesOnWhileThePanelIsClosedAndADiamondFinishShowsOnTheNextTick) {
    const int id = BuiltFactory();
    auto row = FertilizerFodderData::GetData(kProduct);
    Items().AddItems(row->ResourceID, row->ResourceCount.Value());
    {
        // The block ends the life of the first panel's reference, which dangles once the window is
        // destroyed. The second panel has new boxes that know nothing of the choice and must get
        // it from the timer.
        auto& ui = OpenPanel(id);
        Send(NoticeEnum::SETFERTILIZER, {engine::Box(102), engine::Box(kProduct)});
        Box(ui, 0).StartWork();
        engine::GameObject::DestroyImmediate(&ui.gameObject());
    }
    auto& ui = OpenPanel(id);
    auto& box = Box(ui, 0);
    EXPECT_TRUE(box.IsRunning());
    EXPECT_EQ(box.productID, kProduct) << "the product comes back from the timer";
    // This changes the timer only; the box takes up the new state at the next tick.
    Timers().CompleteTimer(102);
    Tick();
    EXPECT_TRUE(box.IsComplete());
    box.Harvest();
    EXPECT_EQ(MyTool::GetItemCount(kProduct), row->PerGroupCount.Value());
}

TEST_F(FactoryTest, TheAdGiftIsGrantedOnlyForAWatchedAd) {
    auto& ui = OpenPanel(BuiltFactory());
    ui.AdEvent(AdReason::Reward_Fert, false);
    EXPECT_EQ(MyTool::GetItemCount(19006), 0);
    ui.AdEvent(AdReason::Reward_Fert, true);
    EXPECT_EQ(MyTool::GetItemCount(19006), 4);
}

}  // namespace
}  // namespace buildings_test
