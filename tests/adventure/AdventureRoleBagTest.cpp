// The adventure team window on the shipped content (eight cells a view; a new player stands in
// area 1, so two places are open).
#include <gtest/gtest.h>

#include "adventure/AdventureRoleBag.h"
#include "adventure/AdventureRoleBox.h"
#include "state/BagType.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/WeaponModule.h"
#include "tests/adventure/AdventureWindowTest.h"

namespace {

using FrameEnum = FrameData::FrameEnum;
using KoroGame::AdventureModule;
using KoroGame::RoleModule;
using Names = std::vector<std::string>;

// One weapon and one shield, so that the two slots of a pig can be filled and emptied
// independently.
constexpr int kSword = 1001;
constexpr int kShield = 1101;

class AdventureRoleBagTest : public snout::test::AdventureWindowTest {
  protected:
    AdventureRoleBag* OpenTeam() { return Open<AdventureRoleBag>(FrameEnum::UI_AdventureRole); }
    // The player stands on the first level of the area (levels 1, 9, 17, 25, ... open areas 1 to 4).
    static void StandOn(int level) {
        // Writing dic does not redraw an open window. A test that calls this after OpenTeam must
        // also broadcast RESORTWORKINGROLE, or the cells keep showing the former area.
        auto& adventure = AdventureModule::Instance();
        adventure.dic.Clear();
        adventure.dic.Add(level, 0);
    }
    // What each cell of the mini view shows: a pig id, 0 for an empty place, -1 for a locked one.
    static std::vector<int> Cells(const AdventureRoleBag& window) {
        std::vector<int> shown;
        for (const auto& cell : window.adventureRoleBoxes_Mini) {
            auto* box = cell->GetComponent<AdventureRoleBox>();
            // The lock is tested first, so a locked cell gives -1 whatever else it holds. roleID
            // is read only while the role box is shown, because an empty place may still carry an
            // id from an earlier member.
            shown.push_back(box->lockButton->ActiveSelf() ? -1
                            : box->roleBox->ActiveSelf()  ? box->roleID
                                                          : 0);
        }
        return shown;
    }
    // The result is relative to the window: CellPath(2) is "Mini/Role2" and CellPath(0, true) is
    // "Detail/Role0". Cells count from 0.
    static std::string CellPath(int i, bool detail = false) {
        return std::string(detail ? "Detail" : "Mini") + "/Role" + std::to_string(i);
    }
};

TEST_F(AdventureRoleBagTest, TheOpenPlacesOfTheAreaShowTheAddButtonAndTheRestAreLocked) {
    auto* window = OpenTeam();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->adventureRoleBoxes_Mini.size(), 8u);
    ASSERT_EQ(window->adventureRoleBoxes_Detail.size(), 8u);
    // Area 1 opens two places, so cells 0 and 1 are empty and the other six are locked.
    EXPECT_EQ(Cells(*window), (std::vector<int>{0, 0, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(Shown(*window, "Mini"));
    EXPECT_FALSE(Shown(*window, "Detail"));

    // Cell 2 is the first locked one; pressing its lock explains how to get a larger team instead
    // of opening a list of pigs.
    ASSERT_TRUE(Press(*window, CellPath(2) + "/Lock"));
    auto dialogs = Windows(FrameEnum::UI_WindowCommon);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(engine::Arg<std::string>(dialogs[0], 1), KoroGame::playertext::Tr("增大冒险规模方法"));
    // The dialog is closed so that it does not cover the team window for the next press.
    Close(FrameEnum::UI_WindowCommon);

    ASSERT_TRUE(Press(*window, CellPath(1) + "/Unlocked/Add"));
    const auto list = Windows(FrameEnum::UI_ShowRoles);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(engine::Arg<int>(list[0], 1), 231);
    EXPECT_EQ(engine::Arg<RoleState>(list[0], 2), RoleState::fighting);
    // The lock press came earlier, so only the last recorded sound is looked at.
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::PLAYSOUND).back().args, 0), 3);

