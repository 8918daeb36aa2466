// The island window on the shipped content: island 2 holds levels 4, 5 and 6 ("矿石岛").
#include <gtest/gtest.h>

#include "adventure/ResAdvLevelMap.h"
#include "adventure/ResLevel.h"
#include "state/PlayerText.h"
#include "state/ResourcesAdventureModule.h"
#include "tests/adventure/AdventureWindowTest.h"
#include "world/AdventureType.h"

namespace {

using FrameEnum = FrameData::FrameEnum;
using KoroGame::ResourcesAdventureModule;
using KoroGame::playertext::Tr;
using Names = std::vector<std::string>;

class ResAdvLevelMapTest : public snout::test::AdventureWindowTest {
  protected:
    // Opens the window with the island's id as its argument; the tests check the result before
    // they use it.
    ResAdvLevelMap* OpenIsland(int island) {
        return Open<ResAdvLevelMap>(FrameEnum::UI_ResourcesLevelMap, island);
    }
};

TEST_F(ResAdvLevelMapTest, EachLevelShowsItsNumberAndWhetherItIsLockedOpenOrWon) {
    // A win at level 4 marks it won and opens level 5, while 6 stays locked, so one island shows
    // all three looks at once.
    ResourcesAdventureModule::Instance().UpgradeAdventure(2, 4);
    auto* window = OpenIsland(2);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->resAdvID, 2);
    EXPECT_EQ(TextAt(*window, "Panel/Title"), Tr("矿石岛"));
    ASSERT_EQ(window->mapParent->ChildCount(), 1);
    EXPECT_EQ(window->mapParent->Child(0)->Name(), "Island2");

    struct Case {
        int level;
        const char* look;
    } cases[] = {{4, "Done"}, {5, "Open"}, {6, "Locked"}};
    // The buttons follow the island's levels in order, and captions count from 1 within the
    // island: level 4 is shown as 1, level 6 as 3.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].level);
        auto* level = window->levelButton[static_cast<std::size_t>(i)]->GetComponent<ResLevel>();
        EXPECT_EQ(level->adventureID, cases[i].level);
        const std::string button = "Panel/Levels/Level" + std::to_string(i);
        EXPECT_EQ(TextAt(*window, button + "/Level/Text"),
                  KoroGame::playertext::Format("test", Tr("等级"), i + 1));
        // All three looks are checked, so a button that shows the right one together with another
        // fails too.
        for (const char* look : {"Locked", "Open", "Done"})
            EXPECT_EQ(Shown(*window, button + "/" + look), std::string(look) == cases[i].look) << look;
        EXPECT_EQ(level->icon->sprite, "icons/islands/2");
    }

    // A second opening of another island replaces the picture.
    Close(FrameEnum::UI_ResourcesLevelMap);
    window = OpenIsland(4);
    // A count of 1 shows that the earlier island's picture was removed and not merely covered.
    ASSERT_EQ(window->mapParent->ChildCount(), 1);
    EXPECT_EQ(window->mapParent->Child(0)->Name(), "Island4");
}

