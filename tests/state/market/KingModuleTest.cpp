/*
 * Drives the king module through its round: meeting kings, raising goodwill, sending a gift with a
 * pig and collecting the letter. SendGift needs a met king, an owned pig and enough goods, then
 * takes goods and PP and starts a timer under the slot. TakeLetter succeeds once that timer has
 * run out; it pays the reward and raises the goodwill, which selects the next gift. The kings are
 * saved under "KINGDIC", and the last test reads them back through the module and straight from
 * the store.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Clock.h"
#include "engine/nrbf/Nrbf.h"
#include "state/KingModule.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tests/state/pay/PayTest.h"

namespace {

using KoroGame::KingModule;
using Ids = std::vector<int>;

// On the shipped kings: 14001 wants 20 of crop 31 at goodwill 0, and its first letter gives
// 1000 coins and 5 diamonds.
class KingModuleTest : public snout::test::PayTest {
  protected:
    static constexpr int kKing = 14001;
    static constexpr int kSlot = 22015;
    static constexpr int kPig = 4001;

    static KingModule& Kings() { return KingModule::Instance(); }
    static KoroGame::TimerModule& Timers() { return KoroGame::TimerModule::Instance(); }
    static KoroGame::RoleModule& Roles() { return KoroGame::RoleModule::Instance(); }
};

TEST_F(KingModuleTest, AKingIsMetOnce) {
    int updates = 0;
    // Registered ahead of the first AddKing so that no notice is missed. Five calls follow, and
    // just two notices may come of them.
    KoroFramework::NoticeTool::RegisterNotice(
        NoticeEnum::UPDATEKINGHOUSE,
        KoroFramework::NoticeCall::Bind(this, [&updates](NoticeEnum, engine::Args&) { ++updates; }));
    Kings().AddKing(14003);
    Kings().AddKing(kKing);
    Kings().PromoteGoodwill(kKing);
    Kings().GetGift(kKing, 0);
    Kings().AddKing(kKing);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(Logs().Contains("已存在国王14001"));
    // The repeated AddKing must not reset the record: goodwill 1 and letter 0 are still there.
    EXPECT_EQ(Kings().dic.At(kKing), KingSeri(1, {0}));
    EXPECT_EQ(Kings().GetAllKing(), (Ids{14003, kKing})) << "in the order met";
}

TEST_F(KingModuleTest, GoodwillOfKingsNotMetStaysUnsaved) {
    // Creates the module first, so that whatever its start stores is already in the snapshot
    // below.
    Kings();
    const std::string saved = Saved("KINGDIC");
    Kings().PromoteGoodwill(14002);
    EXPECT_EQ(Kings().GetKingGoodwill(14002), 0);
    EXPECT_FALSE(Kings().HaveKey(14002));
    EXPECT_EQ(Saved("KINGDIC"), saved);
    // True is also the answer for a king not met, so it does not prove that a letter was received.
    EXPECT_TRUE(Kings().WhetherHaveBeenGot(14002, 0));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "错误"));
}

TEST_F(KingModuleTest, KingsAboveFiveGoodwillBringVisitorsAndStagesRepeat) {
    // The limit is strict: 14001 at 5 is left out, 14002 at 6 and 14003 at 9 count, which makes 2.
    const int goodwill[] = {5, 6, 9};
    for (int k = 0; k < 3; ++k) {
        Kings().AddKing(14001 + k);
        for (int n = 0; n < goodwill[k]; ++n)
            Kings().PromoteGoodwill(14001 + k);
    }
    EXPECT_EQ(Kings().GetMaxGoodWillKingCount(), 2);
    Kings().GetGift(14002, 3);
    Kings().GetGift(14002, 3);
    // GetGift appends the stage without looking for it first, so a stage taken twice is listed
    // twice.
    EXPECT_EQ(Kings().dic.At(14002).giftID, (std::vector<int>{3, 3}));
    EXPECT_TRUE(Kings().WhetherHaveBeenGot(14002, 3));
    EXPECT_FALSE(Kings().WhetherHaveBeenGot(14002, 4));
}

TEST_F(KingModuleTest, AGiftThePlayerDoesNotHoldIsRefusedAndNothingIsTaken) {
    Kings().AddKing(kKing);
    Roles().AddRole(kPig);
    // One short of the 20 the king wants.
    Items().AddItems(31, 19);
    const int pp = Roles().GetPP(kPig);
    ASSERT_EQ(Kings().GetGiftRequire(kKing), ItemSeri(31, 20));

    EXPECT_FALSE(Kings().SendGift(kSlot, kKing, kPig));
    EXPECT_FALSE(Timers().HaveKey(kSlot));
    EXPECT_EQ(Items().GetItemsCount(31), 19);
    EXPECT_EQ(Roles().GetPP(kPig), pp);
    StepSeconds(0.2);
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("资源不足")});

    EXPECT_FALSE(Kings().SendGift(kSlot, 14002, kPig)) << "a king not met";
    EXPECT_FALSE(Kings().SendGift(kSlot, kKing, 4002)) << "a pig not owned";
    EXPECT_FALSE(Timers().HaveKey(kSlot));
}

TEST_F(KingModuleTest, AGiftTravelsAndItsLetterRaisesTheGoodwill) {
    Kings().AddKing(kKing);
    Roles().AddRole(kPig);
    // Enough for two gifts: the first leaves 20, so the second start is not refused for want of
    // crops but because the slot is taken.
    Items().AddItems(31, 40);
    const int pp = Roles().GetPP(kPig);

    EXPECT_TRUE(Kings().SendGift(kSlot, kKing, kPig));
    EXPECT_EQ(Items().GetItemsCount(31), 20);
    EXPECT_EQ(Roles().GetPP(kPig), pp - 10);
    EXPECT_EQ(Timers().GetNextTime(kSlot), KingModule::kGiftSeconds);
    EXPECT_FALSE(Kings().SendGift(kSlot, kKing, kPig)) << "a second start does nothing";
    EXPECT_EQ(Items().GetItemsCount(31), 20);

    EXPECT_FALSE(Kings().TakeLetter(kKing, kSlot)) << "the gift is still under way";
    EXPECT_EQ(Kings().GetKingGoodwill(kKing), 0);
    engine::Clock::Advance(KingModule::kGiftSeconds);
    // One coin held beforehand shows that the letter's 1000 are added to the count, giving 1001.
    // ClearSeen follows so that the window count covers TakeLetter alone.
    Items().AddItems(1, 1);
    ClearSeen();
    EXPECT_TRUE(Kings().TakeLetter(kKing, kSlot));
    EXPECT_EQ(Items().GetItemsCount(1), 1001);
    EXPECT_EQ(Items().GetItemsCount(4), 5);
    EXPECT_EQ(WindowsOf(FrameData::FrameEnum::UI_RewardBag).size(), 1u);
    EXPECT_EQ(Kings().dic.At(kKing), KingSeri(1, {0}));
    EXPECT_FALSE(Timers().HaveKey(kSlot));
    EXPECT_EQ(Kings().GetGiftRequire(kKing), ItemSeri(61, 10)) << "the next stage's gift";
    EXPECT_FALSE(Kings().TakeLetter(kKing, kSlot)) << "one letter per gift";
}

TEST_F(KingModuleTest, TheKingsReadBackAfterARestart) {
    Kings().AddKing(14002);
    Kings().AddKing(kKing);
    Kings().PromoteGoodwill(kKing);
    Kings().GetGift(kKing, 0);
    // A copy, since Restart drops the module that owns the dictionary.
    const auto dic = Kings().dic;
    Restart();
    EXPECT_TRUE(Kings().dic == dic);
    auto stored = engine::nrbf::DecodeBase64<engine::OrderedDict<int, KingSeri>>(Saved("KINGDIC"));
    ASSERT_TRUE(stored) << stored.Error();
    EXPECT_TRUE(*stored == dic);
}

}  // namespace
