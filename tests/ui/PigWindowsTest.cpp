/*
 * Exercises the pig windows, the handbook and the page dots through their own widgets and checks
 * texts, active flags, sounds, notices and stored state. The window tests first seed the state
 * modules, because a window draws itself from them, then open the window, press a button and
 * compare both the screen and the store. Record selects the notices that land in notices_, in the
 * order they are sent. ClearSeen comes right before a press, so that exact comparisons of sounds
 * and opened windows cover that press and not the setup. Two tests need no window: one calls the
 * bonus text function directly, the other builds a row of dots by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NumberText.h"
#include "engine/Templates.h"
#include "lands/RolePanel.h"
#include "state/BookModule.h"
#include "state/FoodModule.h"
#include "state/HandBookModule.h"
#include "state/HouseModule.h"
#include "state/RoleModule.h"
#include "state/WeaponModule.h"
#include "tests/ui/HudTest.h"
#include "ui/ClassPigUI.h"
#include "ui/HandBookUI.h"
#include "ui/RoleBag.h"
#include "ui/RoleBox.h"
#include "ui/RoleDetail.h"

namespace hud {
namespace {

using engine::LogLevel;
using KoroGame::RoleModule;
using Names = std::vector<std::string>;

// The shipped pig kinds, in table order.
const int kPigs[] = {4001, 4002, 4003, 4004, 4005, 4006, 4007, 4015, 4016, 4008, 4009,
                     4010, 4017, 4018, 4011, 4012, 4019, 4020, 4013, 4014, 4021, 4022};

// Adds pig shortcuts to HudTest. The pig store is reached through its singleton, so the windows
// under test and the checks read the same data.
class PigWindowsTest : public HudTest {
  protected:
    static RoleModule& Roles() { return RoleModule::Instance(); }
    // Takes pigs from the front of kPigs, so AddPigs(3) gives 4001, 4002 and 4003. The count must
    // stay within the 22 entries of the table.
    static void AddPigs(int count) {
        for (int i = 0; i < count; ++i)
            Roles().AddRole(kPigs[i]);
    }
    // A hidden window is not expected to be gone at once, so two frames pass before the manager is
    // asked. The cast prints the frame's number when the check fails.
    void Closes(Frame id) {
        StepFrames(2);
        EXPECT_FALSE(manager_->HaveFrame(id)) << static_cast<int>(id);
    }
    // The row must carry a RoleBox, since the component pointer is dereferenced without a check.
    static RoleBox& Row(engine::GameObject* row) { return *row->GetComponent<RoleBox>(); }
};

// One card goes through two jobs. All three notices are recorded in both rounds, so a map notice
// sent for the forging pig would fail the exact comparison; only the fishing pig, which stands on
// the map, may send REMOVEPIGINSCENES and CLOSEFISHROLEUI, and they must follow RESORTWORKINGROLE.
TEST_F(PigWindowsTest, TheCardShowsThePigAndItsRemoveButtonFreesItTellingTheMapOnlyForItsPlots) {
    AddPigs(1);
    Ref<GameObject> card = engine::Templates::Instantiate("ui/roles/RolePanel", canvas_.Get());
    ASSERT_TRUE(card) << ErrorText();
    RolePanel& panel = *card->GetComponent<RolePanel>();
    const struct {
        RoleState job;
        Names notices;
    } cases[] = {{RoleState::forging, {"RESORTWORKINGROLE"}},
                 {RoleState::fishing, {"RESORTWORKINGROLE", "REMOVEPIGINSCENES", "CLOSEFISHROLEUI"}}};
    Record({NoticeEnum::RESORTWORKINGROLE, NoticeEnum::REMOVEPIGINSCENES, NoticeEnum::CLOSEFISHROLEUI});
    for (const auto& c : cases) {
        // In the second round the card has just shown a pig, so these checks also prove that Init
        // brings back the empty look: add button on, pig part off.
        panel.Init(3, c.job);
        EXPECT_TRUE(panel.addButton->ActiveSelf());
        EXPECT_FALSE(panel.rolePanel->ActiveSelf());
        // The store must hold the pig at work before the press. Otherwise the RoleIsIdle check at
        // the end of the round would pass even if the button did nothing.
        Roles().SetWorkingPlace(4001, 3, c.job);
        panel.Set(4001);
        panel.CanRemove();
        EXPECT_EQ(panel.nameText->text, MyTool::GetItemName(4001));
        EXPECT_EQ(panel.strText->text, std::to_string(Roles().GetRole(4001)->power));
        EXPECT_EQ(panel.ppText->text,
                  std::to_string(Roles().GetPP(4001)) + "/" + std::to_string(Roles().GetPP_Max(4001)));
        EXPECT_FALSE(panel.roleMessageText->text.empty()) << "a bonus line for the job";
        // The second round would otherwise still hold the notices of the first, and the setup
        // calls above may add their own.
        notices_.clear();
        ClearSeen();
        ASSERT_TRUE(Press(*panel.removeButton));
        EXPECT_EQ(Sounds(), std::vector<int>{11});
        EXPECT_EQ(notices_, c.notices);
        EXPECT_TRUE(Roles().RoleIsIdle(4001));
    }
    // the add button opens the pig list to choose for this place
    panel.Init(7, RoleState::cooking);
    ClearSeen();
    ASSERT_TRUE(Press(*panel.addButton));
    ASSERT_EQ(WindowsOf(Frame::UI_ShowRoles).size(), 1u);
    // The window's own arguments are read from index 1 on: first the place, 7, then the job,
    // cooking. Both must be the values given to the last Init, not the ones left from the loop.
    EXPECT_EQ(engine::Arg<int>(WindowsOf(Frame::UI_ShowRoles)[0].args, 1), 7);
    EXPECT_EQ(engine::Arg<RoleState>(WindowsOf(Frame::UI_ShowRoles)[0].args, 2), RoleState::cooking);
}

// BonusLine gets two bonuses and then the ring's part of each, all as fractions. It prints them as
// percentages without trailing zeros: 0.125 becomes "12.5" and 0.2 becomes "20", while a ring part
// of 0.05 becomes "(+5%)". Forging has a single bonus, so its format takes one value, and an idle
// pig gets an empty line whatever numbers are passed.
TEST_F(PigWindowsTest, TheBonusLineNamesBothBonusesWithTheRingsPartHighlighted) {
    // Both ring texts are built with the helper that highlights text, so the test does not depend
    // on its markup. A ring part of zero still goes through that helper, with nothing inside.
    const std::string none = MyTool::ToHighLightString("");
    const std::string ring = MyTool::ToHighLightString("(+5%)");
    EXPECT_EQ(RolePanel::BonusLine(RoleState::planting, 0.125f, 0.2f, 0.05f, 0),
              engine::NumberText::Format(Tr("农场效果"), "12.5" + ring, "20" + none));
    EXPECT_EQ(RolePanel::BonusLine(RoleState::feeding, 0.1f, 0.2f, 0.05f, 0),
              engine::NumberText::Format(Tr("动物园效果"), "10" + ring, "20" + ring))
        << "the zoo repeats the first ring text";
    EXPECT_EQ(RolePanel::BonusLine(RoleState::forging, 0.3f, 0, 0, 0),
              engine::NumberText::Format(Tr("铁匠铺效果"), "30" + none));
    EXPECT_EQ(RolePanel::BonusLine(RoleState::idle, 0.3f, 0, 0, 0), "");
}

// Covers the three ways through the list: choosing for a place, browsing without a place, and
// choosing a pig that has left the store in the meantime.
TEST_F(PigWindowsTest, ChoosingSendsAnIdlePigToWorkAndClosesTheList) {
    AddPigs(3);
    // The middle one of the three pigs is put to work, so the order of adding (4001, 4002, 4003)
    // differs from the expected one. With the last pig at work, an unsorted list would pass too.
    Roles().SetWorkingPlace(4002, 5, RoleState::forging);
    // The order of the notices is checked as well: the pig leaves the map, the workers are sorted
    // again, and only then is the list told to close.
    Record({NoticeEnum::REMOVEPIGINSCENES_MAX, NoticeEnum::RESORTWORKINGROLE, NoticeEnum::CLOSEROLEUI});
    RoleBag* list = Open<RoleBag>(Frame::UI_ShowRoles, 1, RoleState::planting);  // farm plot 1
    ASSERT_NE(list, nullptr) << ErrorText();
    const std::vector<GameObject*> rows = list->Rows();
    ASSERT_EQ(rows.size(), 3u) << "two placed rows and one made from the template";
    EXPECT_EQ(list->roleCountText->text,
              engine::NumberText::Format(Tr("猪猪和房间数量"), 3,
                                         KoroGame::HouseModule::Instance().GetAllHouseCount()));
    std::vector<bool> choosable;
    for (GameObject* row : rows)
        choosable.push_back(Row(row).chooseButton->ActiveSelf());
    EXPECT_EQ(Row(rows.back()).roleID, 4002) << "the working pig comes after the idle ones";
    EXPECT_EQ(choosable, (std::vector<bool>{true, true, false}));
    // Copied before the press because the press closes the list, and the row should not be read
    // after that.
    const int chosen = Row(rows[0]).roleID;
    ClearSeen();
    ASSERT_TRUE(Press(*Row(rows[0]).chooseButton));
    EXPECT_EQ(Sounds(), std::vector<int>{10});
    EXPECT_EQ(notices_, (Names{"REMOVEPIGINSCENES_MAX", "RESORTWORKINGROLE", "CLOSEROLEUI"}));
    EXPECT_EQ(Roles().GetRole(chosen)->state, RoleState::planting);
    EXPECT_EQ(Roles().GetRole(chosen)->woringPlaceID, 1);
    Closes(Frame::UI_ShowRoles);

    // Place 0 with the idle state opens the same window for browsing: rows offer the detail button
    // instead of the choose button.
    RoleBag* browse = Open<RoleBag>(Frame::UI_ShowRoles, 0, RoleState::idle);
    for (GameObject* row : browse->Rows()) {
        EXPECT_FALSE(Row(row).chooseButton->ActiveSelf()) << "browsing chooses nothing";
        EXPECT_TRUE(Row(row).detailButton->ActiveSelf());
    }
    // a pig dismissed while the list was open is not sent
    RoleBox& first = Row(browse->Rows()[1]);
    // The list was opened without a place, so the row gets place 1 by hand, and Choose is called
    // directly because its button is hidden. The row still holds the id of the removed pig, which
    // is exactly the stale state being tested.
    first.workingPlaceID = 1;
    Roles().RemoveRole(first.roleID);
    // Only the notice sent by Choose itself may remain for the comparison: the list closes, but
    // nothing is sorted or taken off the map.
    notices_.clear();
    first.Choose();
    EXPECT_EQ(notices_, Names{"CLOSEROLEUI"});
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "can no longer be chosen"));
}

// The three cases share one store and run in this order on purpose. With 19 pigs the rule text
// naming 20 appears, with 22 the working pig is refused, and with exactly 20 and an idle pig the
// confirmation appears. So 20 is the smallest count that allows a dismissal, and it leaves 19. The
// last case removes 4001, which the earlier ones need.
TEST_F(PigWindowsTest, DismissalNeedsTwentyPigsAndAnIdleOne) {
    // 19 pigs; then 22 with pig 4001 at work; then 20 with 4001 idle again.
    const struct {
        int pigs;
        bool atWork;
        std::string message;
    } cases[] = {{19, false, engine::NumberText::Format(Tr("遣散规则"), 20)},
                 {22, true, Tr("无法遣散")},
                 {20, false, engine::NumberText::Format(Tr("遣散猪猪"), MyTool::GetItemName(4001))}};
    for (const auto& c : cases) {
        // The store holds the first pigs of kPigs without gaps, so its count is also the index of
        // the next one to add. Going from 19 to 22 adds entries 19, 20 and 21: 4014, 4021 and
        // 4022.
        while (Roles().GetRoleCount() < c.pigs)
            Roles().AddRole(kPigs[Roles().GetRoleCount()]);
        // Removes from the end of the table, so going from 22 to 20 takes away 4022 and then 4021,
        // while 4001, the pig under test, stays.
        while (Roles().GetRoleCount() > c.pigs)
            Roles().RemoveRole(kPigs[Roles().GetRoleCount() - 1]);
        if (c.atWork)
            Roles().SetWorkingPlace(4001, 5, RoleState::forging);
        else
            Roles().FreeRole(4001);
        RoleDetail* detail = Open<RoleDetail>(Frame::UI_ShowRolesDetail, 4001);
        ASSERT_NE(detail, nullptr) << ErrorText();
        ClearSeen();
        ASSERT_TRUE(Press(*detail->freeRoleButton));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.pigs;
        // The press only shows a message. Even in the allowed case the count must not change
        // before the player confirms.
        EXPECT_EQ(Roles().GetRoleCount(), c.pigs);
        if (c.pigs == 20) {
            Record({NoticeEnum::DELETEROLEBOX});
            // Runs the confirm action carried in the window's arguments instead of pressing its
            // button. Index 0 is the message of this round because ClearSeen ran just before the
            // press.
            engine::Arg<MyTool::Action>(WindowsOf(Frame::UI_WindowCommon)[0].args, 2)();
            EXPECT_EQ(Roles().GetRoleCount(), 19);
            EXPECT_FALSE(Roles().GetRole(4001));
            EXPECT_EQ(notices_, Names{"DELETEROLEBOX"});
        } else {
            // A refused dismissal leaves the detail window open, so it is hidden by hand. After a
            // confirmed one nothing hides it here, and the check at the end of the round proves
            // that the dismissal closed it.
            KoroGame::KoroFrame::HideFrame(Frame::UI_ShowRolesDetail);
        }
        KoroGame::KoroFrame::HideFrame(Frame::UI_WindowCommon);
        Closes(Frame::UI_ShowRolesDetail);
    }
}

// The window stays open and must redraw itself after the press: slot 2 of removeWeaponButton
// belongs to the ring, its button goes away, and the picture and name fall back to the empty slot.
// The store has to agree, with ringID 0 and the one tool counted in stock again.
TEST_F(PigWindowsTest, TakingOffTheRingShowsTheEmptySlotAndLowersTheFightNumbers) {
    AddPigs(1);
    KoroGame::WeaponModule::Instance().AddWeapon(1201, 1);  // a tool
    Roles().SetRing(4001, 1201);
    RoleDetail* detail = Open<RoleDetail>(Frame::UI_ShowRolesDetail, 4001);
    ASSERT_NE(detail, nullptr) << ErrorText();
    EXPECT_TRUE(detail->removeWeaponButton[2]->ActiveSelf());
    EXPECT_EQ(detail->ringNameText->text, MyTool::GetItemName(1201));
    // A copy, not a reference, because the press may rewrite the text it is compared with.
    const std::string power = detail->powText->text;
    Record({NoticeEnum::UPDATEROLEBOX});
    ClearSeen();
    ASSERT_TRUE(Press(*detail->removeWeaponButton[2]));
    EXPECT_EQ(Sounds(), std::vector<int>{11});
    EXPECT_EQ(notices_, Names{"UPDATEROLEBOX"});
    EXPECT_EQ(Roles().GetRole(4001)->ringID, 0);
    EXPECT_EQ(KoroGame::WeaponModule::Instance().GetWeaponCount(1201), 1) << "back in stock";
    EXPECT_FALSE(detail->removeWeaponButton[2]->ActiveSelf());
    EXPECT_EQ(detail->ringPic->sprite, RoleDetail::kNoRingPic);
    EXPECT_EQ(detail->ringNameText->text, "");
    EXPECT_EQ(detail->powText->text, power) << "the base attribute stays";
}

// Using the book through the store is enough to bring up the result window. It has four attribute
// lines with luck at index 3, and only an attribute that changed shows its arrow.
TEST_F(PigWindowsTest, ABookOfLuckShowsOnlyTheLuckArrow) {
    AddPigs(1);
    KoroGame::BookModule::Instance().AddBook(7004, 1);
    // Read before the book is used, since the window shows the old value in text and the new one,
    // after "-> ", in text_Add. Reading it later would give the raised luck for both.
    const int luck = Roles().GetRole(4001)->luck;
    Roles().GetBook(4001, 7004);
    StepFrames(1);
    ClassPigUI* result = Window<ClassPigUI>(Frame::UI_ClassPig);
    ASSERT_NE(result, nullptr) << ErrorText();
    std::vector<bool> arrows;
    for (const auto& line : result->text_Add)
        arrows.push_back(line->gameObject().ActiveSelf());
    EXPECT_EQ(arrows, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(result->text[3]->text, std::to_string(luck));
    EXPECT_EQ(result->text_Add[3]->text, "-> " + std::to_string(Roles().GetRole(4001)->luck));
    ClearSeen();
    ASSERT_TRUE(Press(*result->nextButton));
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    Closes(Frame::UI_ClassPig);
}

// 3002 is found and 3001 is not, so a list sorted by id alone would put the wrong one in front.
// The window shows the first cell's message as soon as it opens, which is why the cook button can
// be pressed without a click on a cell.
TEST_F(PigWindowsTest, TheHandbookShowsWhatWasFoundFirstAndTheRestAsQuestionMarks) {
    KoroGame::FoodModule::Instance().AddFood(3002, 1, false);  // found; 3001 never
    HandBookUI* book = Open<HandBookUI>(Frame::UI_HandBook, BagType::food);
    ASSERT_NE(book, nullptr) << ErrorText();
    // Looks the cell up anew on each call, so it also gives the current content after the book has
    // redrawn.
    const auto cell = [&](std::size_t i) { return book->boxes[i]->GetComponent<HandBookBox>(); };
    EXPECT_EQ(cell(0)->itemID, 3002) << "found things come first";
    EXPECT_EQ(cell(0)->itemImage->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(book->messagePanel->cookDetailButton->gameObject().ActiveSelf());
    ClearSeen();
    ASSERT_TRUE(Press(*book->messagePanel->cookDetailButton));
    ASSERT_EQ(WindowsOf(Frame::UI_FoodDetail).size(), 1u);
    EXPECT_EQ(engine::Arg<int>(WindowsOf(Frame::UI_FoodDetail)[0].args, 1), 3002);
    KoroGame::KoroFrame::HideFrame(Frame::UI_FoodDetail);

    // Starts at 1 because cell 0 is already known to hold 3002. If 3001 is nowhere, the loop ends
    // at size() and the assertion below stops the test before an index out of range is used.
    std::size_t unknown = 1;
    while (unknown < book->boxes.size() && cell(unknown)->itemID != 3001)
        ++unknown;
    ASSERT_LT(unknown, book->boxes.size());
    EXPECT_EQ(cell(unknown)->itemImage->color, (engine::Color{0, 0, 0, 1}));
    // From here the message must hide everything about the unknown food: name, text and value are
    // question marks, and there is no way to its recipe window.
    book->ClickCell(unknown);
    HandBookMessage& message = *book->messagePanel;
    EXPECT_EQ(message.nameText->text, "?????");
    EXPECT_EQ(message.messageText->text, "??????????");
    EXPECT_EQ(message.valueText->text, engine::NumberText::Format(Tr("价值"), "???"));
    EXPECT_FALSE(message.cookDetailButton->gameObject().ActiveSelf());

    // a tab shows its group once; the same tab again changes nothing
    ClearSeen();
    book->TabChanged(1);
    EXPECT_EQ(Sounds(), (std::vector<int>{8, 14})) << "the tab, then its first cell";
    EXPECT_EQ(book->bagType, BagType::allSeed);
    // The sounds are not cleared between the two calls, so finding the same pair again shows that
    // the second call played nothing.
    book->TabChanged(1);
    EXPECT_EQ(Sounds(), (std::vector<int>{8, 14}));
}

// Builds five dots, each with an on and an off picture. The test never fills pageDots itself, so
// the component has to find the dots among the row's children; it is added after them.
TEST_F(PigWindowsTest, PageDotsShowTheCountAndEnableTheIndex) {
    Ref<GameObject> row = GameObject::Create("Dots", canvas_.Get());
    for (int i = 0; i < 5; ++i) {
        GameObject* dot = GameObject::Create("Dot" + std::to_string(i), row.Get()).Get();
        auto& d = dot->AddComponent<PageDot>();
        d.enablePic = GameObject::Create("On", dot);
        d.disablePic = GameObject::Create("Off", dot);
    }
    PageDots& dots = row->AddComponent<PageDots>();
    // The index counts from 0 and must be below the count: page 2 of 3 shows dots 0 to 2 and
    // enables the last of them. Dots 3 and 4 are only hidden, so their on picture stays active as
    // it was created, which explains the two trailing true values below.
    dots.Set(2, 3);
    std::vector<bool> shown, enabled;
    for (const auto& dot : dots.pageDots) {
        shown.push_back(dot->ActiveSelf());
        enabled.push_back(dot->GetComponent<PageDot>()->enablePic->ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true, true})) << "hidden dots keep their state";
    // Index 4 is not below the count of 2, so the call must leave an error in the log.
    dots.Set(4, 2);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "PageDots.Set: page 4 of 2"));
}

}  // namespace
}  // namespace hud
