#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "state/DataModule.h"
#include "state/DayModule.h"
#include "state/ItemsModule.h"
#include "state/PlayTimeModule.h"
#include "state/TaskModule.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

// Two simulated days of a returning player: the device clock jumps a day forward twice while the
// game runs. Counters follow the tick, today's counters start again on each new day, the daily
// tasks are rebuilt, the stock is untouched, and nothing logs an error.
TEST_F(StartRoadTest, TwoSimulatedDaysKeepCountersTasksAndStockConsistent) {
    SeedFinishedGuide("u1");
    LoadHome();
    Login("u1");
    ASSERT_TRUE(RunUntilTicking());
    auto& items = KoroGame::ItemsModule::Instance();
    auto& data = KoroGame::DataModule::Instance();
    items.AddItems(KoroGame::ItemsModule::coinID, 500);
    const int coins = items.GetItemsCount(KoroGame::ItemsModule::coinID);
    data.AddDataCount(DataType::fightCount, 2);
    const int played = KoroGame::PlayTimeModule::Instance().GetTime();

    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        engine::Clock::Advance(24 * 3600);
        StepSeconds(10);
        EXPECT_EQ(data.GetDataCount2(DataType::fightCount), 0) << "today's counter starts again";
        EXPECT_EQ(data.GetDataCount(DataType::fightCount), 2 + (day - 1)) << "the lifetime count stays";
        data.AddDataCount(DataType::fightCount, 1);
        EXPECT_EQ(data.GetDataCount2(DataType::fightCount), 1);
        EXPECT_FALSE(KoroGame::TaskModule::Instance().GetAllTask2().empty()) << "daily tasks rebuilt";
        EXPECT_EQ(items.GetItemsCount(KoroGame::ItemsModule::coinID), coins) << "the stock is untouched";
    }
    const int ticked = KoroGame::PlayTimeModule::Instance().GetTime() - played;
    EXPECT_GE(ticked, 20) << "play time follows the tick, not the clock";
    EXPECT_LE(ticked, 22);
    for (const auto& entry : Logs().Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
}  // namespace startroad
