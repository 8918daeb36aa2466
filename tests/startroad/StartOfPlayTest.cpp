#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OrderedDict.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "state/DecorationModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/HighLevelAccount.h"
#include "state/ItemsModule.h"
#include "state/LogicModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/WeaponModule.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using KoroFramework::NoticeTool;
using KoroGame::ItemsModule;
using KoroGame::SlotModule;

TEST_F(StartRoadTest, TheStartOfPlayInTheGuideClearsTheTutorialPlayersState) {
    const std::string id = "tu";
    KoroFramework::DataTools::SaveInt("OPEN" + id, 1);
    KoroFramework::DataTools::SaveStruct("ITEMSDIC" + id, engine::OrderedDict<int, int>{{1, 50}});
    KoroFramework::DataTools::SaveStruct(
        "SLOTDIC" + id, engine::OrderedDict<int, SlotSeri>{{101, SlotSeri(101, 2, SlotType::planting)}});
    KoroFramework::DataTools::SaveStruct("BUILDINGDIC" + id, engine::OrderedDict<int, int>{{5, 1}});
    engine::OrderedDict<std::string, int> flags;
    flags.Add("TU", 12);
    KoroFramework::DataTools::SaveStruct("LogicDict" + id, flags);
    LoadHome();
    Login(id);
    EXPECT_TRUE(Logs().Contains("新手引导清除数据"));
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(1), 0);
    EXPECT_EQ(SlotModule::Instance().GetSlotCount(), 0);
    EXPECT_FALSE(Store().HasKey("LogicDict" + id)) << "the guide starts again from its first step";
    EXPECT_TRUE(KoroFramework::LogicModule::Instance().logicdict.Count() == 0);
    // Each cleared module saved its empty state.
    auto items = KoroFramework::DataTools::LoadStruct<engine::OrderedDict<int, int>>("ITEMSDIC" + id);
    EXPECT_EQ(items.Count(), 0);
    auto buildings = KoroFramework::DataTools::LoadStruct<engine::OrderedDict<int, int>>("BUILDINGDIC" + id);
    EXPECT_EQ(buildings.Count(), 0);
}

TEST(EquipSlotTest, TheItemIdChoosesThePigsSlot) {
    using S = ::Test::EquipSlot;
    const std::pair<int, S> cases[] = {{1001, S::weapon}, {1099, S::weapon}, {1100, S::shield},
                                       {1199, S::shield}, {1200, S::ring},   {1212, S::ring}};
    for (auto [item, slot] : cases)
        EXPECT_EQ(::Test::EquipSlotOf(item), slot) << item;
}

TEST_F(StartRoadTest, ChangeRoleWeaponEquipsThePigAndTellsTheBars) {
    SeedFinishedGuide("u1");
    LoadHome();
    Login("u1");
    auto& roles = KoroGame::RoleModule::Instance();
    const int pig = 4001;
    roles.AddRole(pig);
    ASSERT_TRUE(roles.GetRole(pig));
    KoroGame::WeaponModule::Instance().AddWeapon(1101, 1);
    NoticeLog notices({NoticeEnum::PLAYSOUND, NoticeEnum::UPDATEROLEBOX, NoticeEnum::RESORTWORKINGROLE});
    NoticeTool::Broadcast(NoticeEnum::CHANGERROLEWEAPON, engine::Args{engine::Box(pig), engine::Box(1101)});
    EXPECT_EQ(roles.GetRole(pig)->shieldID, 1101);
    EXPECT_EQ(notices.Names(), (std::vector<std::string>{"PLAYSOUND", "UPDATEROLEBOX", "RESORTWORKINGROLE"}));

    notices.Clear();
    NoticeTool::Broadcast(NoticeEnum::CHANGERROLEWEAPON, engine::Args{engine::Box(pig)});
    EXPECT_TRUE(notices.Names().empty()) << "a missing item id fails inside the bus's guard";
    EXPECT_NE(ErrorText().find("argument 1 missing"), std::string::npos);
}

class HighLevelAccountTest : public StartRoadTest {
  protected:
    void SetUp() override {
        StartRoadTest::SetUp();
        SetDeveloperInputs(true);
        HighLevelAccount::Install();
    }
    static void LogIn(const std::string& id) { KoroGame::AccountModule::Instance().SetUserID(id); }
};

TEST_F(HighLevelAccountTest, TheTestAccountsFirstLoginGrantsTheWholeGame) {
    LogIn("QUARTZFOX");
    SlotModule& slots = SlotModule::Instance();
    EXPECT_EQ(slots.dic.At(1).slotType, SlotType::planting);
    EXPECT_EQ(slots.dic.At(22017).slotType, SlotType::building) << "a trading row noted as building";
    EXPECT_FALSE(slots.HaveKey(331)) << "a trading row without the building note";
    EXPECT_FALSE(slots.HaveKey(311)) << "a research box without the building note";
    EXPECT_FALSE(slots.HaveKey(22001)) << "the statuary is not a kind the set-up gives";

    ItemsModule& items = ItemsModule::Instance();
    EXPECT_EQ(items.GetItemsCount(11), HighLevelAccount::kItemCount);
    EXPECT_EQ(items.GetItemsCount(9), 0) << "item 9 is never granted";
    EXPECT_EQ(items.GetItemsCount(1), HighLevelAccount::kCurrencyCount + HighLevelAccount::kItemCount);
    EXPECT_EQ(KoroGame::WeaponModule::Instance().GetWeaponCount(1001), 1);
    EXPECT_EQ(KoroGame::FertilizerFodderModule::Instance().GetCount(19001), 0) << "level 1 is not granted";
    EXPECT_EQ(KoroGame::FertilizerFodderModule::Instance().GetCount(19002), 1);
    EXPECT_EQ(KoroGame::DecorationModule::Instance().GetDecorationCount(23001),
              HighLevelAccount::kDecorationCount);
    EXPECT_FALSE(KoroFramework::LogicModule::Instance().IsInTU()) << "the guide counts as finished";
}

TEST_F(HighLevelAccountTest, ALaterLoginHoldingTheStatuaryAddsNothing) {
    LogIn("QUARTZFOX");
    SlotModule::Instance().AddSlot(HighLevelAccount::kDoneSlot,
                                   SlotSeri(HighLevelAccount::kDoneSlot, 1, SlotType::building));
    const int coins = ItemsModule::Instance().GetItemsCount(1);
    LogIn("QUARTZFOX");
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(1), coins);
}

TEST_F(HighLevelAccountTest, OtherIdsAndTheTestIdWithoutDeveloperInputsGetNothing) {
    LogIn("SOMEBODY");
    EXPECT_EQ(SlotModule::Instance().GetSlotCount(), 0);
    SetDeveloperInputs(false);
    LogIn("QUARTZFOX");
    EXPECT_EQ(SlotModule::Instance().GetSlotCount(), 0);
    EXPECT_FALSE(KoroGame::AccountModule::Instance().IshighLevelAccount());
}

}  // namespace
}  // namespace startroad
