/*
 * Keeps the main and daily task lists, works out how far a task has come, and settles claims.
 * Progress is computed on request from the task's table row and the modules that hold the numbers;
 * only collect counts are stored in the lists. Gains enter through AddCollect and claims through
 * CompleteAndUpgradeTask; both change a list, run CheckTask to tell listeners whether something
 * can be claimed, and then save. The daily list is tied to date_, which NotToday compares with the
 * clock to trigger a rebuild. Listeners may claim during a broadcast, so the loops over the lists
 * finish before any notice goes out.
 */
#include "state/TaskModule.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/DataTools.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"
#include "state/AdventureModule.h"
#include "state/DataModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TechnologyModule.h"
#include "state/WarTechnologyModule.h"
#include "tables/TaskData.h"

namespace KoroGame {

namespace {

// Gives the text that table rows carry, so a row's scene can be compared directly, without
// StringToTaskScene and its log line and fallback for unknown texts.
std::string_view SceneName(TaskScene scene) {
    return tables::EnumName(scene).value_or(std::string_view());
}

// Whether the task table is loaded. Its first access loads the blob and throws when it cannot;
// that is logged here once, and the table then reads as empty (every task list stays empty).
bool TableLoaded() {
    try {
        TaskData::GetNum();
        return true;
    } catch (const engine::Error& e) {
        engine::Log::Error(std::string("TaskModule: the task table cannot be read, no task is offered: ") +
                           e.what());
        return false;
    }
}

// The table's ids in table order.
std::vector<int> TaskKeys() {
    return TableLoaded() ? TaskData::GetKeys() : std::vector<int>{};
}

// The row of the key; null (the table logs a missing key) when it has none.
std::shared_ptr<const TaskData> Row(int key) {
    return TableLoaded() ? TaskData::GetData(key) : nullptr;
}

// The row of a key the table holds, without the missing-key log for one it does not.
std::shared_ptr<const TaskData> RowIfPresent(int key) {
    const std::vector<int> keys = TaskKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return nullptr;
    return Row(key);
}

// Adds in 64 bits and clamps to the int range: 2147483600 + 100 gives 2147483647 instead of
// overflowing.
int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Size(const std::vector<int>& ids) {
    return static_cast<int>(ids.size());
}

std::string Id(int id) {
    return std::to_string(id);
}

}  // namespace

void TaskModule::OnEnable() {
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::ADDITEMCOLLECT,
                                              KoroFramework::NoticeCall(this, &TaskModule::AddItemCollect));
}

void TaskModule::OnDisable() {
    // Must name the same notice, object and method as OnEnable; change the two together.
    KoroFramework::NoticeTool::UnRegisterNotice(NoticeEnum::ADDITEMCOLLECT,
                                                KoroFramework::NoticeCall(this, &TaskModule::AddItemCollect));
}

// ---- saving ---------------------------------------------------------------------------------

void TaskModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        // Stores the empty lists first; the adds below save again, so the load that follows reads
        // back the started chain and daily list.
        SaveMessage();
        if (!Account().IshighLevelAccount()) AddSceneLevel1(TaskScene::tutorial);
        AddAllDailyTask();
    }
    Account().TryLoadStruct(save, dic);
    Account().TryLoadStruct(save2, dic2);

    bool unreadable = false;
    // The result is empty both for a missing and for an unreadable date; the flag separates them,
    // because a missing date keeps the daily list while an unreadable one has to force a rebuild.
    date_ = LoadDateValue(saveDate, &unreadable);
    // A date that cannot be read belongs to no day: the daily list is rebuilt below and a
    // readable date written.
    if (unreadable) date_ = engine::DateTime{};
    // Has to come after both lists are loaded: the rebuild saves the main list too, and would
    // otherwise overwrite the stored one with whatever is in memory.
    if (NotToday()) AddAllDailyTask();
}

void TaskModule::SaveMessage() {
    SaveStructValue(save, dic);
    SaveStructValue(save2, dic2);
}

void TaskModule::SaveDate() {
    // One clock reading feeds both the member and the stored text, so NotToday judges by the same
    // day before and after a restart.
    date_ = engine::Clock::Now();
    SaveStringValue(saveDate, date_->ToIso());
}

// date_ is left alone, so on the same day GetAllTask2 sees no reason to rebuild and the daily list
// stays empty until something refills it.
void TaskModule::ClearAll() {
    dic.Clear();
    dic2.Clear();
}

// ---- the lists ------------------------------------------------------------------------------