    // Area 4 opens five places, and the team never grows past six from the areas.
    struct Case {
        int level, open;
    } cases[] = {{25, 5}, {33, 6}, {45, 6}};
    for (const Case& c : cases) {
        StandOn(c.level);
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
        // All eight cells start as locked and the open ones are then overwritten with 0; level 25
        // gives five zeros and three -1.
        std::vector<int> expected(8, -1);
        std::fill(expected.begin(), expected.begin() + c.open, 0);
        EXPECT_EQ(Cells(*window), expected) << "level " << c.level;
    }
}

TEST_F(AdventureRoleBagTest, MembersFillTheFirstCellsInThePigStoresOrder) {
    StandOn(17);  // area 3: four places
    const std::vector<int> pigs = OwnPigs(4);
    // The pigs join as third, first, second, yet the cells below show them as first, second,
    // third. This tells the store's order apart from the order of joining.
    for (int i : {2, 0, 1})
        Join(pigs[static_cast<std::size_t>(i)]);
    auto* window = OpenTeam();
    ASSERT_TRUE(window);
    EXPECT_EQ(Cells(*window), (std::vector<int>{pigs[0], pigs[1], pigs[2], 0, -1, -1, -1, -1}));

    ASSERT_TRUE(Press(*window, CellPath(1) + "/Unlocked/RoleBox/Remove"));
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::PLAYSOUND).back().args, 0), 11);
    // Leaving the team must reset the working place as well as make the pig idle, so both are
    // checked.
    EXPECT_EQ(RoleModule::Instance().GetRole(pigs[1])->woringPlaceID, 0);
    EXPECT_TRUE(RoleModule::Instance().RoleIsIdle(pigs[1]));
    EXPECT_EQ(Cells(*window), (std::vector<int>{pigs[0], pigs[2], 0, 0, -1, -1, -1, -1}))
        << "the third member moves up";
}

TEST_F(AdventureRoleBagTest, AWeaponOrShieldIsChosenShownAndTakenOffInItsSlot) {
    const int pig = OwnPigs(1)[0];
    Join(pig);
    auto& weapons = KoroGame::WeaponModule::Instance();
    // One of each goes into stock before anything is worn, so a count of 1 later on means that the
    // item has come back.
    weapons.AddWeapon(kSword, 1);
    weapons.AddWeapon(kShield, 1);
    auto* window = OpenTeam();
    ASSERT_TRUE(window);
    const std::string box = CellPath(0) + "/Unlocked/RoleBox/";
    // With nothing worn the slot offers only the choice; the picture and the remove button appear
    // once an item is on.
    EXPECT_TRUE(Shown(*window, box + "Weapon/Choose"));
    EXPECT_FALSE(Shown(*window, box + "Weapon/Worn"));
    EXPECT_FALSE(Shown(*window, box + "Weapon/Remove"));

    ASSERT_TRUE(Press(*window, box + "Weapon/Choose"));
    Close(FrameEnum::UI_Bag);
    ASSERT_TRUE(Press(*window, box + "Shield/Choose"));
    // This is the record of windows asked for, not of those still open, so both bags are in it
    // although the first was closed.
    const auto bags = Windows(FrameEnum::UI_Bag);
    ASSERT_EQ(bags.size(), 2u);
    EXPECT_EQ(engine::Arg<BagType>(bags[0], 1), BagType::weapon_Weapon);
    EXPECT_EQ(engine::Arg<BagType>(bags[1], 1), BagType::weapon_Shield);
    // The bag is given the pig's id as well as the slot's kind, so that it knows whom to equip.
    EXPECT_EQ(engine::Arg<int>(bags[1], 2), pig);
    Close(FrameEnum::UI_Bag);

    // The bag equips, then the team rebuilds.
    RoleModule::Instance().SetWeapon(pig, kSword);
    RoleModule::Instance().SetShild(pig, kShield);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    StepFrames(2);
    EXPECT_FALSE(Shown(*window, box + "Weapon/Choose"));
    EXPECT_TRUE(Shown(*window, box + "Weapon/Remove"));
    auto* worn = At(*window, box + "Weapon/Worn")->GetComponent<engine::Image>();
    EXPECT_TRUE(worn->gameObject().ActiveSelf());
    EXPECT_EQ(worn->sprite, MyTool::GetItemPicture(kSword)->path);

    ASSERT_TRUE(Press(*window, box + "Weapon/Remove"));
    EXPECT_EQ(RoleModule::Instance().GetRole(pig)->weaponID, 0);
    EXPECT_EQ(weapons.GetWeaponCount(kSword), 1) << "the sword is back in stock";
    // The test sends no broadcast here: the press on the remove button has to refresh the cell by
    // itself.
    EXPECT_TRUE(Shown(*window, box + "Weapon/Choose"));
    EXPECT_TRUE(Shown(*window, box + "Shield/Remove")) << "the shield stays on";

    // This button sits directly under the role box and sends the pig away, while "Weapon/Remove"
    // only takes off the item in that slot.
    ASSERT_TRUE(Press(*window, box + "Remove"));
    EXPECT_EQ(weapons.GetWeaponCount(kShield), 1) << "a pig leaving the team takes off its shield";
    EXPECT_EQ(Cells(*window)[0], 0);
}

