#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/GameAnalyticsModule.h"
#include "tables/AchievementData.h"
#include "tables/LanguageData.h"
#include "tables/RoleData.h"
#include "tables/RootModule.h"
#include "tables/SlotData.h"
#include "tables/TaskData.h"
#include "tests/tables/TableTestSupport.h"

namespace snout::test {

inline TaskData Task(int id, std::string scene, std::string type, int target, int value) {
    TaskData row;
    row.TaskID = id;
    row.TaskDetail = "任务" + std::to_string(id) + "：{0}";
    row.TaskScene = std::move(scene);
    row.TaskType = std::move(type);
    row.TaskTarget = target;
    row.TargetValue = value;
    return row;
}

inline AchievementData Achievement(int id, std::string type, int target) {
    AchievementData row;
    row.AchievementID = id;
    row.AchievementType = std::move(type);
    row.TargetValue = target;
    row.RewardID = 4;
    row.RewardCount = 10;
    return row;
}

inline SlotData Slot(int id, std::string type) {
    SlotData row;
    row.SlotID = id;
    row.Type = std::move(type);
    return row;
}

// The task chains of the tests, in table order:
//   tutorial 10001 (plant 1), 10002 (plant 0: complete at once);
//   home     10101 (collect item 31: 10), 10102 (pigs 2), 10103 (any weapons: 2),
//            10104 (food 3005: 1);
//   farm     10201 (collect item 31: 5), 10202 (farm plots 2); 10203 is home, so the farm chain
//            ends at 10202;
//   fishFarming 10301, adventure 10401, lumberingAndMining 10501, story 10601 (never started);
//   daily    10701 (plant today 2), 10702 (fights today 1).
inline std::vector<TaskData> TaskRows() {
    return {
        Task(10001, "tutorial", "plantCount", 0, 1),
        Task(10002, "tutorial", "plantCount", 0, 0),
        Task(10101, "home", "collectItem", 31, 10),
        Task(10102, "home", "pigCount", 0, 2),
        Task(10103, "home", "collectWeapon", 0, 2),
        Task(10104, "home", "collectFood", 3005, 1),
        Task(10201, "farm", "collectItem", 31, 5),
        Task(10202, "farm", "unlockAndUpgradeSlot", 0, 2),
        Task(10203, "home", "plantCount", 0, 1),
        Task(10301, "fishFarming", "fishFarmingCount", 0, 1),
        Task(10401, "adventure", "fightProgress", 0, 1),
        Task(10501, "lumberingAndMining", "lumberingCount", 0, 1),
        Task(10601, "story", "learnCount", 0, 1),
        Task(10701, "daily", "plantCount", 0, 2),
        Task(10702, "daily", "fightCount", 0, 1),
    };
}

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;
};

// Tasks and achievements over small tables, logged in as u1 on a set clock, with the analytics
// events and the task notices recorded.
class TasksTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        WriteBlob<TaskData>(TaskRows());
        WriteBlob<AchievementData>({});
        WriteBlob<LanguageData>({});
        WriteBlob<RoleData>({});
        WriteBlob<SlotData>({Slot(301, "planting"), Slot(302, "planting"), Slot(303, "planting"),
                             Slot(201, "fishFarming"), Slot(41, "lumbering"), Slot(61, "mining")});
        engine::Clock::Set(*engine::DateTime::FromCivil(2024, 5, 10, 12, 0, 0));
        GameAnalyticsModule::SetSink(
            [this](const std::string& name, const GameAnalyticsModule::Properties& p) {
                AnalyticsEvent e{name, {}};
                for (const auto& [key, value] : p)
                    e.properties.emplace_back(key, value.Get<std::string>());
                events_.push_back(std::move(e));
            });
        Login();
    }
    void TearDown() override {
        GameAnalyticsModule::SetSink({});
        TableTest::TearDown();
    }

    // The last argument of every broadcast of the id, from now on.
    void Record(NoticeEnum id, std::vector<bool>& into) {
        auto* sink = &into;
        listeners_.emplace_back(id,
                                KoroFramework::NoticeCall::Bind(sink, [sink](NoticeEnum, engine::Args& args) {
                                    sink->push_back(engine::Arg<bool>(args, 0));
                                }));
        KoroFramework::NoticeTool::RegisterNotice(id, listeners_.back().second);
    }

    std::vector<AnalyticsEvent> events_;

  private:
    std::vector<std::pair<NoticeEnum, KoroFramework::NoticeCall>> listeners_;
};

}  // namespace snout::test
