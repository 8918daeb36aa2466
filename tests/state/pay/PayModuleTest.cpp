/*
 * Checks that PayModule charges a cost in full or not at all, and that a refusal is told by a
 * message about a tenth of a second later. The tests stock the modules, pay, and then read the
 * stocks, the save, the log and the sounds and messages that PayTest records. Because the message
 * waits, time has to be stepped past the delay before Messages() says anything: until then a
 * refusal looks the same as a success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/BookModule.h"
#include "state/ItemsModule.h"
#include "state/PayModule.h"
#include "state/WeaponModule.h"
#include "tests/state/pay/PayTest.h"

namespace {

using KoroGame::PayModule;
using snout::test::PayTest;
using Cost = std::vector<ItemSeri>;

class PayModuleTest : public PayTest {
  protected:
    static PayModule& Pay() { return PayModule::Instance(); }
};

TEST_F(PayModuleTest, AShortCostChargesNothingAndSaysSoATenthOfASecondLater) {
    // The coins cover their line exactly and the wood is one short. Charging line by line would
    // take the 100 coins before finding the shortage.
    Items().AddItems(1, 100);
    Items().AddItems(2, 49);
    const std::string saved = Saved("ITEMSDIC");
    ClearSeen();

    EXPECT_FALSE(Pay().Pay({{1, 100}, {2, 50}}));
    EXPECT_EQ(Items().GetItemsCount(1), 100);
    EXPECT_EQ(Items().GetItemsCount(2), 49);
    EXPECT_EQ(Saved("ITEMSDIC"), saved) << "nothing charged, nothing saved";
    EXPECT_TRUE(Messages().empty()) << "the message waits";

    // The steps add up: 0.05 lies before the tenth of a second, 0.15 after it.
    StepSeconds(0.05);
    EXPECT_TRUE(Messages().empty());
    StepSeconds(0.1);
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("资源不足")});
    EXPECT_TRUE(Sounds().empty()) << "Pay plays no sound";
}

TEST_F(PayModuleTest, LinesOfOneItemAreAddedUpBeforeTheCheck) {
    Items().AddItems(2, 60);
    // Each wood line alone would fit into 60, and the zero coin line between them keeps the two
    // apart. Just the sum, 40 + 30 = 70, shows the shortage.
    EXPECT_FALSE(Pay().Pay({{2, 40}, {1, 0}, {2, 30}})) << "70 wood asked, 60 held";
    EXPECT_EQ(Items().GetItemsCount(2), 60);

    EXPECT_TRUE(Pay().Pay({{2, 30}, {2, 30}}));
    EXPECT_FALSE(Items().IsHaveItems(2)) << "paying the whole stock removes the item";
}

TEST_F(PayModuleTest, EveryLineIsChargedInEveryKindThatKeepsACount) {
    Items().AddItems(1, 500);
    Items().AddItems(101, 5);
    KoroGame::WeaponModule::Instance().AddWeapon(1001, 2);
    // One cost across two modules: 1 and 101 are held by ItemsModule, 1001 by WeaponModule. The 5
    // of 5 leaves no entry behind, while 500 - 120 leaves 380.
    EXPECT_TRUE(Pay().Pay({{1, 120}, {101, 5}, {1001, 1}}));
    EXPECT_EQ(Items().GetItemsCount(1), 380);
    EXPECT_FALSE(Items().IsHaveItems(101));
    EXPECT_EQ(KoroGame::WeaponModule::Instance().GetWeaponCount(1001), 1);
    EXPECT_TRUE(Pay().Pay({})) << "an empty cost";
    // Steps past the delay, so that the empty list means no message rather than one still waiting.
    StepSeconds(0.2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PayModuleTest, ACostInAKindWithoutACountIsRefused) {
    Items().AddItems(1, 100);
    KoroGame::BookModule::Instance().AddBook(7001, 3);
    // The coin line is affordable and comes first, so the untouched 100 coins show that the whole
    // cost is checked before anything is taken.
    EXPECT_FALSE(Pay().Pay({{1, 10}, {7001, 1}})) << "a book counts as 1 held and could never be taken";
    EXPECT_EQ(Items().GetItemsCount(1), 100);
    EXPECT_EQ(KoroGame::BookModule::Instance().GetBookCount(7001), 3);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "item 7001 is of a kind that keeps no count"));
    StepSeconds(0.2);
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("资源不足")});

    // Taking away -5 would raise the coins to 105, so a negative amount is refused instead of
    // charged.
    EXPECT_FALSE(Pay().Pay({{1, -5}}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused a cost of -5 of item 1"));
    EXPECT_EQ(Items().GetItemsCount(1), 100);
}

// One row of the table below. The expected stock is not listed, since it follows from the rest:
// held - asked when paid, held when not.
struct CurrencyCase {
    const char* what;
    bool diamonds;
    int held;
    int asked;
    bool paid;
    const char* message;  // "" when none
};

TEST_F(PayModuleTest, CoinsAndDiamondsPlayTheirSoundOnlyWhenPaid) {
    // For each currency one row exactly at the price and one a single unit below it.
    const CurrencyCase cases[] = {
        {"exact coins", false, 30, 30, true, ""},
        {"a coin short", false, 29, 30, false, "金币不足"},
        {"exact diamonds", true, 8, 8, true, ""},
        {"a diamond short", true, 7, 8, false, "钻石不足"},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int id = c.diamonds ? PayModule::diamondID : PayModule::coinID;
        // The rows share one fixture, so stock and recordings start over for each; otherwise a row
        // would also read what the one before it left.
        Items().ClearAll();
        Items().AddItems(id, c.held);
        ClearSeen();
        const bool paid = c.diamonds ? Pay().PayDiamond(c.asked) : Pay().PayCoin(c.asked);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(Items().GetItemsCount(id), c.paid ? c.held - c.asked : c.held);
        // Both currencies play the same sound, and it is there before any time is stepped, unlike
        // the message.
        EXPECT_EQ(Sounds(), c.paid ? std::vector<int>{6} : std::vector<int>{});
        // Also lets a refusal's message arrive within its own row, so that it cannot turn up among
        // the messages of the next.
        StepSeconds(0.2);
        EXPECT_EQ(Messages(),
                  *c.message ? std::vector<std::string>{Tr(c.message)} : std::vector<std::string>{});
    }
}

TEST_F(PayModuleTest, PayingDiamondsRefreshesTheTopBar) {
    Items().AddItems(4, 10);
    int refreshes = 0;
    // Registered after the stocking, so that anything AddItems broadcasts stays out of the count.
    // The listener writes to a local and must not be called once the test body has ended.
    KoroFramework::NoticeTool::RegisterNotice(
        NoticeEnum::UPDATETOPFENCETEXT,
        KoroFramework::NoticeCall::Bind(this, [&refreshes](NoticeEnum, engine::Args&) { ++refreshes; }));
    EXPECT_TRUE(Pay().PayDiamond(3));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Items().GetItemsCount(4), 7);
}

}  // namespace
