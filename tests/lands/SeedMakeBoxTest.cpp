/*
 * Checks the seed box, which turns the finished periods of a repeating timer into units to
 * collect, and briefly the fry box that works the same way. The timer, the slot and the items live
 * in shared state, while the box object is destroyed with its panel. Many tests therefore close
 * the box and show it again, to see that the count is rebuilt from that state without losing or
 * repeating units.
 */
#include <gtest/gtest.h>

#include "lands/FryMakeBox.h"
#include "lands/PlotParts.h"
#include "lands/SeedMakeBox.h"
#include "state/MyTool.h"
#include "tables/OtherTimerData.h"
#include "tests/lands/LandsFixture.h"

namespace lands_test {
namespace {

class SeedMakeBoxTest : public LandsTest {
  protected:
    static constexpr int kSlot = 311;
    static constexpr int kSeed = 11;

    // The box as a newly made panel shows it.
    SeedMakeBox& ShowBox() {
        engine::GameObject* root = engine::GameObject::Create("SeedMakeBox").Get();
        root->SetActive(false);
        auto& box = root->AddComponent<SeedMakeBox>();
        box.slotID = kSlot;
        box.idleObjects = Look(root, "Idle");
        box.runObjects = Look(root, "Run");
        box.timeText = With<engine::Text>(root, "Time");
        box.harvestText = With<engine::Text>(root, "Count");
        root->SetActive(true);
        // Init comes last, once the slot and the texts are wired and the root is active, because
        // it brings the box in line with the stored slot and timer.
        box.Init();
        return box;
    }
    // Closes the panel: its boxes go with it.
    static void Close(SeedMakeBox& box) { engine::GameObject::DestroyImmediate(&box.gameObject()); }
    // The length comes from the table row of the slot, so the tests keep working when the table
    // changes.
    static int Period() { return OtherTimerData::GetData(kSlot)->Time; }
};

TEST_F(SeedMakeBoxTest, AFirstShowUnlocksTheBoxIdleAndAChoiceForItStartsEndlessProduction) {
    auto& box = ShowBox();
    EXPECT_EQ(Slots().GetSlotLevel(kSlot), 1);
    EXPECT_FALSE(box.IsRunning());
    Send(NoticeEnum::MAKESEED, {engine::Box(312), engine::Box(kSeed)});
    EXPECT_FALSE(Timers().HaveKey(kSlot)) << "a choice for another box";
    Send(NoticeEnum::MAKESEED, {engine::Box(kSlot), engine::Box(kSeed)});
    ASSERT_TRUE(Timers().HaveKey(kSlot));
    EXPECT_TRUE(HeardSound(4));
    EXPECT_TRUE(box.IsRunning());
    EXPECT_EQ(box.kindID, kSeed);
    EXPECT_TRUE(Timers().GetTimerData(kSlot)->auto_);
}

TEST_F(SeedMakeBoxTest, ReadyUnitsAreTheFinishedPeriodsUpToFiveAndNeitherVanishNorDoubleOnReopening) {
    auto& box = ShowBox();
    box.StartWork(kSeed);
    // Two full periods make two units. Nothing is granted yet: they wait in count until Get.
    Tick(Period() * 2);
    EXPECT_EQ(box.count, 2);
    Close(box);
    auto& reopened = ShowBox();
    EXPECT_EQ(reopened.count, 2) << "units made before closing are still there";
    Close(reopened);
    auto& third = ShowBox();
    EXPECT_EQ(third.count, 2) << "and are not counted twice";

    third.Get();
    EXPECT_EQ(Items().GetItemsCount(kSeed), 2);
    EXPECT_EQ(third.count, 0);
    Close(third);
    // Collecting below the cap does not reset the timer, so its two finished periods are still
    // there. The new box must know they were already paid out.
    auto& fourth = ShowBox();
    EXPECT_EQ(fourth.count, 0) << "collected units are not counted again";
    fourth.Get();
    EXPECT_EQ(Items().GetItemsCount(kSeed), 2);
}

TEST_F(SeedMakeBoxTest, EightPeriodsGiveFiveUnitsAndCollectingAtTheCapRestartsTheDay) {
    auto& box = ShowBox();
    box.StartWork(kSeed);
    Close(box);
    // The periods pass while no box exists. Eight are finished but the count stops at five, and
    // collecting then restarts the timer, so the other three periods and the 5 s are dropped.
    engine::Clock::Advance(Period() * 8 + 5);
    auto& full = ShowBox();
    EXPECT_EQ(full.count, 5);
    EXPECT_FALSE(PlotParts::Shown(full.timeText)) << "a full box shows no time";
    full.Get();
    EXPECT_EQ(Items().GetItemsCount(kSeed), 5);
    ASSERT_TRUE(Timers().HaveKey(kSlot));
    EXPECT_EQ(Timers().GetNextTime(kSlot), Period()) << "the next period starts from zero";
    EXPECT_EQ(Timers().GetTimes(kSlot), 0);
}

TEST_F(SeedMakeBoxTest, CollectingBelowTheCapLeavesThePeriodRunning) {
    auto& box = ShowBox();
    box.StartWork(kSeed);
    // Three units are ready and the fourth is 20 s along. Get takes the three and keeps those 20
    // s, leaving Period() - 20 to wait.
    Tick(Period() * 3 + 20);
    box.Get();
    EXPECT_EQ(Items().GetItemsCount(kSeed), 3);
    EXPECT_EQ(Timers().GetNextTime(kSlot), Period() - 20);
}

TEST_F(SeedMakeBoxTest, RemovingGrantsTheReadyUnitsAndStopsProduction) {
    auto& box = ShowBox();
    box.StartWork(kSeed);
    Tick(Period() * 2);
    box.RemoveButton();
    EXPECT_EQ(Items().GetItemsCount(kSeed), 2);
    EXPECT_FALSE(Timers().HaveKey(kSlot));
    EXPECT_FALSE(box.IsRunning());
}

TEST_F(SeedMakeBoxTest, TheFryBoxAnswersOnlyItsOwnNotice) {
    engine::GameObject* root = engine::GameObject::Create("FryMakeBox").Get();
    root->SetActive(false);
    auto& box = root->AddComponent<FryMakeBox>();
    box.slotID = 321;
    box.runObjects = Look(root, "Run");
    root->SetActive(true);
    box.Init();
    EXPECT_EQ(Slots().GetSlotCount(SlotType::fryTech), 1);
    // The slot number matches in both sends, so only the kind of notice decides whether the fry
    // box starts.
    Send(NoticeEnum::MAKESEED, {engine::Box(321), engine::Box(201)});
    EXPECT_FALSE(Timers().HaveKey(321));
    Send(NoticeEnum::MAKEFRY, {engine::Box(321), engine::Box(201)});
    EXPECT_TRUE(Timers().HaveKey(321));
}

}  // namespace
}  // namespace lands_test
