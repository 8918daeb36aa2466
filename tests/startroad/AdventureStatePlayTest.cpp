#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureRoleBag.h"
#include "adventure/AdventureRoleBox.h"
#include "adventure/BranchLevelMapUI.h"
#include "adventure/ResAdvLevelMap.h"
#include "adventure/ResLevel.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/BranchAdventureModule.h"
#include "state/MyTool.h"
#include "state/ResourcesAdventureModule.h"
#include "state/RoleModule.h"
#include "state/WeaponModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/Bag.h"

namespace startroad {
namespace {

using KoroGame::KoroFrame;
using KoroGame::RoleModule;

constexpr int kPig = 4001;
constexpr int kSword = 1001;
constexpr const char* kTeam = "Canvas/Frames/layer03/UI_AdventureRole/";

// The adventure team window and the island and branch level windows in the shipped game, on the
// adventure map, worked through their buttons and the pig list and bag they open.
class AdventureStatePlayTest : public StartRoadTest {
  protected:
    void Start() {
        StartPlayingAtHomeLevel5();
        RoleModule::Instance().AddRole(kPig);
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::NOTICEADVENTURE);
        StepSeconds(1);
    }
    ::testing::AssertionResult Press(const std::string& path) {
        auto pressed = PressButton(path);
        StepFrames(20);
        return pressed;
    }
    template <typename T>
    T* Window(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    AdventureRoleBox* Cell(int i) {
        auto* team = Window<AdventureRoleBag>(FrameEnum::UI_AdventureRole);
        return team ? team->adventureRoleBoxes_Mini[static_cast<std::size_t>(i)]
                          ->GetComponent<AdventureRoleBox>()
                    : nullptr;
    }
};

// A pig joins through the add button and the pig list, gets the sword chosen in the bag, shows
// its fight numbers in the detail view and leaves the team again with its sword back in stock.
TEST_F(AdventureStatePlayTest, TheTeamWindowTakesAPigEquipsItAndLetsItGo) {
    auto window = OffscreenWindow();
    Start();
    KoroGame::WeaponModule::Instance().AddWeapon(kSword, 1);
    KoroFrame::ShowFrame(FrameEnum::UI_AdventureRole);
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_AdventureRole));
    Shoot(*window, "adventure-team-empty");

    ASSERT_TRUE(Press(std::string(kTeam) + "Mini/Role0/Unlocked/Add"));
    ASSERT_TRUE(IsOpen(FrameEnum::UI_ShowRoles));
    ASSERT_TRUE(Press("Canvas/Frames/layer03/UI_ShowRoles/Bg/Scroll/Content/RoleBox/Choose"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ShowRoles));
    EXPECT_EQ(RoleModule::Instance().GetWokringRole(231), std::vector<int>{kPig});
    ASSERT_TRUE(Cell(0));
    EXPECT_EQ(Cell(0)->roleID, kPig);

    ASSERT_TRUE(Press(std::string(kTeam) + "Mini/Role0/Unlocked/RoleBox/Weapon/Choose"));
    auto* bag = Window<Bag>(FrameEnum::UI_Bag);
    ASSERT_TRUE(bag && bag->comfirmButton);
    ASSERT_TRUE(Press(bag->comfirmButton->Path()));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Bag));
    EXPECT_EQ(RoleModule::Instance().GetRole(kPig)->weaponID, kSword);
    EXPECT_TRUE(Cell(0)->weaponIcon->gameObject().ActiveSelf());
    EXPECT_TRUE(Cell(0)->removeWeaponButton->ActiveSelf());
    Shoot(*window, "adventure-team-mini");

    ASSERT_TRUE(Press(std::string(kTeam) + "Mini/More"));
    Shoot(*window, "adventure-team-detail");
    ASSERT_TRUE(Press(std::string(kTeam) + "Detail/Less"));

    ASSERT_TRUE(Press(std::string(kTeam) + "Mini/Role0/Unlocked/RoleBox/Remove"));
    EXPECT_TRUE(RoleModule::Instance().GetWokringRole(231).empty());
    EXPECT_TRUE(RoleModule::Instance().RoleIsIdle(kPig));
    EXPECT_EQ(KoroGame::WeaponModule::Instance().GetWeaponCount(kSword), 1);
    EXPECT_EQ(Cell(0)->roleID, 0);
}

// Island 1 with its first level won, then the branch of pig 4008 with its first adventure open,
// each with the team window beside it as the area map opens them.
TEST_F(AdventureStatePlayTest, TheIslandAndBranchWindowsShowTheirLevels) {
    auto window = OffscreenWindow();
    Start();
    RoleModule::Instance().SetWorkingPlace(kPig, 231, RoleState::fighting);
    KoroGame::ResourcesAdventureModule::Instance().UpgradeAdventure(1, 1);
    KoroFrame::ShowFrame(FrameEnum::UI_ResourcesLevelMap, 1);
    KoroFrame::ShowFrame(FrameEnum::UI_AdventureRole);
    StepFrames(20);
    auto* island = Window<ResAdvLevelMap>(FrameEnum::UI_ResourcesLevelMap);
    ASSERT_TRUE(island);
    ASSERT_EQ(island->levelButton.size(), 3u);
    for (const auto& button : island->levelButton)
        EXPECT_TRUE(button->ActiveSelf());
    Shoot(*window, "adventure-island");
    KoroFrame::HideFrame(FrameEnum::UI_ResourcesLevelMap);
    KoroFrame::HideFrame(FrameEnum::UI_AdventureRole);
    StepFrames(20);

    MyTool::AddOnePig(4008);
    StepFrames(20);
    ASSERT_TRUE(KoroGame::BranchAdventureModule::Instance().HaveKey(1));
    KoroFrame::HideAllFrame();
    StepFrames(20);
    KoroFrame::ShowFrame(FrameEnum::UI_BranchLevelMap, 1);
    KoroFrame::ShowFrame(FrameEnum::UI_AdventureRole);
    StepFrames(20);
    auto* branch = Window<BranchLevelMapUI>(FrameEnum::UI_BranchLevelMap);
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->branchAdventureID, 17001);
    Shoot(*window, "adventure-branch");
}

}  // namespace
}  // namespace startroad