void TaskModule::AddTask(int key) {
    if (dic.Contains(key))
        engine::Log::Info("已存在任务" + Id(key));
    else
        dic.Add(key, 0);
    SaveMessage();
    // Sent after the save, so a listener finds the task both in dic and in the store.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CHECKTU);
}

void TaskModule::AddTask2(int key) {
    if (dic2.Contains(key))
        engine::Log::Info("已存在任务" + Id(key));
    else
        dic2.Add(key, 0);
    SaveMessage();
}

void TaskModule::AddSceneLevel1(TaskScene scene) {
    // Daily rows belong in dic2, while AddTask below would put one into the main list.
    if (scene == TaskScene::daily) return;
    const std::string_view name = SceneName(scene);
    for (int key : TaskKeys()) {
        auto row = Row(key);
        if (row && row->TaskScene == name) {
            AddTask(key);
            // One row is enough: the later rows of the chain arrive one by one through claims.
            // When no row matches, nothing is added or saved.
            return;
        }
    }
}

void TaskModule::AddAllDailyTask() {
    // Starting from an empty list brings back daily tasks claimed earlier and drops ids that no
    // longer have a daily row.
    dic2.Clear();
    bool added = false;
    for (int key : TaskKeys()) {
        auto row = Row(key);
        if (!row || row->TaskScene != SceneName(TaskScene::daily)) continue;
        AddTask2(key);
        added = true;
    }
    if (!added) SaveMessage();  // the emptied list still replaces the old one
    // The date is written after the list, so a refresh that stops before this point still carries
    // the old date and is repeated at the next check.
    SaveDate();
}

bool TaskModule::NotToday() const {
    if (!date_) return false;
    // Compares days, not elapsed time: a list built at 23:59 is out of date two minutes later, and
    // one built at 00:01 lasts until midnight.
    if (date_->Date() == engine::Clock::Now().Date()) return false;
    engine::Log::Info("每日任务刷新");
    return true;
}

std::vector<int> TaskModule::GetAllTask() const {
    std::vector<int> complete;
    std::vector<int> open;
    // Splitting into two lists keeps the order within each part: held tasks 3, 7, 9 with only 7
    // complete come out as 7, 3, 9.
    for (const auto& [key, count] : dic)
        (TaskIsCompleted(key) ? complete : open).push_back(key);
    complete.insert(complete.end(), open.begin(), open.end());
    return complete;
}

std::vector<int> TaskModule::GetAllTask2() {
    // The rebuild replaces the contents of dic2, so it has to be done before the loop below walks
    // it.
    if (NotToday()) AddAllDailyTask();
    std::vector<int> complete;
    std::vector<int> open;
    for (const auto& [key, count] : dic2)
        (TaskIsCompleted(key) ? complete : open).push_back(key);
    complete.insert(complete.end(), open.begin(), open.end());
    return complete;
}

// ---- progress -------------------------------------------------------------------------------