TEST_F(ResAdvLevelMapTest, AnOpenOrWonLevelStartsItsFightOnlyWithATeam) {
    ResourcesAdventureModule::Instance().UpgradeAdventure(2, 4);
    auto* window = OpenIsland(2);
    ASSERT_TRUE(window);
    // Button names count from 0, so Level1 is level 5, the open one.
    ASSERT_TRUE(Press(*window, "Panel/Levels/Level1/Open"));
    const auto dialogs = Windows(FrameEnum::UI_WindowCommon);
    ASSERT_EQ(dialogs.size(), 1u) << "no pig in the team";
    EXPECT_EQ(engine::Arg<std::string>(dialogs[0], 1), Tr("缺少猪猪"));
    EXPECT_TRUE(Notices(NoticeEnum::FIGHTBEGIN).empty());
    Close(FrameEnum::UI_WindowCommon);

    Join(OwnPigs(1)[0]);
    // Drops what the refused press and the joining pig sent, since the next check compares the
    // complete list of notices.
    Notices().clear();
    ASSERT_TRUE(Press(*window, "Panel/Levels/Level1/Open"));
    // The order is part of the check: FIGHTBEGIN goes out before the notices that close the
    // windows.
    EXPECT_EQ(Heard(), (Names{"PLAYSOUND", "FIGHTBEGIN", "CLOSEADVENTUREROLEBAG", "SETBASETABSTATE",
                              "CLOSERESADVLEVELMAP", "CLOSEADVENTUREAREAMAP"}));
    const engine::Args fight = Notices(NoticeEnum::FIGHTBEGIN)[0].args;
    // The fight is named by island first and level second, here 2 and 5.
    EXPECT_EQ(engine::Arg<int>(fight, 0), 2);
    EXPECT_EQ(engine::Arg<int>(fight, 1), 5);
    EXPECT_FALSE(engine::Arg<bool>(fight, 2));
    EXPECT_EQ(engine::Arg<AdventureType>(fight, 3), AdventureType::resources);
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::PLAYSOUND)[0].args, 0), 1);
    EXPECT_FALSE(engine::Arg<bool>(Notices(NoticeEnum::SETBASETABSTATE)[0].args, 0));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ResourcesLevelMap));

    // Starting the fight closed the window, so it has to be opened again and the old pointer
    // replaced.
    window = OpenIsland(2);
    ASSERT_TRUE(Press(*window, "Panel/Levels/Level0/Done"));
    // The fight begun earlier in this test is no longer in the list, so the single entry belongs
    // to this press.
    ASSERT_EQ(Notices(NoticeEnum::FIGHTBEGIN).size(), 1u) << "a won level is fought again";
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::FIGHTBEGIN)[0].args, 1), 4);
}

TEST_F(ResAdvLevelMapTest, BackReturnsToTheIslandOnTheAreaMapAndOtherAdventureWindowsCloseIt) {
    auto* window = OpenIsland(3);
    ASSERT_TRUE(window);
    ASSERT_TRUE(Press(*window, "Panel/BackButton"));
    EXPECT_EQ(Heard(),
              (Names{"PLAYSOUND", "UPDATEADVENTUREAREAMAP", "CLOSEADVENTUREROLEBAG", "CLOSERESADVLEVELMAP"}));
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::PLAYSOUND)[0].args, 0), 5);
    // The area map is told which island to return to: the last argument is the 3 this window was
    // opened with.
    const engine::Args back = Notices(NoticeEnum::UPDATEADVENTUREAREAMAP)[0].args;
    EXPECT_EQ(engine::Arg<FrameEnum>(back, 0), FrameEnum::UI_AdventureAreaMap);
    EXPECT_EQ(engine::Arg<AdventureType>(back, 1), AdventureType::resources);
    EXPECT_TRUE(engine::Arg<bool>(back, 2));
    EXPECT_EQ(engine::Arg<int>(back, 3), 3);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ResourcesLevelMap));

    OpenIsland(3);
    // Any sender can close the window this way, without the back button. The frames give the
    // closing time to finish.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CLOSEOTHERADVENTUREUI);
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ResourcesLevelMap));
}

TEST_F(ResAdvLevelMapTest, AnIslandWithoutLevelsShowsNoCaptionAndNoButton) {
    // The window opens all the same: an island without levels is logged as an error and leaves the
    // title empty, but does not stop the opening.
    auto* window = OpenIsland(9);
    ASSERT_TRUE(window);
    EXPECT_EQ(TextAt(*window, "Panel/Title"), "");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "UI_ResourcesLevelMap: island 9 has no level"));
    // Buttons without a level have to be switched off, or they would keep offering a fight that
    // has no level behind it.
    for (auto& button : window->levelButton)
        EXPECT_FALSE(button->ActiveSelf());
}

}  // namespace
