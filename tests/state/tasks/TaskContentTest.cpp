// The shipped task table against the rules that would leave a task unreachable: every task it
// offers must be able to progress, or its chain stops there for good.
#include <gtest/gtest.h>

#include <string>

#include "state/TaskModule.h"
#include "tables/TaskData.h"
#include "tests/support/GameTest.h"

namespace {

using KoroGame::TaskModule;

class TaskContentTest : public snout::test::GameTest {};

TEST_F(TaskContentTest, EveryShippedTaskCanProgress) {
    ASSERT_FALSE(TaskData::GetKeys().empty());
    for (int id : TaskData::GetKeys()) {
        auto row = TaskData::GetData(id);
        ASSERT_TRUE(row) << id;
        const TaskScene scene = TaskModule::StringToTaskScene(row->TaskScene);
        const TaskType type = TaskModule::StringToTaskType(row->TaskType);
        if (type == TaskType::unlockAndUpgradeSlot && row->TaskTarget.Value() == 0) {
            EXPECT_TRUE(scene == TaskScene::farm || scene == TaskScene::fishFarming ||
                        scene == TaskScene::lumberingAndMining)
                << id << ": a plot count in the scene " << row->TaskScene << " is always 0";
        }
        const bool collect =
            type == TaskType::collectItem || type == TaskType::collectWeapon || type == TaskType::collectFood;
        EXPECT_FALSE(collect && scene == TaskScene::daily)
            << id << ": a daily task keeps no count of its own";
    }
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

}  // namespace