int TaskModule::Progress(int key, const TaskData& row) const {
    const TaskScene scene = StringToTaskScene(row.TaskScene);
    const bool daily = scene == TaskScene::daily;
    // Daily tasks read GetDataCount2 and all others GetDataCount, so the same activity can show
    // different progress on a daily and a main task.
    const auto counter = [daily](DataType type) {
        DataModule& data = DataModule::Instance();
        return daily ? data.GetDataCount2(type) : data.GetDataCount(type);
    };
    // Reads the count AddCollect keeps in the main list; a key not held there gives 0 and is not
    // entered.
    const auto ownCount = [this, key]() {
        const int* count = dic.Find(key);
        return count ? *count : 0;
    };

    switch (StringToTaskType(row.TaskType)) {
        case TaskType::unlockAndUpgradeSlot: {
            SlotModule& slots = SlotModule::Instance();
            const int target = row.TaskTarget.Value();
            // A nonzero target asks for the level of that one slot; a target of 0 asks how many
            // slots the scene's own kind has.
            if (target != 0) return slots.GetSlotLevel(target);
            switch (scene) {
                case TaskScene::farm:
                    return slots.GetSlotCount(SlotType::planting);
                case TaskScene::fishFarming:
                    return slots.GetSlotCount(SlotType::fishFarming);
                case TaskScene::lumberingAndMining:
                    // This scene covers two slot kinds, so 2 lumbering and 1 mining slots give a
                    // progress of 3.
                    return slots.GetSlotCount(SlotType::lumbering) + slots.GetSlotCount(SlotType::mining);
                default:
                    return 0;
            }
        }
        case TaskType::fightProgress:
            // Progress is one less than the level found, so a result of 5 counts as 4.
            return AdventureModule::Instance().FindAdventureLevel1() - 1;
        case TaskType::pigCount:
            return RoleModule::Instance().GetRoleCount();
        case TaskType::fertilizerMonsterCount:
            return Size(FertilizerMonsterModule::Instance().FindAllFertilizerMonster());
        case TaskType::learnCount:
            return counter(DataType::learnCount);
        case TaskType::forgeCount:
            return counter(DataType::forgeCount);
        case TaskType::cookCount:
            return counter(DataType::cookCount);
        case TaskType::marketSellCount:
            return counter(DataType::marketSellCount);
        case TaskType::technologyCount:
            return Size(TechnologyModule::Instance().GetAllKeyByState(TechnologyModule::kDone));
        case TaskType::warTechnologyCount:
            return Size(WarTechnologyModule::Instance().GetAllKeyByState(WarTechnologyModule::kDone));
        case TaskType::plantCount:
            return counter(DataType::plantCount);
        case TaskType::fishFarmingCount:
            return counter(DataType::fishFarmingCount);
        case TaskType::miningCount:
            return counter(DataType::miningCount);
        case TaskType::lumberingCount:
            return counter(DataType::lumberingCount);
        case TaskType::fightCount:
            return counter(DataType::fightCount);
        // The three kinds share one stored count because AddCollect has already matched item and
        // kind when the gain was added.
        case TaskType::collectItem:
        case TaskType::collectWeapon:
        case TaskType::collectFood:
            return ownCount();
        case TaskType::putDecorationCount:
            return DataModule::Instance().GetDataCount(DataType::putDecorationCount);
    }
    // Reached only by a type without a case above; its progress stays 0.
    return 0;
}

bool TaskModule::IsComplete(int key, const TaskData& row) const {
    // Reaching the target is enough: 10 of 10 is complete, and so is 0 of 0 on a task just added.
    return Progress(key, row) >= row.TargetValue.Value();
}

int TaskModule::GetProgressNow(int key) const {
    auto row = Row(key);
    // The value is not capped at the target, so a task wanting 10 can report 14.
    return row ? Progress(key, *row) : 0;
}

bool TaskModule::TaskIsCompleted(int key) const {
    auto row = Row(key);
    return row && IsComplete(key, *row);
}

bool TaskModule::HaveCompletedTask_TU() const {
    for (const auto& [key, count] : dic)
        if (TaskIsCompleted(key)) return true;
    return false;
}

void TaskModule::CheckTask() {
    // Both lists are read before anything is broadcast: a listener may claim a task.
    bool mainComplete = false;
    for (const auto& [key, count] : dic)
        if (TaskIsCompleted(key)) {
            mainComplete = true;
            break;
        }
    // Kept apart from the main result because the second notice reports daily tasks alone. With
    // only a daily task complete both notices carry true; with only a main task complete the
    // second carries false.
    bool dailyComplete = false;
    for (const auto& [key, value] : dic2)
        if (TaskIsCompleted(key)) {
            dailyComplete = true;
            break;
        }
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETTASKBUTTONSTATE,
                                         engine::Args{mainComplete || dailyComplete});
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::DAILYTASKCOMPLETED, engine::Args{dailyComplete});
}

std::string TaskModule::CheackTuTask() const {
    if (dic.Empty()) return {};
    // Reading the first entry is valid only because the empty list has returned above.
    const int first = dic.begin()->first;
    auto row = Row(first);
    if (!row || StringToTaskScene(row->TaskScene) != TaskScene::tutorial) return {};
    return MyTool::GetItemMessage(first);
}

// ---- claims and collecting ------------------------------------------------------------------

std::optional<std::string> TaskModule::RefuseClaim(int taskID) const {
    // The id comes from the caller and may not exist in the table. The row is needed first, since
    // its scene decides which list to search and its type how progress is read.
    auto row = RowIfPresent(taskID);
    if (!row) return "it has no TaskData row";
    const bool daily = StringToTaskScene(row->TaskScene) == TaskScene::daily;
    if (!(daily ? dic2 : dic).Contains(taskID))
        return std::string("it is not held in the ") + (daily ? "daily" : "main") + " list";
    const int progress = Progress(taskID, *row);
    if (progress < row->TargetValue.Value())
        return "it is not complete (progress " + Id(progress) + " of " + Id(row->TargetValue.Value()) + ")";
    return std::nullopt;
}

