/*
 * Builds small versions of the land panels in code and checks what a player would see on them:
 * farm signs, the worker window, the detail window, the pig list and three animations. A test
 * wires a panel's child objects by hand, sets up the shared slots, pigs and timers, then sends a
 * notice, presses a button or moves the clock. Panels are wired under an inactive root and
 * activated last; the windows then get PreInit and Init with the same boxed arguments. The
 * animation tests need no wiring and only step frames or seconds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Tween.h"
#include "lands/CropZoomAnim.h"
#include "lands/FishRoleSign.h"
#include "lands/FishTest.h"
#include "lands/FishTest2.h"
#include "lands/RolePanel.h"
#include "lands/ShowLandDetailUI.h"
#include "lands/WorkingPlaceBag.h"
#include "lands/WorkingRoleBag.h"
#include "state/MyTool.h"
#include "tests/lands/LandsFixture.h"

namespace lands_test {
namespace {

class PanelsTest : public LandsTest {
  protected:
    // The root stays inactive until slotID and both buttons are set, so whatever activation
    // triggers finds complete references. Activating it first would let the sign start with empty
    // ones.
    FishRoleSign& MakeSign(int place) {
        engine::GameObject* root = engine::GameObject::Create("Sign" + std::to_string(place)).Get();
        root->SetActive(false);
        FishRoleSign& sign = root->AddComponent<FishRoleSign>();
        sign.slotID = place;
        sign.roleButton = engine::Ref<engine::GameObject>(Child(root, "Assign"));
        sign.roleButton->AddComponent<engine::Button>();
        sign.removeRoleButton = engine::Ref<engine::GameObject>(Child(root, "Assigned"));
        sign.removeRoleButton->AddComponent<engine::Button>();
        root->SetActive(true);
        return sign;
    }
    WorkingRoleBag& OpenWorkerWindow(int place, RoleState state) {
        engine::GameObject* root = engine::GameObject::Create("UI_ShowWorkingRole").Get();
        root->SetActive(false);
        WorkingRoleBag& bag = root->AddComponent<WorkingRoleBag>();
        engine::GameObject* card = Child(root, "Card");
        RolePanel& panel = card->AddComponent<RolePanel>();
        panel.rolePanel = engine::Ref<engine::GameObject>(Child(card, "Pig"));
        panel.removeButton = engine::Ref<engine::GameObject>(Child(panel.rolePanel.Get(), "Remove"));
        panel.removeButton->AddComponent<engine::Button>();
        panel.addButton = engine::Ref<engine::GameObject>(Child(card, "Add"));
        panel.addButton->AddComponent<engine::Button>();
        bag.rolePanel = engine::Ref<RolePanel>(&panel);
        root->SetActive(true);
        // The arguments are read by position: the window's own enum, then the work place, then the
        // role state. PreInit and Init get the same list, in that order.
        engine::Args args{engine::Box(FrameData::FrameEnum::UI_ShowWorkingRole), engine::Box(place),
                          engine::Box(state)};
        bag.PreInit(args);
        bag.Init(args);
        return bag;
    }
    // An empty reference counts as not shown. The test uses the hierarchy state, so an object
    // whose parent is hidden is also not shown: the Remove button sits under Pig and disappears
    // with it.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject().ActiveInHierarchy();
    }
};

TEST_F(PanelsTest, AFarmSignStaysHiddenUntilOneOfItsPlotsOpensAndThenMakesTheWorkPlace) {
    FishRoleSign& sign = MakeSign(122);
    EXPECT_FALSE(Shown(sign.roleButton));
    EXPECT_FALSE(Shown(sign.removeRoleButton));
    EXPECT_FALSE(Slots().HaveKey(122));
    // Plot 4 is one of the plots behind sign 122. Opening it changes only the shared state; the
    // notice that follows makes the sign look again and create slot 122.
    Unlocked(4, SlotType::planting);
    Send(NoticeEnum::UPDATEBUILDING);
    EXPECT_TRUE(Shown(sign.roleButton));
    ASSERT_TRUE(Slots().HaveKey(122));
    EXPECT_EQ(Slots().dic.At(122).slotType, SlotType::farmRole);

    PigAt(122, RoleState::planting);
    // Clearing here makes the count of one below cover only the notices caused by the re-sort, not
    // those from the sign's first update.
    ClearHeard();
    Send(NoticeEnum::RESORTWORKINGROLE);
    EXPECT_TRUE(Shown(sign.removeRoleButton));
    EXPECT_FALSE(Shown(sign.roleButton));
    ASSERT_EQ(HeardOf(NoticeEnum::LISTENFARMROLEBUTTON).size(), 1u);
    EXPECT_EQ(engine::Arg<int>(HeardOf(NoticeEnum::LISTENFARMROLEBUTTON)[0].args, 0), 122);

    sign.removeRoleButton->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Opened().back(), FrameData::FrameEnum::UI_ShowWorkingRole);
}

TEST_F(PanelsTest, TheFarmWorkerCannotBeTakenOffWhileEitherPlotGrows) {
    Unlocked(1, SlotType::planting);
    Unlocked(2, SlotType::planting);
    PigAt(121, RoleState::planting);
    // Only plot 2 has a timer while plot 1 is idle, so the test fails if the window looks at just
    // the first plot of work place 121.
    Timers().AddTimer(2, 11, engine::Clock::Now(), 100, 1, true);
    WorkingRoleBag& bag = OpenWorkerWindow(121, RoleState::planting);
    EXPECT_FALSE(Shown(bag.rolePanel->removeButton));
    Timers().DeleteTimer(2);
    // The timer was deleted directly in the shared state, so the window is told through this
    // notice to work out its buttons again.
    Send(NoticeEnum::RESORTWORKINGROLE);
    EXPECT_TRUE(Shown(bag.rolePanel->removeButton));

    ClearHeard();
    Listen({NoticeEnum::FRAME_DEL, NoticeEnum::REMOVEPIGINSCENES});
    bag.rolePanel->removeButton->GetComponent<engine::Button>()->Press();
    // A place of 0 means the pig works nowhere.
    EXPECT_EQ(Roles().GetRole(4001)->woringPlaceID, 0);
    EXPECT_EQ(HeardOf(NoticeEnum::REMOVEPIGINSCENES).size(), 1u);
    EXPECT_EQ(HeardOf(NoticeEnum::FRAME_DEL).size(), 1u) << "taking the pig off closes the window";
}

TEST_F(PanelsTest, TheDetailWindowShowsTheBatchAndItsTimeLeft) {
    Unlocked(1, SlotType::planting);
    KoroGame::SlotModule::Instance().ChangeOtherID(1, 19002);
    PigAt(121, RoleState::planting);
    Timers().AddTimer(1, 12, engine::Clock::Now(), 120, 1, true);
    // The clock moves before the window opens, so Init has to work out the time left from the
    // timer: 120 - 30 = 90 s, shown as 00:01:30. The later Tick(30) checks that the open window
    // keeps counting, down to 60 s.
    engine::Clock::Advance(30);
    engine::GameObject* root = engine::GameObject::Create("UI_ShowLandDetail").Get();
    root->SetActive(false);
    ShowLandDetailUI& ui = root->AddComponent<ShowLandDetailUI>();
    ui.seed_or_fry_Text = With<engine::Text>(root, "Seed");
    ui.fertilizerText = With<engine::Text>(root, "Fertilizer");
    ui.roleText = With<engine::Text>(root, "Pig");
    ui.harvestTime = With<engine::Text>(root, "Time");
    root->SetActive(true);
    engine::Args args{engine::Box(FrameData::FrameEnum::UI_ShowLandDetail), engine::Box(1)};
    ui.PreInit(args);
    ui.Init(args);
    EXPECT_EQ(ui.seed_or_fry_Text->text, MyTool::GetItemName(12));
    EXPECT_EQ(ui.fertilizerText->text, MyTool::GetItemName(19002));
    EXPECT_EQ(ui.roleText->text, MyTool::GetItemName(4001));
    EXPECT_EQ(ui.harvestTime->text, "00:01:30");
    Tick(30);
    EXPECT_EQ(ui.harvestTime->text, "00:01:00");
}

TEST_F(PanelsTest, ThePigListFillsOneRowPerPigAndLeavesTheRestEmpty) {
    engine::GameObject* root = engine::GameObject::Create("UI_ShowWorkingPlaceRoles").Get();
    root->SetActive(false);
    WorkingPlaceBag& bag = root->AddComponent<WorkingPlaceBag>();
    // There are more rows than pigs on purpose. With three pigs, rows 0 to 2 show Filled and rows
    // 3 and 4 show Add, so a row never shows both.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* row = Child(root, "Row" + std::to_string(i));
        WorkingRoleBox& box = row->AddComponent<WorkingRoleBox>();
        box.addButton = With<engine::Button>(row, "Add");
        box.rolePanel = engine::Ref<engine::GameObject>(Child(row, "Filled"));
        box.nameText = With<engine::Text>(box.rolePanel.Get(), "Name");
        bag.roleButtons.emplace_back(&box);
    }
    for (int pig : {4001, 4002, 4003})
        PigAt(500, RoleState::planting, pig);
    root->SetActive(true);
    engine::Args args{engine::Box(FrameData::FrameEnum::UI_ShowWorkingPlaceRoles), engine::Box(500)};
    bag.PreInit(args);
    bag.Init(args);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Shown(bag.roleButtons[i]->rolePanel), i < 3) << "row " << i;
        EXPECT_EQ(Shown(bag.roleButtons[i]->addButton), i >= 3) << "row " << i;
    }
}

TEST_F(PanelsTest, APulsingIconBreathesInWidthFourSecondsACycle) {
    engine::GameObject* icon = engine::GameObject::Create("Icon").Get();
    icon->AddComponent<CropZoomAnim>();
    // Half a cycle takes the width from one extreme to the other: about 1.1 after 2 s and 0.9
    // after 4 s. The extra 0.05 s stays within the tolerance, and y must not change at all.
    StepSeconds(2.05);
    EXPECT_NEAR(icon->transform().LocalScale().x, 1.1f, 0.01f);
    StepSeconds(2.0);
    EXPECT_NEAR(icon->transform().LocalScale().x, 0.9f, 0.01f);
    EXPECT_FLOAT_EQ(icon->transform().LocalScale().y, 1.0f);
}

TEST_F(PanelsTest, APondFishBobsOneStepEveryTenFramesBetweenItsBounds) {
    engine::GameObject* fish = engine::GameObject::Create("Fish").Get();
    fish->AddComponent<FishTest>();
    StepFrames(9);
    EXPECT_FLOAT_EQ(fish->transform().LocalPosition().y, 0.0f) << "no step before the tenth frame";
    // Downwards first; it turns at miny -0.01 and at maxy 0.01.
    const float expected[] = {-0.01f, 0.0f, 0.01f, 0.0f, -0.01f, 0.0f};
    // This is the tenth frame, which makes the first step. After each check the loop runs ten more
    // frames, so every expected value is exactly one step after the previous one.
    StepFrames(1);
    for (float y : expected) {
        EXPECT_NEAR(fish->transform().LocalPosition().y, y, 1e-5f);
        StepFrames(10);
    }
}

TEST_F(PanelsTest, ASwimmingFishTurnsAtItsDrawnBoundsAndFacesTheWayItSwims) {
    engine::GameObject* fish = engine::GameObject::Create("Fish").Get();
    FishTest2& swim = fish->AddComponent<FishTest2>();
    swim.maxTime = 1;
    float x = fish->transform().LocalPosition().x;
    bool mirrored = false;
    int left = 0, right = 0;
    for (int frame = 0; frame < 400; ++frame) {
        StepFrames(1);
        const float now = fish->transform().LocalPosition().x;
        const float step = now - x;
        EXPECT_NEAR(std::fabs(step), FishTest2::kStep, 1e-5f) << "frame " << frame;
        // Here mirrored still holds the scale seen after the previous frame. A turn therefore
        // flips the fish in one frame and moves it the new way in the next, and the two must
        // agree.
        EXPECT_EQ(step > 0, mirrored) << "a fish swimming right is mirrored, frame " << frame;
        if (frame == 0) {
            EXPECT_LT(step, 0) << "it sets off to the left";
        }
        (step > 0 ? right : left)++;
        // The fish may pass a bound by one step before it turns, hence the slack of kStep. The
        // bounds are read again each frame, so the check follows them if they change.
        EXPECT_GE(now, swim.minX - FishTest2::kStep);
        EXPECT_LE(now, swim.maxX + FishTest2::kStep);
        x = now;
        mirrored = fish->transform().LocalScale().x < 0;
    }
    // Without steps both ways the fish would never have turned, and the checks above would prove
    // little.
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

}  // namespace
}  // namespace lands_test
