/*
 * Checks the guide's flags: when they end the tutorial, how activating a step writes them, and how
 * they are stored per user. The flags live in the logicdict of the one LogicModule and are saved
 * under "LogicDict" plus the user id, so the tests about storage set the user first. Steps are
 * activated by a direct call or by the MASK_LOGIC_FINISH notice.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/OrderedDict.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "framework/NoticeTool.h"
#include "state/LogicModule.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using KoroFramework::LogicModule;
using KoroFramework::NoticeTool;

class GuideTest : public StartRoadTest {
  protected:
    LogicModule& Guide() { return LogicModule::Instance(); }
    // Writes the flag in memory without activating a step.
    void SetFlag(const std::string& name, int value) { Guide().logicdict.Set(name, value); }
};

TEST_F(GuideTest, TheTutorialEndsOnlyWhenItsLastStepsFlagIsPassed) {
    // The last step up to 94 (39, the last of the tour's 21 steps) waits for TU above 20.
    EXPECT_TRUE(Guide().IsInTU()) << "a fresh player";
    SetFlag("TU", 20);
    EXPECT_TRUE(Guide().IsInTU()) << "equal to the expected value is not enough";
    SetFlag("TU", 21);
    EXPECT_FALSE(Guide().IsInTU());
}

TEST_F(GuideTest, TheTestAccountIsNeverInTheTutorial) {
    SetDeveloperInputs(true);
    KoroGame::AccountModule::Instance().SetUserID("QUARTZFOX");
    // No flag is set here, which for a fresh player means being in the tutorial, so the answer
    // comes from the account.
    EXPECT_FALSE(Guide().IsInTU());
}

TEST_F(GuideTest, ActivatingAStepWritesItsFlagsAndSavesWhenTheStepSaysSo) {
    KoroGame::AccountModule::Instance().SetUserID("g1");
    NoticeLog notices({NoticeEnum::MASK_CLEAR, NoticeEnum::HIDEGUIDEMESSAGE, NoticeEnum::MASK_UPDATE});
    Guide().Active(1);  // TU = 1, not stored
    EXPECT_EQ(*Guide().logicdict.Find("TU"), 1);
    EXPECT_FALSE(Store().HasKey("LogicDictg1"));
    // The order counts too: the old mask and message are cleared before the update is announced.
    EXPECT_EQ(notices.Names(), (std::vector<std::string>{"MASK_CLEAR", "HIDEGUIDEMESSAGE", "MASK_UPDATE"}));
    EXPECT_TRUE(Guide().IsPrepared(2));
    EXPECT_FALSE(Guide().IsPrepared(3));

    NoticeTool::Broadcast(NoticeEnum::MASK_LOGIC_FINISH, engine::Args{engine::Box(5)});  // a storing step
    // Read back from the store and not from the module, so this proves the save.
    auto saved = KoroFramework::DataTools::LoadStruct<engine::OrderedDict<std::string, int>>("LogicDictg1");
    EXPECT_EQ(saved.At("TU"), 5);

    Guide().ClearAll();
    EXPECT_FALSE(Store().HasKey("LogicDictg1"));
    EXPECT_EQ(Guide().logicdict.Count(), 0);
}

TEST_F(GuideTest, TheLoginsLoadStructReadsTheLoggedInUsersFlags) {
    engine::OrderedDict<std::string, int> flags;
    flags.Add("TU", 40);
    KoroFramework::DataTools::SaveStruct("LogicDictg2", flags);
    // The flags of g2 are already stored, and 40 is above 20, but they take effect only after the
    // user id is set and the load notice is sent.
    EXPECT_TRUE(Guide().IsInTU()) << "read before the login: nobody's flags";
    KoroGame::AccountModule::Instance().SetUserID("g2");
    NoticeTool::Broadcast(NoticeEnum::LOGICMODULELOADSTRUCT);
    EXPECT_FALSE(Guide().IsInTU());
}

TEST_F(GuideTest, AStepWithoutARowChangesNothing) {
    KoroGame::AccountModule::Instance().SetUserID("g3");
    NoticeLog notices({NoticeEnum::MASK_UPDATE});
    Guide().Active(777);
    EXPECT_EQ(Guide().logicdict.Count(), 0);
    EXPECT_EQ(notices.Count(NoticeEnum::MASK_UPDATE), 0);
    // Activating an unknown step is silently ignored, while asking whether it is prepared throws.
    EXPECT_THROW(Guide().IsPrepared(777), engine::Error);
}

}  // namespace
}  // namespace startroad