bool TaskModule::CompleteAndUpgradeTask(int taskID) {
    // The only gate of a claim; it stands before the analytics event and every list change, so a
    // refusal leaves no trace but the warning.
    if (auto reason = RefuseClaim(taskID)) {
        engine::Log::Warning("CompleteAndUpgradeTask: task " + Id(taskID) + " cannot be claimed: " + *reason +
                             "; nothing changed");
        return false;
    }
    // Not null here, since RefuseClaim accepts only ids that have a row.
    auto row = Row(taskID);
    const TaskScene scene = StringToTaskScene(row->TaskScene);

    GameAnalyticsModule::Properties properties;
    properties.Set("TaskID", Id(taskID));
    properties.Set("PlayTime", Id(PlayTimeModule::Instance().GetTime()));
    GameAnalyticsModule::Instance().OnEvent(std::string(kCompleteTaskEvent), properties);

    if (scene == TaskScene::daily) {
        // A daily task has no successor; it returns with the next rebuild.
        dic2.Remove(taskID);
    } else {
        // The id after the last one may be absent, which is a normal end of a chain and should not
        // log a missing key.
        auto next = RowIfPresent(taskID + 1);
        // If 12 and 13 are both farm rows, claiming 12 adds 13; if 13 belongs to another scene,
        // the chain ends at 12.
        if (next && next->TaskScene == row->TaskScene) {
            AddTask(taskID + 1);
        } else if (scene == TaskScene::tutorial) {
            for (TaskScene chain :
                 {TaskScene::home, TaskScene::farm, TaskScene::adventure, TaskScene::fishFarming})
                AddSceneLevel1(chain);
            engine::Log::Info("完成新手任务");
        }
        // Removed only after the successor is added: AddTask saves on its own, so the store holds
        // both tasks for a moment rather than a chain with no current task.
        dic.Remove(taskID);
    }
    // Runs after the removal, so the claimed task no longer counts as ready.
    CheckTask();
    SaveMessage();
    return true;
}

void TaskModule::AddItemCollect(NoticeEnum, engine::Args& objects) {
    AddCollect(TaskType::collectItem, engine::Arg<int>(objects, 0), engine::Arg<int>(objects, 1));
}

void TaskModule::AddCollect(TaskType type, int itemID, int amount) {
    if (type != TaskType::collectItem && type != TaskType::collectWeapon && type != TaskType::collectFood) {
        engine::Log::Error("AddCollect: task type " + Id(static_cast<int>(type)) +
                           " does not count collected items; nothing counted");
        return;
    }
    // Progress from collecting must not fall; an amount of 0 passes.
    if (amount < 0) {
        engine::Log::Error("AddCollect: refused the negative amount " + Id(amount) + " of item " +
                           Id(itemID));
        return;
    }
    // Target 0 is a wildcard only for weapons and food; for collectItem it matches nothing but
    // item id 0.
    const bool anyOfKind = type != TaskType::collectItem;
    // The matching tasks are found first: the re-check broadcasts, and a listener may claim.
    std::vector<int> matching;
    for (const auto& [key, count] : dic) {
        auto row = Row(key);
        if (!row || StringToTaskType(row->TaskType) != type) continue;
        const int target = row->TaskTarget.Value();
        if (target == itemID || (anyOfKind && target == 0)) matching.push_back(key);
    }
    if (matching.empty()) return;
    for (int key : matching) {
        // Looked up afresh each round, because a listener of the previous CheckTask may have
        // claimed this task; a pointer kept from before could be stale.
        int* count = dic.Find(key);
        if (!count) continue;
        *count = SaturatingAdd(*count, amount);
        CheckTask();
    }
    SaveMessage();
}

// ---- enum texts -----------------------------------------------------------------------------

TaskScene TaskModule::StringToTaskScene(std::string_view s) {
    // A row with an unknown scene text is treated as a home task, so its claim is looked up in the
    // main list, not the daily one.
    if (auto scene = tables::EnumFromName<TaskScene>(s)) return *scene;
    engine::Log::Error("不应出现的情况");
    return TaskScene::home;
}

TaskType TaskModule::StringToTaskType(std::string_view s) {
    if (auto type = tables::EnumFromName<TaskType>(s)) return *type;
    engine::Log::Error("不应出现的情况");
    return TaskType::unlockAndUpgradeSlot;
}

}  // namespace KoroGame
