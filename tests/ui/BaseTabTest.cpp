/*
 * Tests the bar of eight map buttons by sending it notices and button presses and then comparing
 * what came out with exact lists. The fixture sets the home level, opens the bar, runs one frame
 * and only then records map notices, so start-up traffic is not counted. UPDATEBASEBUTTON
 * refreshes the locks, NBBUTTON moves the selection, and SWITCHSCENE acts like a swipe to a
 * neighbour of the selected button. Seen messages, sounds and notices pile up within a test, so
 * they are cleared before an action that is judged alone. Movements are checked by stepping
 * simulated time past or short of their length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "framework/GameSettings.h"
#include "framework/GameStateManager.h"
#include "state/BagType.h"
#include "tests/ui/HudTest.h"
#include "ui/BaseTab.h"

namespace hud {
namespace {

using KoroFramework::NoticeTool;

// The position in this list is the button index, and the first test compares button i with entry
// i, so the order must match the bar. Index 3 is home, the button selected at the start; 7 is the
// zoo.
const std::vector<NoticeEnum> kMapNotices = {
    NoticeEnum::NOTICEMINING,   NoticeEnum::NOTICELUMBERING, NoticeEnum::NOTICEFISH,  NoticeEnum::NOTICEHOME,
    NoticeEnum::NOTICEPLANTING, NoticeEnum::NOTICEADVENTURE, NoticeEnum::NOTICETRADE, NoticeEnum::NOTICEZOO};

class BaseTabTest : public HudTest {
  protected:
    // The level has to be set before the window opens because the first frame already draws the
    // locks from it. Recording starts after that frame, so notices_ begins empty for the caller.
    BaseTab* OpenBar(int homeLevel) {
        SetHomeLevel(homeLevel);
        BaseTab* bar = Open<BaseTab>(Frame::BaseTab);
        StepFrames(1);  // the first frame's UPDATEBASEBUTTON
        Record(kMapNotices);
        ClearSeen();
        return bar;
    }
    // Reads the lock overlay's own flag, whereas Shown asks about the whole parent chain, so a
    // button under a hidden parent counts as not shown.
    static bool Masked(BaseTab& bar, int i) { return bar.ButtonAt(i)->mask->ActiveSelf(); }
    static bool Shown(const Ref<GameObject>& o) { return o->ActiveInHierarchy(); }
};

// Runs all 48 pairs of home level 0 to 5 and button 0 to 7. The lock picture and the effect of a
// press are checked together, so a button can't look open and still refuse, or the reverse.
TEST_F(BaseTabTest, EachMapButtonOpensFromItsHomeLevelAndIsDrawnLockedBelowIt) {
    const std::string refused = Tr("未解锁区域");
    BaseTab* bar = OpenBar(0);
    ASSERT_NE(bar, nullptr) << ErrorText();
    ASSERT_EQ(bar->baseButton.size(), 8u);
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE("home level " + std::to_string(level));
        SetHomeLevel(level);
        NoticeTool::Broadcast(NoticeEnum::UPDATEBASEBUTTON);
        for (int i = 0; i < 8; ++i) {
            // The button's own level already counts as open. The zoo, button 7, opens at 5: at
            // level 4 the test expects a mask and a refusal, at level 5 no mask and NOTICEZOO.
            const bool open = level >= BaseTab::kClickLevel[static_cast<std::size_t>(i)];
            EXPECT_EQ(Masked(*bar, i), !open) << "button " << i;
            // Cleared before each press, so the lists below hold the result of this one press.
            // notices_ is emptied separately from what ClearSeen drops.
            notices_.clear();
            ClearSeen();
            ASSERT_TRUE(Press(*bar->baseButton[static_cast<std::size_t>(i)]));
            if (open) {
                EXPECT_EQ(notices_, std::vector<std::string>{std::string(NoticeName(kMapNotices[i]))}) << i;
                EXPECT_TRUE(Messages().empty());
                EXPECT_TRUE(Sounds().empty()) << "map buttons play no sound of their own";
            } else {
                EXPECT_TRUE(notices_.empty()) << i;
                EXPECT_EQ(Messages(), std::vector<std::string>{refused}) << i;
            }
            // Removes the refusal message before the next press. The bar itself has to survive
            // this, since the loop goes on using the same pointer.
            KoroGame::KoroFrame::HideAllFrame();
            StepFrames(2);
        }
    }
}

TEST_F(BaseTabTest, PanelButtonsShowFromHomeLevelOneAndNotOnTheAdventureMap) {
    BaseTab* bar = OpenBar(0);
    for (auto* b :
         {&bar->allBagButton, &bar->roleButton, &bar->taskButton, &bar->buildButton, &bar->storeButton})
        EXPECT_FALSE(Shown(*b)) << (*b)->Name();
    SetHomeLevel(1);
    NoticeTool::Broadcast(NoticeEnum::UPDATEBASEBUTTON);
    for (auto* b : {&bar->allBagButton, &bar->roleButton, &bar->taskButton, &bar->buildButton})
        EXPECT_TRUE(Shown(*b)) << (*b)->Name();
    // The store button was hidden at level 0 and must stay hidden at level 1, which is why it is
    // missing from the list above.
    EXPECT_FALSE(Shown(bar->storeButton));

    // The scene is written straight into the manager, without a real change of scene; the notice
    // then makes the bar work out its buttons again.
    scenes_->sceneNow = GameScenesManager::Scene::planting;
    NoticeTool::Broadcast(NoticeEnum::CHECKBASETABBUTTONACTIVE);
    EXPECT_TRUE(Shown(bar->taskButton));
    EXPECT_FALSE(Shown(bar->buildButton)) << "the build menu only on the home map";
    scenes_->sceneNow = GameScenesManager::Scene::adventure;
    NoticeTool::Broadcast(NoticeEnum::CHECKBASETABBUTTONACTIVE);
    for (auto* b : {&bar->allBagButton, &bar->roleButton, &bar->taskButton, &bar->buildButton})
        EXPECT_FALSE(Shown(*b)) << (*b)->Name();

    // Back on the home map, because the adventure map has just hidden the buttons that are pressed
    // next.
    scenes_->sceneNow = GameScenesManager::Scene::home;
    NoticeTool::Broadcast(NoticeEnum::CHECKBASETABBUTTONACTIVE);
    ASSERT_TRUE(Press(*bar->taskButton));
    // Nothing was cleared since the bar opened, so a single 3 also shows that the level and scene
    // notices above played no sound.
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(WindowsOf(Frame::UI_Task).size(), 1u);
    KoroGame::KoroFrame::HideAllFrame();
    StepFrames(2);
    ASSERT_TRUE(Press(*bar->allBagButton));
    ASSERT_EQ(WindowsOf(Frame::UI_Bag).size(), 1u);
    // Arguments count from 0, so this is the second one the bag window was opened with.
    EXPECT_EQ(engine::Arg<BagType>(WindowsOf(Frame::UI_Bag)[0].args, 1), BagType::all);
}

// The presses must still land, as ASSERT_TRUE demands; it is their effect that the edit state
// suppresses. At home level 5 the zoo is open, so its silence can't come from a lock.
TEST_F(BaseTabTest, InAnEditModeNoButtonDoesAnything) {
    BaseTab* bar = OpenBar(5);
    auto& states = GameObject::Create("States")->AddComponent<GameStateManager>();
    StepFrames(1);
    // Set after the component has had a frame, so nothing it does at its start can overwrite the
    // state under test.
    states.gameState = GameState::MoveBuildingState;
    ClearSeen();
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(Press(*bar->baseButton[static_cast<std::size_t>(i)]));
    for (auto* b : {&bar->allBagButton, &bar->roleButton, &bar->taskButton, &bar->buildButton})
        ASSERT_TRUE(Press(**b));
    EXPECT_TRUE(notices_.empty());
    EXPECT_TRUE(Windows().empty()) << "no message, no window";
    EXPECT_TRUE(Sounds().empty());
}

// True swipes to the next higher index and false to the next lower. From home, 3, the first swipe
// presses 4, planting. The last one presses 2, fish, and not 3, home, because a swipe by itself
// does not move the selection; only NBBUTTON does so here.
TEST_F(BaseTabTest, ASwipePressesTheNeighbourAndASecondWithinTheNudgeIsIgnored) {
    BaseTab* bar = OpenBar(5);
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(true)});
    EXPECT_EQ(notices_, std::vector<std::string>{"NOTICEPLANTING"});
    EXPECT_TRUE(bar->cameraIsMoving);
    StepSeconds(0.5);
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(false)});
    EXPECT_EQ(notices_.size(), 1u) << "ignored while the 0.6 s nudge runs";
    // Together with the 0.5 s above this makes 0.7 s, just past the 0.6 s nudge, so the next swipe
    // is accepted.
    StepSeconds(0.2);
    EXPECT_FALSE(bar->cameraIsMoving);
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(false)});
    EXPECT_EQ(notices_.back(), "NOTICEFISH");
}

TEST_F(BaseTabTest, ASwipeAtAnEndDoesNothingAndTowardALockedMapRefusesAndStillNudges) {
    BaseTab* bar = OpenBar(4);
    // Selecting 7 has to work although the zoo is locked at level 4. If the selection stayed at 3,
    // the swipe below would find a neighbour and start the nudge.
    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(7)});
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(true)});
    EXPECT_FALSE(bar->cameraIsMoving);
    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(0)});
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(false)});
    EXPECT_FALSE(bar->cameraIsMoving);
    EXPECT_TRUE(notices_.empty());

    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(6)});
    ClearSeen();
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(true)});
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("未解锁区域")}) << "the zoo opens at home level 5";
    EXPECT_TRUE(bar->cameraIsMoving);
}

// The camera is made after the bar has opened, so the bar has to find it when the swipe comes. The
// path is start, 0.3 to one side, past the start on the other side, and back.
TEST_F(BaseTabTest, TheCameraNudgeGoesOutAndComesBackToWhereItWas) {
    OpenBar(5);
    auto& cameraObject = *GameObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.transform().SetPosition({9.875f, 1, -10});
    StepFrames(1);
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(true)});
    // No frame runs between the notice and this check, so the first offset, from 9.875 to 9.575,
    // is applied inside the broadcast itself.
    EXPECT_NEAR(cameraObject.transform().Position().x, 9.875f - 0.3f, 1e-4);
    StepSeconds(0.3);
    EXPECT_GT(cameraObject.transform().Position().x, 9.875f);
    // 0.7 s in total, so the 0.6 s nudge has ended and the camera must be back without drift.
    StepSeconds(0.4);
    EXPECT_NEAR(cameraObject.transform().Position().x, 9.875f, 1e-3);
    EXPECT_NEAR(cameraObject.transform().Position().y, 1, 1e-4);
}

TEST_F(BaseTabTest, SelectingTheCurrentButtonOnlyPlaysItsSoundAndRedDotsSkipTheSelectedOne) {
    BaseTab* bar = OpenBar(5);
    EXPECT_TRUE(bar->ButtonAt(3)->IsExpanded()) << "home is the selected button from the start";
    // Button 4 lies between the old selection, 3, and the new one, 6, so it has to slide left by
    // kShift when the room moves along.
    const auto before = bar->baseButton[4]->transform().LocalPosition();
    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(3)});
    EXPECT_EQ(Sounds(), std::vector<int>{13});
    EXPECT_EQ(bar->nowButtonIndex, 3);

    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(6)});
    EXPECT_EQ(bar->nowButtonIndex, 6);
    // Set here by a move to a higher index, from 3 to 6.
    EXPECT_TRUE(bar->add);
    StepSeconds(0.3);
    EXPECT_NEAR(bar->baseButton[4]->transform().LocalPosition().x, before.x - BaseTab::kShift, 1e-3)
        << "the buttons between the old and the new selection move";

    NoticeTool::Broadcast(NoticeEnum::SETREDDOT, engine::Args{engine::Box(6)});
    EXPECT_FALSE(bar->ButtonAt(6)->redDot->ActiveSelf()) << "the selected button shows no dot";
    NoticeTool::Broadcast(NoticeEnum::SETREDDOT, engine::Args{engine::Box(4)});
    EXPECT_TRUE(bar->ButtonAt(4)->redDot->ActiveSelf());
    NoticeTool::Broadcast(NoticeEnum::HIDEREDDOT, engine::Args{engine::Box(4)});
    EXPECT_FALSE(bar->ButtonAt(4)->redDot->ActiveSelf());
}

// Exactly the selected map's button is raised and the row stays whole (no two buttons overlap,
// the room sits beside the selection) after each switch, also for a switch that arrives as the
// bar opens (a start on another map than home).
TEST_F(BaseTabTest, OnlyTheShownMapsButtonIsRaisedAndTheRowStaysWholeAfterEverySwitch) {
    // Gaps are taken between neighbours, so i stands for the pair i - 1 and i. With 2 selected,
    // pairs 1-2 and 2-3 touch the raised button and need at least 120; every other pair must lie
    // between 120, less a rounding allowance of 0.001, and 120 + kShift. A selection at an end has
    // only one such pair.
    auto check = [](BaseTab& bar, int selected) {
        for (int i = 0; i < BaseTab::kButtonCount; ++i)
            EXPECT_EQ(bar.ButtonAt(i)->IsExpanded(), i == selected)
                << "button " << i << ", selected " << selected;
        for (int i = 1; i < BaseTab::kButtonCount; ++i) {
            const float gap = bar.baseButton[static_cast<std::size_t>(i)]->transform().LocalPosition().x -
                              bar.baseButton[static_cast<std::size_t>(i) - 1]->transform().LocalPosition().x;
            const bool beside = i == selected || i == selected + 1;
            EXPECT_GE(gap, 120.0f + (beside ? 0.0f : -1e-3f)) << "buttons " << i - 1 << " and " << i;
            if (!beside) {
                EXPECT_LT(gap, 120.0f + BaseTab::kShift) << "buttons " << i - 1 << " and " << i;
            }
        }
    };
    SetHomeLevel(5);
    // OpenBar is not used because it runs a frame first; here the switch must reach the bar before
    // its first frame.
    KoroGame::KoroFrame::ShowFrame(Frame::BaseTab);
    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(2)});
    StepSeconds(0.5);
    BaseTab* bar = Window<BaseTab>(Frame::BaseTab);
    ASSERT_NE(bar, nullptr);
    check(*bar, 2);
    // The order mixes single steps with long jumps in both directions and reaches both ends, 0 and
    // 7. Positions carry over from one round to the next, so a small error left by one switch
    // would show up later.
    for (int next : {6, 5, 0, 1, 7, 3, 4, 2}) {
        NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(next)});
        StepSeconds(0.5);
        check(*bar, next);
        // A switch and a switch back while the buttons still move.
        NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(next == 3 ? 4 : 3)});
        // Too short for the slide to finish, so the switch back starts from half-moved positions.
        // A shift added to those without allowing for the rest would leave a wrong gap.
        StepSeconds(0.1);
        NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(next)});
        StepSeconds(0.5);
        check(*bar, next);
    }
}

// The four cases are an index above 7, a string where an int is needed, a negative index and no
// argument at all. Each must log an error, hence at least 4, and leave the selection on home.
TEST_F(BaseTabTest, BadNoticeArgumentsAreLoggedAndChangeNothing) {
    BaseTab* bar = OpenBar(5);
    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(9)});
    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(std::string("3"))});
    NoticeTool::Broadcast(NoticeEnum::SETREDDOT, engine::Args{engine::Box(-1)});
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE);
    EXPECT_EQ(bar->nowButtonIndex, 3);
    EXPECT_FALSE(bar->cameraIsMoving);
    EXPECT_GE(Logs().Count(engine::LogLevel::Error), 4);
}

TEST_F(BaseTabTest, TheSpaceKeyAndTheDeveloperButtonWorkOnlyWithDeveloperInputs) {
    BaseTab* bar = OpenBar(5);
    // Down and up are fed in separate frames, so the key is released again and the second call
    // counts as a new press.
    auto press = [this] {
        engine::Input::Current().FeedKeyDown(engine::Key::Space);
        StepFrames(1);
        engine::Input::Current().FeedKeyUp(engine::Key::Space);
        StepFrames(1);
    };
    press();
    NoticeTool::Broadcast(NoticeEnum::ACTIVEGM);
    EXPECT_EQ(Items().GetItemsCount(4), 0);
    EXPECT_FALSE(bar->gmButton->ActiveSelf());

    // Switched on while the bar is already open, so the setting must be read when the input
    // arrives and not once at the start.
    GameSettings::Current().Set("developer_inputs", true);
    press();
    EXPECT_EQ(Items().GetItemsCount(4), 100);
    EXPECT_EQ(WindowsOf(Frame::UI_RewardBag).size(), 1u);
    NoticeTool::Broadcast(NoticeEnum::ACTIVEGM);
    EXPECT_TRUE(bar->gmButton->ActiveSelf());
}

}  // namespace
}  // namespace hud
