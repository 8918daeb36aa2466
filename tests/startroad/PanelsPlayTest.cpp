#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/StatuaryUI.h"
#include "engine/Clock.h"
#include "engine/ui/CameraDrag.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/AchievementDataModule.h"
#include "state/AchievementModule.h"
#include "state/EnemyModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/TimerModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/AchievementBox.h"
#include "ui/AchievementUI.h"
#include "ui/BaseTab.h"
#include "ui/GMUI.h"
#include "ui/MessageCenter.h"
#include "ui/MonsterBag.h"
#include "ui/PlayerDataUI.h"
#include "ui/StoreUI.h"

namespace startroad {
namespace {

using FrameEnum = FrameData::FrameEnum;
using namespace KoroGame;
using KoroFramework::NoticeTool;

// The achievement list, the statistics, the monster book, the store with its gift detail and
// the developer panel in the shipped game, each opened from its button and worked as a player
// works it, with offscreen screenshots (kept in SNOUT_SCREENSHOT_DIR when set).
class PanelsPlayTest : public StartRoadTest {
  protected:
    template <typename T>
    T* Window(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    ::testing::AssertionResult Press(const engine::GameObject& object) {
        auto pressed = PressButton(object.Path());
        StepFrames(2);
        return pressed;
    }
    ::testing::AssertionResult Press(const engine::Ref<engine::Button>& button) {
        if (!button) return ::testing::AssertionFailure() << "no button";
        return Press(button->gameObject());
    }
    BaseTab* Bar() { return Window<BaseTab>(FrameEnum::BaseTab); }
    // Presses the message dialog's confirm button.
    void Confirm() {
        auto* dialog = Window<MessageCenter>(FrameEnum::UI_WindowCommon);
        ASSERT_TRUE(dialog && dialog->comfirmButton);
        ASSERT_TRUE(Press(*dialog->comfirmButton));
    }
    void CloseAll() {
        KoroFrame::HideAllFrame();
        StepFrames(3);
    }
};

TEST_F(PanelsPlayTest, EveryPanelOpensFromItsButtonAndWorks) {
    SetDeveloperInputs(true);
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5("u1");

    // The statue's panel opens the achievement list; a reached achievement is claimed there.
    AchievementDataModule::Instance().UpdateData(AchievementType::levelCrop, 3);
    const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
    KoroFrame::ShowFrame(FrameEnum::UI_Statuary, statue);
    StepFrames(2);
    auto* statuary = Window<StatuaryUI>(FrameEnum::UI_Statuary);
    ASSERT_TRUE(statuary && statuary->achievementButton);
    ASSERT_TRUE(Press(*statuary->achievementButton));
    auto* list = Window<AchievementUI>(FrameEnum::UI_Achievement);
    ASSERT_TRUE(list);
    Shoot(*window, "panels-achievements", 20);
    auto* first = list->Rows()[0]->GetComponent<AchievementBox>();
    ASSERT_TRUE(first->getButton->gameObject().ActiveInHierarchy());
    const int claimed = first->achievementID, coins = MyTool::GetItemCount(1);
    ASSERT_TRUE(Press(first->getButton));
    EXPECT_EQ(MyTool::GetItemCount(1), coins + 500);
    EXPECT_EQ(AchievementModule::Instance().GetAchievementState(claimed), AchievementModule::kRewarded);
    Shoot(*window, "panels-achievement-reward", 20);
    KoroFrame::HideFrame(FrameEnum::UI_RewardBag);
    StepFrames(3);
    auto rows = list->Rows();
    EXPECT_EQ(rows.back()->GetComponent<AchievementBox>()->achievementID, claimed);

    // The statistics from the list's play-time button; the play time ticks while open.
    ASSERT_TRUE(Press(list->playTimeButton));
    auto* stats = Window<PlayerDataUI>(FrameEnum::UI_PlayerData);
    ASSERT_TRUE(stats);
    const std::string time = stats->dataTexts[1]->text;
    StepSeconds(2.1);
    EXPECT_NE(stats->dataTexts[1]->text, time);
    Shoot(*window, "panels-statistics", 20);
    ASSERT_TRUE(Press(stats->closeButton));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_PlayerData));
    CloseAll();

