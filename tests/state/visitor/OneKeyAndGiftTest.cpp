// The one-key harvest unlock and the resource gifts of the top bar, on the shipped tables
// (ResourcesGiftData: coins 100|300|800|2000, wood 50|150|400|1000; TimerIdData ResourcesGift:
// key 90100 plus the resource id, 1800 s).
#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "state/ItemsModule.h"
#include "state/OneKeyHarvestModule.h"
#include "state/ResourcesGiftModule.h"
#include "state/TimerModule.h"
#include "tests/state/visitor/VisitorTest.h"

namespace {

using KoroGame::ItemsModule;
using KoroGame::OneKeyHarvestModule;
using KoroGame::ResourcesGiftModule;
using KoroGame::TimerModule;
using OneKey = OneKeyHarvestModule::OneKeyType;

// The resource ids are also the item ids of the stock and the offset of the cooldown timer: 90101
// for coins, 90102 for wood.
constexpr int kCoin = 1;
constexpr int kWood = 2;

class OneKeyAndGiftTest : public snout::test::VisitorTest {
  protected:
    // The instance is asked for on each call, so no reference from before a Restart() is kept.
    static OneKeyHarvestModule& OneKeys() { return OneKeyHarvestModule::Instance(); }
    static ResourcesGiftModule& Gifts() { return ResourcesGiftModule::Instance(); }
    // Every entry the gift touches, to show that a refusal leaves them all as they were.
    std::string Snapshot() {
        // Compares the saved texts and not the modules' memory, so a refusal that wrote anything
        // different to one of the three entries would show.
        return Saved("RESOURCESGIFT") + "|" + Saved("ITEMSDIC") + "|" + Saved("TIMERSDIC");
    }
};

TEST_F(OneKeyAndGiftTest, TwoAdsUnlockTheOneKeyHarvestOfTheirKindForGood) {
    EXPECT_EQ(OneKeys().GetADCount(OneKey::farm), 0);
    EXPECT_FALSE(OneKeys().OneKeyIsOn(OneKey::farm));
    // Both entries exist before any ad is counted, also the one for fish, which has not been asked
    // about yet.
    EXPECT_TRUE(Has("ONEKEY_FARM"));
    EXPECT_TRUE(Has("ONEKEY_FISH"));

    // One ad is not enough; the second one switches the kind on. The counts are kept per kind, so
    // fish stays off while farm is on.
    OneKeys().AddADCount(OneKey::farm);
    EXPECT_FALSE(OneKeys().OneKeyIsOn(OneKey::farm));
    OneKeys().AddADCount(OneKey::farm);
    EXPECT_TRUE(OneKeys().OneKeyIsOn(OneKey::farm));
    EXPECT_FALSE(OneKeys().OneKeyIsOn(OneKey::fish));
    OneKeys().AddADCount(OneKey::farm);
    OneKeys().AddADCount(OneKey::fish);

    // The counts must come back from the store: 3 for farm, still on because the count only has to
    // reach 2, and 1 for fish.
    Restart();
    EXPECT_EQ(OneKeys().GetADCount(OneKey::farm), 3);
    EXPECT_TRUE(OneKeys().OneKeyIsOn(OneKey::farm)) << "a third ad keeps it unlocked";
    EXPECT_EQ(OneKeys().GetADCount(OneKey::fish), 1);
    EXPECT_EQ(SavedInt("ONEKEY_FARM"), 3);
    EXPECT_EQ(SavedInt("ONEKEY_FISH"), 1);
}

TEST_F(OneKeyAndGiftTest, AKindOutsideTheTwoIsLoggedAndChangesNothing) {
    OneKeys().AddADCount(OneKey::fish);
    // A value that is neither farm nor fish, made by a cast so that it reaches the module's
    // handling of unknown kinds.
    const auto other = static_cast<OneKey>(2);
    OneKeys().AddADCount(other);
    EXPECT_EQ(OneKeys().GetADCount(other), 0);
    EXPECT_FALSE(OneKeys().OneKeyIsOn(other));
    // One error from each of the three calls above: the add, the read of the count and the
    // question whether it is on.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "MissingOneKeyType"));
    EXPECT_EQ(SavedInt("ONEKEY_FARM"), 0);
    EXPECT_EQ(SavedInt("ONEKEY_FISH"), 1);
}

TEST_F(OneKeyAndGiftTest, AGiftLevelRisesToTheLastValueOfItsRow) {
    // The threshold and the amount are the same value of the row, here the first one, 50, since a
    // resource without an entry counts as level 0.
    EXPECT_EQ(Gifts().GetResourceGiftRequire(kWood), 50);
    EXPECT_EQ(Gifts().GetResourceGiftCount(kWood), 50);
    EXPECT_TRUE(Gifts().dic.Contains(kWood)) << "entered at level 0 by the read";
    // The level-0 entry made by the read lives in memory only, so a restart drops it.
    Restart();
    EXPECT_FALSE(Gifts().dic.Contains(kWood)) << "the read saves nothing";

    // Each step raises the level by one from 0, through the indexes 1, 2, 3 and again 3, because
    // the row has four values and the level stays at its last index.
    const int after[] = {150, 400, 1000, 1000};
    for (int expected : after) {
        Gifts().AddResourceGiftCount(kWood, 1);
        EXPECT_EQ(Gifts().GetResourceGiftCount(kWood), expected);
    }
    // A single step of 5 from level 0 would go past the row and is cut to index 3 as well.
    Gifts().AddResourceGiftCount(kCoin, 5);
    EXPECT_EQ(Gifts().dic.At(kCoin), 3) << "stops at the row's last index";
    EXPECT_EQ(Gifts().GetResourceGiftTimerID(kWood), 90102);
}

TEST_F(OneKeyAndGiftTest, AGiftIsOfferedWhileTheStockIsBelowItsValue) {
    // The comparison is strict: 49 is below 50 and the gift is offered, while exactly 50 is enough
    // to withdraw it.
    ItemsModule::Instance().AddItems(kWood, 49);
    EXPECT_TRUE(Gifts().ResourceGiftShouldActice(kWood));
    ItemsModule::Instance().AddItems(kWood, 1);
    EXPECT_FALSE(Gifts().ResourceGiftShouldActice(kWood));
}

TEST_F(OneKeyAndGiftTest, AGiftGrantsRaisesTheLevelAndRestartsItsCooldown) {
    // The grant pays the value of the level held before it, 100, and only then raises the level,
    // so the next gift is worth 300.
    ASSERT_TRUE(Gifts().GrantResourceGift(kCoin));
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(kCoin), 100);
    EXPECT_EQ(RewardsShown(), (std::vector<std::pair<int, int>>{{kCoin, 100}}));
    EXPECT_EQ(Gifts().GetResourceGiftCount(kCoin), 300);
    EXPECT_EQ(TimerModule::Instance().GetNextTime(90101), 1800);

