/*
 * Checks what the speed-up dialog and the store window offer when no ad is ready: prices, visible
 * buttons, payment in diamonds and the unlocking of the one-key harvest. Each test opens a window
 * with its reason and actions, presses a button or calls the window's method, then looks at items,
 * notices and whether the frame is still open. Closing takes effect some frames later, so frames
 * are stepped before that last check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ADCommonUI.h"
#include "services/FFStoreUI.h"
#include "services/ServiceComponents.h"
#include "tables/NumValueData.h"
#include "tests/ui/HudTest.h"

namespace hud {
namespace {

class OfferDialogsTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        RegisterServiceComponents();
    }
    // Read from the game's table, so the cases below follow a change of its value.
    static int JumpTime() {
        return NumValueData::GetData(NumValueData::NumValueEnum::DiamondJumpTime)->Value;
    }
};

TEST_F(OfferDialogsTest, ASpeedUpCostsOneDiamondPerJumpStarted) {
    const int d = JumpTime();
    // The cases are built from d, and with 0 the second one would ask for a negative time.
    ASSERT_GT(d, 0);
    // The price is the whole part of seconds / d, plus one. With d = 60, for example, 0 s and 59 s
    // cost 1, 60 s costs 2 and 181 s costs 4.
    const std::pair<int, int> cases[] = {{0, 1}, {d - 1, 1}, {d, 2}, {3 * d + 1, 4}};
    for (auto [seconds, price] : cases) {
        ADCommonUI* dialog =
            Open<ADCommonUI>(Frame::UI_ADCommon, AdReason::SchoolTime, AdCallback([](AdReason, bool) {}),
                             MyTool::Action([] {}), true, seconds);
        ASSERT_NE(dialog, nullptr) << ErrorText();
        EXPECT_EQ(dialog->diamondCount, price) << seconds << " s left";
        EXPECT_EQ(dialog->diamondCountText->text, std::to_string(price));
        // Closed and stepped away, so that the next case opens a dialog with its own price.
        dialog->Close();
        StepFrames(2);
    }
}

TEST_F(OfferDialogsTest, WithoutAReadyAdOrADiamondActionOnlyTheCloseButtonShows) {
    // The empty box stands in the place of the diamond action, which is why the diamond button is
    // hidden.
    ADCommonUI* dialog = Open<ADCommonUI>(Frame::UI_ADCommon, AdReason::StoreDiamond,
                                          AdCallback([](AdReason, bool) {}), engine::Box(), false, 0);
    ASSERT_NE(dialog, nullptr) << ErrorText();
    EXPECT_FALSE(dialog->adButton->gameObject().ActiveSelf()) << "the desktop has no ad ready";
    EXPECT_FALSE(dialog->diamondButton->gameObject().ActiveSelf());
    EXPECT_TRUE(dialog->closeButton->gameObject().ActiveSelf());
    EXPECT_EQ(dialog->adText->text, Tr("广告获得效果"));
}

TEST_F(OfferDialogsTest, DiamondsArePaidBeforeTheActionRunsAndTooFewKeepTheDialog) {
    int runs = 0;
    // With false before it, the last number is the price itself, here 3 diamonds; with true, as in
    // the speed-up test, it is the seconds left.
    ADCommonUI* dialog = Open<ADCommonUI>(Frame::UI_ADCommon, AdReason::PubUpdate, engine::Box(),
                                          MyTool::Action([&runs] { ++runs; }), false, 3);
    // The press goes through, but the payment fails, so the action must not run.
    ASSERT_TRUE(Press(*dialog->diamondButton));
    EXPECT_EQ(runs, 0);
    StepSeconds(0.2);
    EXPECT_TRUE(manager_->HaveFrame(Frame::UI_ADCommon)) << "too few diamonds: the dialog stays";
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("钻石不足")});
    KoroGame::KoroFrame::HideFrame(Frame::UI_WindowCommon);

    // Five diamonds less the price of 3 leave the 2 checked below; the refused press took none.
    Items().AddItems(4, 5);
    StepSeconds(0.6);  // the press lock runs out
    ASSERT_TRUE(Press(*dialog->diamondButton));
    // The action has run by the time the press returns, with no frame stepped.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Items().GetItemsCount(4), 2);
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_ADCommon));
}

TEST_F(OfferDialogsTest, TwoUnlockAdsSwitchTheOneKeyHarvestOnAndCloseTheStore) {
    FFStoreUI* store =
        Open<FFStoreUI>(Frame::UI_FFStore, AdReason::Reward_Fert, engine::Box(), engine::Box(), 5);
    ASSERT_NE(store, nullptr) << ErrorText();
    EXPECT_TRUE(store->oneKey_Farm->ActiveSelf());
    EXPECT_FALSE(store->oneKey_Fish->ActiveSelf());
    EXPECT_EQ(store->oneKeyCountText->text, "0/2");
    EXPECT_EQ(store->titleText->text, MyTool::GetItemName(FFStoreUI::kFertilizer));
    EXPECT_FALSE(store->diamondButton->gameObject().ActiveSelf());
    // Recording starts before the first ad, so the empty list after it shows that one ad alone
    // sends no notice.
    Record({NoticeEnum::UPDATEONEKEYBUTTONSTATE});
    // Called directly, so no ad has to be loaded or shown; each call counts as one of the two
    // needed.
    store->AD_OneKey(FFStoreUI::OneKeyType::farm);
    EXPECT_EQ(store->oneKeyCountText->text, "1/2");
    EXPECT_TRUE(notices_.empty());
    store->AD_OneKey(FFStoreUI::OneKeyType::farm);
    EXPECT_EQ(store->oneKeyCountText->text, "2/2");
    EXPECT_EQ(notices_, std::vector<std::string>{"UPDATEONEKEYBUTTONSTATE"});
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_FFStore));
    // The switch is kept in the module, so it stays on after the store has closed.
    EXPECT_TRUE(KoroGame::OneKeyHarvestModule::Instance().OneKeyIsOn(FFStoreUI::OneKeyType::farm));
}

}  // namespace
}  // namespace hud
