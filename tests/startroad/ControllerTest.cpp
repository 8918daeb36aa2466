/*
 * Plays the road from the home scene to a running game and checks it from outside, by open
 * windows, heard notices, log lines and saved keys. Seeds go in before the login under keys that
 * end in the user id. A NoticeLog hears only what is sent after it is made, so its place among
 * LoadHome, Login and the pauses decides what its counts mean. StepFrames and StepSeconds run the
 * game, while Clock::Advance only shifts the clock for time spent away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "services/GameAdModule.h"
#include "state/DayModule.h"
#include "state/ItemsModule.h"
#include "state/PlayTimeModule.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using KoroFramework::NoticeTool;

// The advice needs both the right flavour and a first load: taptap shows it, but overseas and a
// reloaded taptap open the start window at once.
TEST_F(StartRoadTest, TheFlavourAndAReloadDecideWhetherTheHealthAdviceComesFirst) {
    struct Case {
        const char* flavour;
        bool reloaded;
        bool healthFirst;
    };
    for (Case c :
         {Case{"overseas", false, false}, Case{"taptap", false, true}, Case{"taptap", true, false}}) {
        SCOPED_TRACE(std::string(c.flavour) + (c.reloaded ? " reloaded" : ""));
        SetFlavour(c.flavour);
        ::Test::isReload = c.reloaded;
        LoadHome();
        EXPECT_EQ(IsOpen(FrameEnum::UI_HealthyGame), c.healthFirst);
        EXPECT_EQ(IsOpen(FrameEnum::UI_Start), !c.healthFirst);
        if (c.healthFirst) {
            // 5 s of advice, then 3 s of logo, then the start window.
            StepSeconds(5.02);
            // The extra 0.02 s carries the step just past the 5 s mark, so the change of windows
            // does not hang on rounding. With the next step the test reaches 8.04 s, just over the
            // 8 s of advice and logo.
            EXPECT_FALSE(IsOpen(FrameEnum::UI_HealthyGame));
            EXPECT_TRUE(IsOpen(FrameEnum::UI_OpenLogo));
            EXPECT_FALSE(IsOpen(FrameEnum::UI_Start));
            StepSeconds(3.02);
            EXPECT_FALSE(IsOpen(FrameEnum::UI_OpenLogo));
            EXPECT_TRUE(IsOpen(FrameEnum::UI_Start));
        }
    }
}

TEST_F(StartRoadTest, AReturningPlayerStartsAtOnceWithNothingCleared) {
    SeedFinishedGuide("u1");
    KoroFramework::DataTools::SaveStruct("ITEMSDICu1", engine::OrderedDict<int, int>{{1, 777}});
    LoadHome();
    Login("u1");
    EXPECT_FALSE(engine().Find("Canvas/Story")) << "the story stays hidden";
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Loading));
    EXPECT_TRUE(Controller().IsTicking());
    // The first log text says that the tutorial clears data and must be missing here; the second
    // gives the tutorial state as False, which is what a finished guide reports.
    EXPECT_FALSE(Logs().Contains("新手引导清除数据"));
    EXPECT_TRUE(Logs().Contains("新手引导状态:False"));
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(1), 777);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Start)) << "the login closes the start window";
}

TEST_F(StartRoadTest, ANewPlayerSeesOnlyTheStoryUntilStory2ThenThePlotsLeadToTheStartOfPlay) {
    KoroFramework::DataTools::SaveStruct("ITEMSDICnew", engine::OrderedDict<int, int>{{1, 5}});
    LoadHome();
    NoticeLog notices({NoticeEnum::STORY2, NoticeEnum::INITMAP, NoticeEnum::RUN});
    Login("new");
    StepFrames(1);
    ASSERT_TRUE(engine().Find("Canvas/Story")) << "the opening story plays";
    EXPECT_TRUE(IsOpen(FrameEnum::UI_OpenAnim));
    // One frame and 5 s fall short of the 7.5 s that the three scenes take, so the story still
    // runs and no tick may have begun. The 3 s below bring the total to about 8 s, past its end.
    StepSeconds(5);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Loading));
    EXPECT_FALSE(Controller().IsTicking());
    EXPECT_EQ(notices.Count(NoticeEnum::RUN), 0);

    StepSeconds(3);  // three scenes of 2.5 s each
    EXPECT_EQ(notices.Count(NoticeEnum::STORY2), 1);
    EXPECT_EQ(KoroGame::AccountModule::Instance().LoadInt("OPEN"), 1);
    EXPECT_FALSE(engine().Find("Canvas/Story"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_OpenAnim)) << "the skip window goes with the story";
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Plot));
    EXPECT_FALSE(Controller().IsTicking());

    ASSERT_TRUE(PressButton("Canvas/Frames/layer07/UI_Plot/JumpButton"));
    EXPECT_EQ(notices.Count(NoticeEnum::INITMAP), 1);
    EXPECT_EQ(Frames().GetFrames(FrameEnum::UI_Loading).size(), 2u)
        << "TestAction and StartGame each open one";
    EXPECT_TRUE(Controller().IsTicking());
    EXPECT_TRUE(Logs().Contains("新手引导清除数据"));
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(1), 0)
        << "the tutorial player's items are cleared";
}

TEST_F(StartRoadTest, SkippingTheStorySavesOpenAndSendsStory2AsItsEndDoes) {
    LoadHome();
    NoticeLog notices({NoticeEnum::STORY2});
    Login("skipper");
    StepFrames(2);
    ASSERT_TRUE(PressButton("Canvas/Frames/layer07/UI_OpenAnim/JumpButton"));
    EXPECT_EQ(notices.Count(NoticeEnum::STORY2), 1);
    EXPECT_EQ(KoroGame::AccountModule::Instance().LoadInt("OPEN"), 1);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Plot));
    // The notice and the flag are checked straight after the press, but the story object only
    // after two more frames, which give its removal time to take effect.
    StepFrames(2);
    EXPECT_FALSE(engine().Find("Canvas/Story"));
}

TEST_F(StartRoadTest, APlayerInTheGuideWhoHasSeenTheStoryStartsWithTheReset) {
    // OPENu2 is the flag a seen story leaves behind. DataTools takes the whole key with the user
    // id, while the AccountModule is asked for plain OPEN. Without a finished guide the login
    // still resets the items, here from 5 to 0.
    KoroFramework::DataTools::SaveInt("OPENu2", 1);
    KoroFramework::DataTools::SaveStruct("ITEMSDICu2", engine::OrderedDict<int, int>{{1, 5}});
    LoadHome();
    Login("u2");
    EXPECT_TRUE(engine().Find("Canvas/GuideMessage")) << "the guide message is shown";
    EXPECT_FALSE(engine().Find("Canvas/Story"));
    EXPECT_TRUE(Controller().IsTicking());
    EXPECT_TRUE(Logs().Contains("新手引导清除数据"));
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(1), 0);
}

TEST_F(StartRoadTest, EachGameSecondAdvancesTheClocksAndBroadcastsRunThenCheckTimer) {
    SeedFinishedGuide("u1");
    LoadHome();
    NoticeLog notices({NoticeEnum::RUN, NoticeEnum::CHECKTIMER});
    Login("u1");
    StepFrames(1);
    ASSERT_EQ(notices.Names(), (std::vector<std::string>{"RUN", "CHECKTIMER"})) << "Run at once";
    // The clocks are read after the first tick, which comes at once with the login. So they count
    // only the three ticks that follow: four pairs of notices in all, but day + 3 and played + 3.
    const int day = KoroGame::DayModule::Instance().GetDaySecond();
    const int played = KoroGame::PlayTimeModule::Instance().GetTime();
    StepSeconds(3);
    EXPECT_EQ(notices.Names(), (std::vector<std::string>{"RUN", "CHECKTIMER", "RUN", "CHECKTIMER", "RUN",
                                                         "CHECKTIMER", "RUN", "CHECKTIMER"}));
    EXPECT_EQ(KoroGame::DayModule::Instance().GetDaySecond(), day + 3);
    EXPECT_EQ(KoroGame::PlayTimeModule::Instance().GetTime(), played + 3);
    EXPECT_EQ(Store().GetInt("DAYSECONDu1"), day + 3) << "saved on every tick";
    EXPECT_EQ(KoroFramework::DataTools::LoadStruct<std::int32_t>("TIMESAVEu1"), played + 3);
}

TEST_F(StartRoadTest, NoRunWhileTheTimeScaleIsZeroAndTheTickResumesAfterTheReturn) {
    SeedFinishedGuide("u1");
    LoadHome();
    Login("u1");
    // These frames let the tick that comes at once with the login pass before the log is made;
    // otherwise its RUN would be counted below.
    StepFrames(2);
    NoticeLog notices({NoticeEnum::RUN, NoticeEnum::APP_PAUSE});
    Controller().PauseGame();
    StepSeconds(3);
    EXPECT_EQ(notices.Names(), std::vector<std::string>{"APP_PAUSE"});
    Controller().ContinueGame();
    EXPECT_EQ(engine().TimeScale(), 1.0);
    StepSeconds(2.02);
    EXPECT_EQ(notices.Count(NoticeEnum::RUN), 2);
}

TEST_F(StartRoadTest, TheTimeAwayDecidesWhatTheReturnBroadcasts) {
    struct Case {
        double away;
        bool guideFinished;
        bool adPlaying;
        int mining, reinit;
    };
    // The limit goes by size, not by sign: -120 counts as 120 s away and sends the mining notice,
    // as 300 does. At 300.5 REINITGAME goes out instead, but only with the guide finished and no
    // ad showing; otherwise neither is sent.
    const Case cases[] = {
        {300.0, true, false, 1, 0},   // exactly 300 s still counts as a short break
        {-120.0, true, false, 1, 0},  // a clock set back counts as time passed
        {300.5, true, false, 0, 1},  {300.5, true, true, 0, 0},  // a rewarded ad is showing
        {300.5, false, false, 0, 0},                             // still in the guide
    };
    SeedFinishedGuide("done");
    KoroFramework::DataTools::SaveInt("OPENguide", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE("away " + std::to_string(c.away) + (c.guideFinished ? "" : ", in the guide") +
                     (c.adPlaying ? ", ad playing" : ""));
        const std::string id = c.guideFinished ? "done" : "guide";
        KoroGame::AccountModule::Instance().SetUserID(id);
        NoticeTool::Broadcast(NoticeEnum::LOGICMODULELOADSTRUCT);
        GameAdModule::Instance().adPlaying = c.adPlaying;
        LoadHome();
        // Made anew in each round, so the counts start at zero. APP_PAUSE is expected twice
        // because both the pause and the return send it.
        NoticeLog notices(
            {NoticeEnum::CHECKMININGTHELASTONETASK, NoticeEnum::REINITGAME, NoticeEnum::APP_PAUSE});
        Controller().PauseGame();
        EXPECT_TRUE(Store().HasKey("PauseTime" + id));
        engine::Clock::Advance(c.away);
        Controller().ContinueGame();
        EXPECT_EQ(notices.Count(NoticeEnum::CHECKMININGTHELASTONETASK), c.mining);
        EXPECT_EQ(notices.Count(NoticeEnum::REINITGAME), c.reinit);
        EXPECT_EQ(notices.Count(NoticeEnum::APP_PAUSE), 2);
        EXPECT_FALSE(Store().HasKey("PauseTime" + id)) << "deleted in every case";
        GameAdModule::Instance().adPlaying = false;
    }
}

TEST_F(StartRoadTest, AReturnWithoutOrWithAnUnreadablePauseTimeOnlyRestoresTheTime) {
    SeedFinishedGuide("u1");
    LoadHome();
    Login("u1");
    NoticeLog notices({NoticeEnum::CHECKMININGTHELASTONETASK, NoticeEnum::REINITGAME, NoticeEnum::APP_PAUSE});
    // The scale is set to 0 by hand because PauseGame would save a pause time, and this case needs
    // a return without one.
    engine().SetTimeScale(0);
    Controller().ContinueGame();
    EXPECT_EQ(notices.Names(), std::vector<std::string>{"APP_PAUSE"});
    EXPECT_EQ(engine().TimeScale(), 1.0);

    Store().SetString("PauseTimeu1", "not a saved date");
    Controller().ContinueGame();
    EXPECT_EQ(notices.Names(), (std::vector<std::string>{"APP_PAUSE", "APP_PAUSE"}));
    EXPECT_FALSE(Store().HasKey("PauseTimeu1")) << "an unreadable pause time is deleted";
    EXPECT_EQ(Store().GetString("PauseTimeu1.unreadable"), "not a saved date") << "and kept aside";
    EXPECT_NE(ErrorText().find("PauseTimeu1"), std::string::npos) << "and logged";
}

TEST_F(StartRoadTest, APauseBeforeTheLoginSavesNoPauseTime) {
    LoadHome();
    Controller().PauseGame();
    EXPECT_FALSE(Store().HasKey("PauseTime"));
    EXPECT_EQ(engine().TimeScale(), 0.0);
    Controller().ContinueGame();
    EXPECT_EQ(engine().TimeScale(), 1.0);
}

TEST_F(StartRoadTest, ClearAllDataWipesTheStoreAndReloadsOnlyWithDeveloperInputs) {
    SetFlavour("taptap");
    SeedFinishedGuide("u1");
    LoadHome();
    // The advice and the logo take 8 s together, so 8.1 s bring up the start window for the login.
    StepSeconds(8.1);
    Login("u1");
    KoroGame::ItemsModule::Instance().AddItems(1, 10);

    NoticeTool::Broadcast(NoticeEnum::CLEARALLDATA);
    EXPECT_TRUE(Store().HasKey("ITEMSDICu1")) << "developer inputs are off";

    SetDeveloperInputs(true);
    NoticeTool::Broadcast(NoticeEnum::CLEARALLDATA);
    EXPECT_TRUE(Logs().Contains("清除数据"));
    EXPECT_FALSE(Store().HasKey("ITEMSDICu1"));
    EXPECT_FALSE(Store().HasKey("OPENu1"));
    EXPECT_TRUE(::Test::isReload);
    // The flag is set within the broadcast, but the new scene needs some frames. ITEMSDICu1 is
    // checked again after them because a module still holding the ten items could write them back.
    StepFrames(3);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Start)) << "the reloaded scene goes straight to the start window";
    EXPECT_FALSE(IsOpen(FrameEnum::UI_HealthyGame));
    EXPECT_FALSE(Store().HasKey("ITEMSDICu1")) << "no module saved its old state back";
}

TEST_F(StartRoadTest, TheDeveloperKeyAGrantsDiamondsOnlyWithDeveloperInputsAfterTheLogin) {
    SeedFinishedGuide("u1");
    LoadHome();
    auto press = [&] {
        // Down and up each get a frame of their own, so the game sees one whole press and the next
        // call starts from a released key.
        engine::Input::Current().FeedKeyDown(engine::Key::A);
        StepFrames(1);
        engine::Input::Current().FeedKeyUp(engine::Key::A);
        StepFrames(1);
    };
    SetDeveloperInputs(true);
    press();
    EXPECT_FALSE(Store().HasKey("ITEMSDIC")) << "no player before the login";
    Login("u1");
    SetDeveloperInputs(false);
    press();
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(4), 0);
    SetDeveloperInputs(true);
    press();
    // Exactly 1000 shows that only the third press counted: neither the one before the login nor
    // the one with the inputs off left anything behind.
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(4), 1000);
}

}  // namespace
}  // namespace startroad