    // The timer has to run out before the second grant, which is refused while it runs. The
    // restart shows that level, stock and timer carry on from the saved state.
    engine::Clock::Advance(1800);
    EXPECT_EQ(TimerModule::Instance().GetNextTime(90101), 0) << "the cooldown is over";
    Restart();
    // With 100 coins in stock the player is below the second threshold of 300, so the gift is
    // offered again and 100 + 300 makes 400.
    ASSERT_TRUE(Gifts().GrantResourceGift(kCoin));
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(kCoin), 400);
    EXPECT_EQ(TimerModule::Instance().GetNextTime(90101), 1800) << "a new cooldown from now";

    Restart();
    EXPECT_EQ(Gifts().GetResourceGiftCount(kCoin), 800);
    // The pointer is checked before its fields are read. The cooldown is a single cycle that does
    // not repeat by itself and belongs to no item.
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(90101);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->itemID, 0);
    EXPECT_EQ(timer->count, 1);
    EXPECT_FALSE(timer->auto_);
}

// Only an offered gift is given: not while its cooldown runs, not above its threshold.
TEST_F(OneKeyAndGiftTest, AGiftNotOfferedNowIsRefusedAndPaysNothing) {
    ASSERT_TRUE(Gifts().GrantResourceGift(kCoin));
    // Taken after the first grant, so it already holds the raised level, the 100 coins and the
    // running timer that the refused call must leave alone.
    const std::string after_first = Snapshot();
    EXPECT_FALSE(Gifts().GrantResourceGift(kCoin)) << "the cooldown runs";
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(kCoin), 100);
    EXPECT_EQ(Snapshot(), after_first);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "its cooldown runs"));

    // With the cooldown over, only the stock can be the reason for the next refusal; the text of
    // the warning confirms which of the two checks stopped it.
    engine::Clock::Advance(1800);
    ItemsModule::Instance().AddItems(kCoin, 200);  // 300: not below the threshold of 300
    // The snapshot follows AddItems, since the added coins change the saved stock themselves.
    const std::string rich = Snapshot();
    EXPECT_FALSE(Gifts().GrantResourceGift(kCoin));
    EXPECT_EQ(Snapshot(), rich);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "not below the gift's threshold 300"));
}

TEST_F(OneKeyAndGiftTest, AResourceWithoutAGiftIsRefusedAndNothingIsSaved) {
    // Wood at level 1 and some stock of item 5 give the snapshot real content. Owning item 5 does
    // not make it a gift resource.
    Gifts().AddResourceGiftCount(kWood, 1);
    ItemsModule::Instance().AddItems(5, 3);
    const std::string before = Snapshot();

    EXPECT_FALSE(Gifts().GrantResourceGift(5));
    // Both ways of raising a level are covered: an id without a row, and a known id with a
    // negative count.
    Gifts().AddResourceGiftCount(5, 1);
    Gifts().AddResourceGiftCount(kWood, -1);
    EXPECT_EQ(Gifts().GetResourceGiftRequire(5), 0);
    EXPECT_FALSE(Gifts().ResourceGiftShouldActice(5));

    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "resource 5 has no ResourcesGiftData row"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused a negative count -1"));
    EXPECT_EQ(Snapshot(), before);
    // Unlike the read of wood, which enters level 0, the reads of an id without a row leave no
    // entry behind.
    EXPECT_FALSE(Gifts().dic.Contains(5));
    EXPECT_EQ(Gifts().GetResourceGiftCount(kWood), 150);
    EXPECT_TRUE(RewardsShown().empty());
}

}  // namespace