    // The monster book (its buttons sit in the adventure's panels): one met enemy, then bosses.
    EnemyModule::Instance().AddEnemy(EnemyModule::GetAllNormalEnemy()[0]);
    KoroFrame::ShowFrame(FrameEnum::UI_ShowMonsters);
    StepFrames(2);
    auto* book = Window<MonsterBag>(FrameEnum::UI_ShowMonsters);
    ASSERT_TRUE(book);
    Shoot(*window, "panels-monsters", 20);
    ASSERT_TRUE(Press(book->buttons[1]));
    EXPECT_TRUE(book->isBoss);
    Shoot(*window, "panels-monsters-bosses", 20);
    ASSERT_TRUE(Press(book->closeButton));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ShowMonsters));

    // The store from the bar's store button (which the bar keeps hidden): a coin offer, a gift pack
    // from its detail window.
    ASSERT_TRUE(Bar() && Bar()->storeButton);
    Bar()->storeButton->SetActive(true);
    ASSERT_TRUE(Press(*Bar()->storeButton));
    auto* store = Window<StoreUI>(FrameEnum::UI_Store);
    ASSERT_TRUE(store);
    Shoot(*window, "panels-store", 20);
    ItemsModule::Instance().AddItems(4, 100);
    const int diamonds = MyTool::GetItemCount(4);
    auto* coinCell = store->coinBox[0]->GetComponent<InPurchasingBox>();
    ASSERT_TRUE(Press(coinCell->payButtton));
    EXPECT_EQ(MyTool::GetItemCount(4), diamonds - coinCell->data->CostCount.Value());
    KoroFrame::HideFrame(FrameEnum::UI_RewardBag);
    StepFrames(3);
    auto* gift = store->giftBagBox[0]->GetComponent<GiftBagBox>();
    ASSERT_TRUE(Press(gift->detailButton));
    auto* detail = Window<GiftBagDetailUI>(FrameEnum::UI_GiftBagDetail);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->inPurchasingID, gift->inPurchasingID);
    Shoot(*window, "panels-gift-detail", 20);
    const int wood = MyTool::GetItemCount(2);
    ASSERT_TRUE(Press(detail->payButtton));
    Shoot(*window, "panels-gift-confirm", 20);
    Confirm();
    EXPECT_GT(MyTool::GetItemCount(2), wood) << "the starter pack holds wood";
    EXPECT_TRUE(IsOpen(FrameEnum::UI_GiftBagDetail)) << "the detail stays open after buying";
    CloseAll();

    // The developer panel from the bar's developer button, shown by ACTIVEGM.
    NoticeTool::Broadcast(NoticeEnum::ACTIVEGM);
    ASSERT_TRUE(Bar()->gmButton->ActiveSelf());
    ASSERT_TRUE(Press(*Bar()->gmButton));
    auto* gm = Window<GMUI>(FrameEnum::UI_GM);
    ASSERT_TRUE(gm);
    const engine::CameraDrag* drag = GMUI::CameraDrag();
    ASSERT_TRUE(drag) << "the map camera has its drag";
    const float sensitivity = drag->sensitivity;
    ASSERT_TRUE(Press(gm->addSenButton));
    EXPECT_EQ(drag->sensitivity, sensitivity + 1);
    ASSERT_TRUE(Press(gm->quickTimerButton));
    TimerModule::Instance().AddTimer(9001, 0, engine::Clock::Now(), 600, 1, false);
    EXPECT_EQ(TimerModule::Instance().GetNextTime(9001), 6);
    Shoot(*window, "panels-developer", 20);
    ASSERT_TRUE(Press(gm->closeButton));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_GM));
}

}  // namespace
}  // namespace startroad