TEST_F(AdventureRoleBagTest, TheDetailViewShowsTheFightNumbersAndItsDetailButtons) {
    const int pig = OwnPigs(1)[0];
    Join(pig);
    KoroGame::WeaponModule::Instance().AddWeapon(kSword, 1);
    // The pig is equipped before the window opens, so the cells are built with the sword and no
    // broadcast is needed.
    RoleModule::Instance().SetWeapon(pig, kSword);
    auto* window = OpenTeam();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Press(*window, "Mini/More"));
    EXPECT_EQ(window->boxType, AdventureRoleBag::BoxType::detail);
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::PLAYSOUND).back().args, 0), 20);
    EXPECT_FALSE(Shown(*window, "Mini"));
    ASSERT_TRUE(Shown(*window, "Detail"));
    auto* cell = window->adventureRoleBoxes_Detail[0]->GetComponent<AdventureRoleBox>();
    EXPECT_EQ(cell->roleID, pig);
    EXPECT_EQ(cell->nameText->text, MyTool::GetItemName(pig));
    // The expected numbers come from the same helper library as the game's, so this checks that
    // each number reaches its own text in the right order, not how it is computed.
    const std::vector<std::string> numbers = MyTool::GetFightPropString(pig);
    // A different size stops the test here, before the loop could index past the end of the texts.
    ASSERT_EQ(cell->propText.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(cell->propText[k]->text, numbers[k]) << k;

    const std::string box = CellPath(0, true) + "/Unlocked/RoleBox/";
    // Opening the team window was itself recorded, so the record is emptied to leave just the two
    // detail windows for the count below.
    Notices().clear();
    ASSERT_TRUE(Press(*window, box + "Pic"));
    // Each detail window is closed before the next press, since it would otherwise lie over the
    // button.
    Close(FrameEnum::UI_ShowRolesDetail);
    ASSERT_TRUE(Press(*window, box + "Weapon/Worn"));
    Close(FrameEnum::UI_ShowItemDetail);
    auto opened = Windows();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(WindowOf(opened[0]), FrameEnum::UI_ShowRolesDetail);
    EXPECT_EQ(engine::Arg<int>(opened[0], 1), pig);
    EXPECT_EQ(WindowOf(opened[1]), FrameEnum::UI_ShowItemDetail);
    EXPECT_EQ(engine::Arg<int>(opened[1], 1), kSword);

    ASSERT_TRUE(Press(*window, "Detail/Less"));
    EXPECT_TRUE(Shown(*window, "Mini"));
    // The mini view must still show the pig after the round trip through the detail view.
    EXPECT_EQ(Cells(*window)[0], pig);

    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
    // The window is checked only after two frames, which gives the closing time to finish.
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_AdventureRole));
}

}  // namespace
