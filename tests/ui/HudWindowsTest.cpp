/*
 * Opens the announcement, tip, detail, settings, language and message windows, presses their
 * buttons and compares what follows: texts, active objects, sounds, notices, saved integers and
 * the windows the manager still holds. Sounds and requested windows are read from recordings that
 * grow until ClearSeen, so a test that moves on to another step clears them first. Notices go to a
 * separate list, and only from the call of Record on, so Record comes before the action whose
 * notices matter. A close is checked after stepping frames, not straight after the press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/NumberText.h"
#include "framework/DataTools.h"
#include "framework/SoundManager.h"
#include "state/KingModule.h"
#include "state/LanguageModule.h"
#include "state/RoleModule.h"
#include "tests/ui/HudTest.h"
#include "ui/FoodDetailUI.h"
#include "ui/GeneralIcon.h"
#include "ui/GeneralUI.h"
#include "ui/ItemDetailUI.h"
#include "ui/KingGiftBox.h"
#include "ui/LanguageUI.h"
#include "ui/LocationTipsUI.h"
#include "ui/MessageCenter.h"
#include "ui/SettingUI.h"

namespace hud {
namespace {

using KoroFramework::NoticeTool;

class HudWindowsTest : public HudTest {
  protected:
    // Presses nothing itself: the caller has already triggered the close. The two frames give the
    // manager time to drop the window before it is asked for it.
    void Closes(Frame id) {
        StepFrames(2);
        EXPECT_FALSE(manager_->HaveFrame(id)) << static_cast<int>(id);
    }
};

TEST_F(HudWindowsTest, TheLevelUpPagesComeInOrderAndUnlockNewAreaFollowsTheClose) {
    // The kind 9 follows the scene pages on purpose. Its kept title is then the scene title, which
    // differs from that of the first page and of the page after it, so a fallback to either would
    // show.
    const std::vector<GeneralSeri> pages = {{GeneralType::buildingLevelUp, "statue", "level 4"},
                                            {GeneralType::unlockScene, "mining", "ore"},
                                            {GeneralType::unlockScene, "lumbering", "wood"},
                                            {static_cast<GeneralType>(9), "odd", "kind"},
                                            {GeneralType::canBuild, "school", "books"}};
    // Both ids go into one list, so the comparison below checks their order as well as how often
    // each came.
    Record({NoticeEnum::UNLOCKNEWAREA, NoticeEnum::FRAME_DEL});
    GeneralUI* window = Open<GeneralUI>(Frame::UI_General, pages, true);
    ASSERT_NE(window, nullptr) << ErrorText();
    std::vector<std::string> seen;
    // The texts are read before the press, since the press puts the next page in their place. The
    // fifth press finds no further page and closes the window.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        seen.push_back(window->titleText->text + "|" + window->subtitleText->text + "|" +
                       window->messageText->text);
        ASSERT_TRUE(Press(*window->nextButton));
    }
    const std::string level = Tr("升级建筑标题"), scene = Tr("解锁场景标题");
    EXPECT_EQ(seen, (std::vector<std::string>{level + "|statue|level 4", scene + "|mining|ore",
                                              scene + "|lumbering|wood", scene + "|odd|kind",
                                              Tr("可建造标题") + "|school|books"}))
        << "a kind outside 0..7 keeps the title before";
    // One entry of each after five presses: turning a page sends neither notice, and the unlock
    // comes after the deletion of the window.
    EXPECT_EQ(notices_, (std::vector<std::string>{"FRAME_DEL", "UNLOCKNEWAREA"}));
    EXPECT_EQ(Sounds(), std::vector<int>(5, 1));
    Closes(Frame::UI_General);
}

TEST_F(HudWindowsTest, AnEmptyAnnouncementClosesAtOnceAndAPlainOneSendsNoUnlock) {
    Record({NoticeEnum::UNLOCKNEWAREA});
    // With no page there is no button to press, so the unlock notice has to come from the opening
    // itself. The returned window is ignored because it is already on its way out.
    Open<GeneralUI>(Frame::UI_General, std::vector<GeneralSeri>{}, true);
    EXPECT_EQ(notices_, std::vector<std::string>{"UNLOCKNEWAREA"});
    Closes(Frame::UI_General);
    notices_.clear();
    // The third argument is left out here, and that alone decides about the unlock: the single
    // page is pressed through to its end and the list stays empty.
    GeneralUI* plain =
        Open<GeneralUI>(Frame::UI_General, std::vector<GeneralSeri>{{GeneralType::completeArea, "a", "b"}});
    ASSERT_TRUE(Press(*plain->nextButton));
    EXPECT_TRUE(notices_.empty());
}

TEST_F(HudWindowsTest, TheHomeLevelTipShowsTheTipOfTheCurrentLevel) {
    // Set before the window opens, so that the tip is chosen from it. Level 2 selects the first of
    // the three tips, index 0.
    SetHomeLevel(2);
    LocationTipsUI* tips = Open<LocationTipsUI>(Frame::UI_LocationTips);
    ASSERT_NE(tips, nullptr) << ErrorText();
    std::vector<bool> shown;
    for (const auto& tip : tips->levelTips)
        shown.push_back(tip->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(Press(*tips->comfirmButton));
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    Closes(Frame::UI_LocationTips);
}

TEST_F(HudWindowsTest, TheItemDetailClosesWithTwoSoundsAndTheFoodDetailSilently) {
    ItemDetailUI* item = Open<ItemDetailUI>(Frame::UI_ShowItemDetail, 31);
    ASSERT_NE(item, nullptr) << ErrorText();
    EXPECT_EQ(item->nameText->text, MyTool::GetItemName(31));
    EXPECT_EQ(item->messageText->text, MyTool::GetItemMessage(31));
    ASSERT_TRUE(Press(*item->closeButton));
    // A single press gives sound 5 twice. The whole list is compared, so one sound or three would
    // fail as well.
    EXPECT_EQ(Sounds(), (std::vector<int>{5, 5}));
    Closes(Frame::UI_ShowItemDetail);

    // Without this the two sounds of the item window would still be listed, and the check for a
    // silent food window could not hold.
    ClearSeen();
    FoodDetailUI* food = Open<FoodDetailUI>(Frame::UI_FoodDetail, 3001);  // salad: 2 of item 31, 1 of item 32
    ASSERT_NE(food, nullptr) << ErrorText();
    EXPECT_EQ(food->valueText->text, engine::NumberText::Format(Tr("价值"), MyTool::GetItemPrice(3001)));
    std::vector<bool> places;
    for (const auto& place : food->resources)
        places.push_back(place->ActiveSelf());
    // Two ingredients fill places 0 and 1; the places left over are hidden, not shown blank.
    EXPECT_EQ(places, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(food->resourcesNameText[0]->text, MyTool::GetItemName(31));
    EXPECT_EQ(food->resourcesCountText[0]->text, "X2");
    EXPECT_EQ(food->resourcesCountText[1]->text, "X1");
    EXPECT_EQ(food->foodBox->color, MyTool::GetLevelColor(MyTool::GetItemLevel(3001)).ToColor());
    ASSERT_TRUE(Press(*food->closeButton));
    EXPECT_TRUE(Sounds().empty());
    Closes(Frame::UI_FoodDetail);
}

TEST_F(HudWindowsTest, AKingGiftIsGrantedRecordedAndAnUnknownPositionGrantsNothing) {
    KoroGame::KingModule::Instance().AddKing(14001);
    auto& box = GameObject::Create("Gift")->AddComponent<KingGiftBox>();
    Record({NoticeEnum::UPDATEKINGUI});
    // Set chooses the king and the gift position, and Get grants what was chosen. The exact count
    // of 1000 relies on the test starting without coins.
    box.Set(14001, 0);  // 1000 coins
    box.Get();
    EXPECT_EQ(Items().GetItemsCount(1), 1000);
    EXPECT_EQ(WindowsOf(Frame::UI_RewardBag).size(), 1u);
    EXPECT_EQ(notices_, std::vector<std::string>{"UPDATEKINGUI"});
    // The same box is pointed at a position without a gift. Coins stay at 1000 and the notice list
    // keeps its one entry; the refusal is visible only in the log.
    box.Set(14001, 40);
    box.Get();
    EXPECT_EQ(Items().GetItemsCount(1), 1000);
    EXPECT_EQ(notices_.size(), 1u);
    EXPECT_TRUE(Logs().Contains("KingGiftBox"));
}

TEST_F(HudWindowsTest, MusicOffSavesMusicStateOneSilencesBothSourcesAndReopensOff) {
    auto& sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
    StepFrames(1);
    SettingUI* settings = Open<SettingUI>(Frame::UI_Setting);
    ASSERT_NE(settings, nullptr) << ErrorText();
    ASSERT_TRUE(settings->musicButtons[0]->gameObject().ActiveSelf());
    ClearSeen();
    ASSERT_TRUE(Press(*settings->musicButtons[0]));
    EXPECT_EQ(Sounds(), std::vector<int>{7});
    // The saved number is 1 for off. Button 0 is the one shown while music is on, and pressing it
    // hides it and brings up button 1.
    EXPECT_EQ(KoroFramework::DataTools::LoadInt("MusicState"), 1);
    EXPECT_EQ(sound.audioSource->Volume(), 0);
    EXPECT_EQ(sound.audioSource2->Volume(), 0);
    EXPECT_FALSE(settings->musicButtons[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(settings->musicButtons[1]->gameObject().ActiveSelf());
    ASSERT_TRUE(Press(*settings->soundButtons[0]));
    EXPECT_EQ(KoroFramework::DataTools::LoadInt("SoundState"), 1);

    ASSERT_TRUE(Press(*settings->closeButton));
    Closes(Frame::UI_Setting);
    // The first window is gone by now, so this one has to take its look from the saved states and
    // not from buttons left switched.
    SettingUI* again = Open<SettingUI>(Frame::UI_Setting);
    EXPECT_TRUE(again->musicButtons[1]->gameObject().ActiveSelf());
    EXPECT_TRUE(again->soundButtons[1]->gameObject().ActiveSelf());
}

TEST_F(HudWindowsTest, ChoosingLanguageThreeSavesItClosesBothWindowsAndShowsOneDialogInJapanese) {
    SettingUI* settings = Open<SettingUI>(Frame::UI_Setting);
    ASSERT_TRUE(Press(*settings->LanguageButton));
    // The language window is opened by the settings button, not by the test, so after a frame it
    // is fetched with Window. Both windows are then open when the language is chosen.
    StepFrames(1);
    LanguageUI* language = Window<LanguageUI>(Frame::UI_Language);
    ASSERT_NE(language, nullptr) << ErrorText();
    ASSERT_EQ(language->languageButtons.size(), 7u);
    ClearSeen();
    ASSERT_TRUE(Press(*language->languageButtons[3]));
    EXPECT_EQ(KoroFramework::DataTools::LoadInt("LANGUAGESAVE"), 3);
    EXPECT_EQ(KoroGame::LanguageModule::Instance().GetLanguageState(), 3);
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_Setting));
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_Language));
    // The manager's windows and the recorded messages are counted separately: one dialog is open,
    // and one was asked for.
    EXPECT_EQ(manager_->GetFrames(Frame::UI_WindowCommon).size(), 1u);
    ASSERT_EQ(Messages().size(), 1u);
    // The Japanese text also proves an order: the language has to be switched before the dialog
    // looks up its message.
    EXPECT_EQ(Messages()[0], "言語の変更を完全に反映するには、ゲームを再起動してください。");
}

TEST_F(HudWindowsTest, TheMessageDialogInEachOfItsForms) {
    // The field coffee says which of two buttons is expected to show, pressClose sends the press
    // to the close button instead, and runs is how often the action has run after that one press.
    struct Case {
        const char* name;
        std::function<void(MyTool::Action)> open;
        bool coffee;
        bool pressClose;
        int runs;
    };
    const Case cases[] = {
        {"text, confirm", [](MyTool::Action) { MyTool::ShowMessage("hello"); }, false, false, 0},
        {"text, action, confirm", [](MyTool::Action a) { MyTool::ShowMessage("hello", a); }, false, false, 1},
        {"text, action, close", [](MyTool::Action a) { MyTool::ShowMessage("hello", a); }, false, true, 0},
        {"text, null action", [](MyTool::Action) { MyTool::ShowMessage("hello", nullptr); }, false, false, 0},
        {"coffee", [](MyTool::Action a) { MyTool::ShowMessage("hello", a, true); }, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSeen();
        int runs = 0;
        // The counter lives for one pass and is captured by reference, so the action must not run
        // once the pass is over.
        c.open([&runs] { ++runs; });
        StepFrames(1);
        MessageCenter* dialog = Window<MessageCenter>(Frame::UI_WindowCommon);
        ASSERT_NE(dialog, nullptr) << ErrorText();
        EXPECT_EQ(dialog->messageText->text, "hello");
        EXPECT_EQ(Sounds(), std::vector<int>{3}) << "every dialog opens with sound 3";
        EXPECT_EQ(dialog->comfirmButton->ActiveSelf(), !c.coffee);
        EXPECT_EQ(dialog->coffeeButton->ActiveSelf(), c.coffee);
        const Ref<GameObject>& pressed =
            c.pressClose ? dialog->closeButton : (c.coffee ? dialog->coffeeButton : dialog->comfirmButton);
        ASSERT_TRUE(Press(*pressed));
        EXPECT_EQ(runs, c.runs);
        if (c.pressClose) {
            EXPECT_EQ(Sounds().back(), 5);
        }
        // Each pass ends with its dialog gone; otherwise the next one could find the old dialog
        // under the same id.
        Closes(Frame::UI_WindowCommon);
    }
}

TEST_F(HudWindowsTest, TheInputMaskTakesEveryTouch) {
    SetHomeLevel(5);
    // The tab comes up before the mask, so that its button exists and lies beneath it.
    KoroGame::KoroFrame::ShowFrame(Frame::BaseTab);
    StepFrames(2);
    Open<KoroGame::KoroFrame>(Frame::UI_MaskAll);
    ASSERT_TRUE(manager_->HaveFrame(Frame::UI_MaskAll)) << ErrorText();
    const auto result = PressButton("Canvas/layer01/BaseTab/All/Buttons/SceneButton4");
    EXPECT_FALSE(result);
    // A press can fail for other reasons, so the failure has to name the mask as what took the
    // touch.
    EXPECT_NE(std::string(result.message()).find("UI_MaskAll"), std::string::npos) << result.message();
}

}  // namespace
}  // namespace hud
