/*
 * Tests the land expansions of farm, fish and zoo: when each is offered, how it is built, and how
 * its timer is sped up. An expansion is a slot id: building it starts a timer under that id, and
 * when the timer ends the slot is added and notices tell the other parts. The make helpers build
 * the map objects with their views, and tests then press buttons, confirm, and advance time with
 * Tick. Expansion numbers count from 1, while the view lists count from 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lands/Bridge_Fish.h"
#include "lands/CoverFarm.h"
#include "lands/CoverZoo.h"
#include "lands/PlotParts.h"
#include "state/AdReason.h"
#include "tests/lands/LandsFixture.h"

namespace lands_test {
namespace {

class ExpansionsTest : public LandsTest {
  protected:
    // Element 0 holds the object named with 1, so the views of expansion k are at index k - 1. The
    // count n may also be 2, as for the bridges and the zoo.
    template <typename C>
    static std::vector<engine::Ref<engine::GameObject>> Three(engine::GameObject* root,
                                                              const std::string& name, int n) {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (int k = 1; k <= n; ++k)
            out.emplace_back(Child(root, name + std::to_string(k)));
        return out;
    }
    CoverFarm& MakeCovers() {
        engine::GameObject* root = engine::GameObject::Create("Covers").Get();
        // Kept inactive until the slot ids and view lists are set, so that the component does not
        // come up with empty lists.
        root->SetActive(false);
        CoverFarm& c = root->AddComponent<CoverFarm>();
        c.slotID1 = 271;
        c.slotID2 = 272;
        c.slotID3 = 273;
        c.cover = Three<CoverFarm>(root, "Cover", 3);
        c.button = Three<CoverFarm>(root, "Offer", 3);
        c.build = Three<CoverFarm>(root, "Build", 3);
        c.hammer = Three<CoverFarm>(root, "Hammer", 3);
        for (int k = 1; k <= 3; ++k) {
            c.buildButton.emplace_back(Child(root, "BuildButton" + std::to_string(k)));
            c.buildButton.back()->AddComponent<engine::Button>();
            c.buildingTimeText.push_back(With<engine::Text>(root, "Time" + std::to_string(k)));
        }
        root->SetActive(true);
        return c;
    }
    Bridge_Fish& MakeBridges() {
        engine::GameObject* root = engine::GameObject::Create("Bridges").Get();
        root->SetActive(false);
        Bridge_Fish& b = root->AddComponent<Bridge_Fish>();
        b.slotID1 = 251;
        b.slotID2 = 252;
        b.empty = Three<Bridge_Fish>(root, "Empty", 2);
        b.build = Three<Bridge_Fish>(root, "Build", 2);
        b.complete = Three<Bridge_Fish>(root, "Complete", 2);
        for (int k = 1; k <= 2; ++k) {
            b.buildButton.emplace_back(Child(root, "BuildButton" + std::to_string(k)));
            b.buildButton.back()->AddComponent<engine::Button>();
        }
        root->SetActive(true);
        return b;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    // Gives the number in the last such notice, or -1 if none was heard, which keeps silence apart
    // from a real 0.
    int LastParts(NoticeEnum id) const {
        auto all = HeardOf(id);
        return all.empty() ? -1 : engine::Arg<int>(all.back().args, 0);
    }
    // The speed-up dialog's callbacks, as the dialog would call them.
    std::pair<AdCallback, std::function<void()>> SpeedUpCallbacks() const {
        // At least one window must have been opened before this, as back() needs an entry.
        // Argument 1 of the notice is the ad reason, 2 the ad callback and 3 the diamond callback.
        // Both callbacks are returned as copies, so a test can call them after the map object is
        // gone.
        const auto opened = HeardOf(NoticeEnum::FRAME_ADD);
        const engine::Args& a = opened.back().args;
        return {engine::Arg<AdCallback>(a, 2), engine::Arg<std::function<void()>>(a, 3)};
    }
};

TEST_F(ExpansionsTest, FarmHammersFollowThePlotCountWhileOnlyTheFirstOfferShows) {
    // Seven plots is one short of what the second hammer needs; plot 8 below brings it out.
    for (int id = 1; id <= 7; ++id)
        Unlocked(id, SlotType::planting);
    CoverFarm& covers = MakeCovers();
    EXPECT_TRUE(Shown(covers.hammer[0]));
    EXPECT_FALSE(Shown(covers.hammer[1]));
    Unlocked(8, SlotType::planting);
    // The covers look at the plot count again on this notice.
    Send(NoticeEnum::UPDATEBUILDING);
    EXPECT_TRUE(Shown(covers.hammer[0]));
    EXPECT_TRUE(Shown(covers.hammer[1]));
    EXPECT_TRUE(Shown(covers.button[0]));
    EXPECT_FALSE(Shown(covers.button[1])) << "expansion 2 waits for expansion 1";
    EXPECT_EQ(LastParts(NoticeEnum::UPDATEUNLOCKPART_FARM), 0);
}

TEST_F(ExpansionsTest, AFarmExpansionOpensAfterItsTimeWithItsSlotAndNotices) {
    CoverFarm& covers = MakeCovers();
    // Exactly the price is put in, so a count of 0 after confirming shows that it was charged once
    // and in full.
    Items().AddItems(1, covers.GetBuildCost(1));
    covers.PressBuild(1);
    Confirm();
    EXPECT_EQ(Items().GetItemsCount(1), 0);
    ASSERT_TRUE(Timers().HaveKey(271));
    EXPECT_EQ(Timers().GetTimerData(271)->timeNeed, 1800);
    EXPECT_TRUE(Shown(covers.build[0]));
    EXPECT_FALSE(Shown(covers.button[0]));

    covers.PressBuild(1);  // a second build while the first runs
    EXPECT_EQ(Timers().GetTimerData(271)->timeNeed, 1800);

    // Checks the time to the second: after 1799 the slot is still missing, and the 1800th adds it.
    Tick(1799);
    EXPECT_FALSE(Slots().HaveKey(271));
    Tick(1);
    EXPECT_TRUE(Slots().HaveKey(271));
    EXPECT_EQ(Slots().dic.At(271).slotType, SlotType::coverFarm);
    EXPECT_EQ(LastParts(NoticeEnum::UPDATEUNLOCKPART_FARM), 1);
    ASSERT_FALSE(HeardOf(NoticeEnum::UPDATEBUILDBUTTON).empty());
    // This notice carries the slot id, 271, while the unlock notice above carries the expansion
    // number, 1.
    EXPECT_EQ(engine::Arg<int>(HeardOf(NoticeEnum::UPDATEBUILDBUTTON).back().args, 0), 271);
    EXPECT_FALSE(Shown(covers.cover[0]));
    EXPECT_TRUE(Shown(covers.button[1])) << "now the second is offered";
}

TEST_F(ExpansionsTest, DiamondsOpenOnTheNextTickAndAFailedAdChangesNothing) {
    CoverFarm& covers = MakeCovers();
    // The timer is added directly, without paying, and Init then lets the covers take up the
    // running build.
    Timers().AddTimer(271, 0, engine::Clock::Now(), 1800, 1, false);
    covers.Init();
    covers.PressSpeedUp(1);
    EXPECT_EQ(engine::Arg<AdReason>(HeardOf(NoticeEnum::FRAME_ADD).back().args, 1), AdReason::FarmCoverTime);
    auto [ad, diamonds] = SpeedUpCallbacks();
    const int before = Timers().GetNextTime(271);
    // The flag tells whether the ad was watched to a reward: false leaves the remaining time as it
    // was, true shortens it.
    ad(AdReason::FarmCoverTime, false);
    EXPECT_EQ(Timers().GetNextTime(271), before);
    ad(AdReason::FarmCoverTime, true);
    EXPECT_LT(Timers().GetNextTime(271), before);
    // The callback ends the wait, but the slot is checked only after one more tick.
    diamonds();
    Tick(1);
    EXPECT_TRUE(Slots().HaveKey(271));
}

// Both timers run at once, so a speed-up that reached the wrong expansion would show in the
// other's remaining time. The callbacks must work from what they hold themselves, because the
// window can outlive the bridge object.
TEST_F(ExpansionsTest, ASpeedUpActsOnItsOwnExpansionAlsoAfterTheMapObjectIsGone) {
    Bridge_Fish& bridges = MakeBridges();
    Timers().AddTimer(251, 0, engine::Clock::Now(), 1800, 1, false);
    Timers().AddTimer(252, 0, engine::Clock::Now(), 3600, 1, false);
    bridges.PressSpeedUp(2);
    auto [ad, diamonds] = SpeedUpCallbacks();
    const int first = Timers().GetNextTime(251), second = Timers().GetNextTime(252);
    ad(AdReason::FishCoverTime, true);
    EXPECT_EQ(Timers().GetNextTime(251), first) << "expansion 1 is not touched";
    EXPECT_LT(Timers().GetNextTime(252), second);

    // Destroyed at once and not at the end of the frame, so the diamond callback below runs with
    // the bridges already gone.
    engine::GameObject::DestroyImmediate(&bridges.gameObject());
    diamonds();
    EXPECT_EQ(Timers().GetNextTime(252), 0) << "the paid diamonds finish the timer all the same";
    EXPECT_GT(Timers().GetNextTime(251), 0);
}

// Unlike the farm covers, the bridges do not wait for each other: with ponds 21 to 28 both build
// buttons show, and bridge 2 can be built while bridge 1 stays empty.
TEST_F(ExpansionsTest, FishBridgeTwoCanComeFirstWithEightPonds) {
    for (int id = 21; id <= 28; ++id)
        Unlocked(id, SlotType::fishFarming);
    Bridge_Fish& bridges = MakeBridges();
    EXPECT_TRUE(Shown(bridges.buildButton[0]));
    EXPECT_TRUE(Shown(bridges.buildButton[1]));
    Items().AddItems(1, bridges.GetBuildCost(2));
    bridges.PressBuild(2);
    Confirm();
    EXPECT_TRUE(Shown(bridges.build[1]));
    EXPECT_TRUE(Shown(bridges.empty[0])) << "bridge 1 keeps its own look";
    Tick(3600);
    EXPECT_TRUE(Slots().HaveKey(252));
    // The notice carries the bridge number, not a count of open bridges: it says 2 although bridge
    // 1 was never built.
    EXPECT_EQ(LastParts(NoticeEnum::UPDATEUNLOCKPART_FISH), 2);
    EXPECT_TRUE(Shown(bridges.complete[1]));
}

TEST_F(ExpansionsTest, ZooCoversAreOfferedAtTwoAndFourZooPlots) {
    engine::GameObject* root = engine::GameObject::Create("ZooCovers").Get();
    root->SetActive(false);
    CoverZoo& zoo = root->AddComponent<CoverZoo>();
    zoo.slotID1 = 274;
    zoo.slotID2 = 275;
    zoo.cover = Three<CoverZoo>(root, "Cover", 2);
    zoo.button = Three<CoverZoo>(root, "Offer", 2);
    zoo.build = Three<CoverZoo>(root, "Build", 2);
    zoo.hammer = Three<CoverZoo>(root, "Hammer", 2);
    // Unlocked before activation, so the first look at the covers is with a single zoo plot, one
    // too few.
    Unlocked(181, SlotType::zoo);
    root->SetActive(true);
    EXPECT_FALSE(Shown(zoo.hammer[0]));
    Unlocked(182, SlotType::zoo);
    Send(NoticeEnum::UPDATEBUILDING);
    EXPECT_TRUE(Shown(zoo.hammer[0]));
    EXPECT_FALSE(Shown(zoo.hammer[1]));
    // Plots 183 and 184 bring the total from two to four, which is what the second cover needs.
    Unlocked(183, SlotType::zoo);
    Unlocked(184, SlotType::zoo);
    Send(NoticeEnum::UPDATEBUILDING);
    EXPECT_TRUE(Shown(zoo.hammer[1]));
}

}  // namespace
}  // namespace lands_test
