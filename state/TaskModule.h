#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Box.h"
#include "engine/DateTime.h"
#include "engine/OrderedDict.h"
#include "framework/NoticeEnum.h"
#include "state/StateModule.h"
#include "tables/TaskScene.h"
#include "tables/TaskType.h"

class TaskData;

namespace KoroGame {

// The player's tasks, rows of TaskData, in two lists:
//   - the main list `dic` ("TASKDIC"): task id to its own count (0 when added; only collect
//     tasks raise it). It holds the current task of each running chain: the tutorial chain on a
//     new save, then the home, farm, adventure and fishFarming chains. A claimed task makes way
//     for the next id of its chain (same scene text), so a chain runs through consecutive ids.
//   - the daily list `dic2` ("TASKDIC2"): every daily row, rebuilt on the first load of another
//     calendar day (and when the daily tab is listed then). Its values stay 0. The date of the
//     last rebuild is saved as ISO 8601 local text under "TASKDIC2DATE".
// Both lists are saved together after every change.
//
// Progress is read on demand from the modules that own the numbers (slots, pigs, adventure,
// fertilizer monsters, technologies, activity counters); only collect tasks count by
// themselves: plain items from ADDITEMCOLLECT, which the module hears while it exists, weapons
// and food through AddCollect. A collected amount is saved at once, so a restart keeps it.
//
// A claim (CompleteAndUpgradeTask) is taken only from a task that is held and complete; any
// other is refused with a log line and changes nothing. The task window grants the rewards
// after an accepted claim; this module grants nothing.
//
// Notices: CHECKTU (no arguments) after every AddTask; SETTASKBUTTONSTATE [bool: some task of
// either list is complete] and DAILYTASKCOMPLETED [bool: some daily task is complete] from
// CheckTask.
class TaskModule : public StateModule<TaskModule> {
  public:
    static constexpr std::string_view save = "TASKDIC";
    static constexpr std::string_view save2 = "TASKDIC2";
    static constexpr std::string_view saveDate = "TASKDIC2DATE";
    static constexpr std::string_view kCompleteTaskEvent = "CompleteTask";

    engine::OrderedDict<int, int> dic;   // main list: task id to its own count
    engine::OrderedDict<int, int> dic2;  // daily list: task id to 0

    // Registers / unregisters the ADDITEMCOLLECT listener.
    void OnEnable() override;
    void OnDisable() override;

    // A new save (no "TASKDIC") saves both empty lists, starts the tutorial chain (not for the
    // test account) and builds the daily list; then both lists are read back, and a daily list
    // from another day is rebuilt.
    void LoadMessage();
    // Saves "TASKDIC" and "TASKDIC2".
    void SaveMessage();

    // Adds the task to the main list with a count of 0 (a task already held logs "已存在任务{0}"
    // and keeps its count); saves both lists and broadcasts CHECKTU in both cases.
    void AddTask(int key);
    // The same for the daily list, without the broadcast.
    void AddTask2(int key);
    // Starts the chain of the scene: AddTask of its first row in table order. The daily scene
    // is never started this way.
    void AddSceneLevel1(TaskScene scene);
    // Rebuilds the daily list from every daily row in table order and records now as its date.
    void AddAllDailyTask();
    // Whether the daily list belongs to another calendar day (earlier ones too); a true answer
    // logs "每日任务刷新". No stored date counts as today.
    bool NotToday() const;

    // The main list for display: complete tasks first, then the others, each part in list
    // order. The daily list likewise, rebuilt first when it is from another day.
    std::vector<int> GetAllTask() const;
    std::vector<int> GetAllTask2();
    // Progress at least the row's TargetValue. A task without a row is never complete.
    bool TaskIsCompleted(int key) const;
    // The task's progress by its type (see TaskType); 0 for a task without a row.
    int GetProgressNow(int key) const;

    // The claim of a task: reports "CompleteTask", takes a daily task off the daily list, and
    // for any other task adds the next task of its chain (or, after the last tutorial task,
    // starts the home, farm, adventure and fishFarming chains and logs "完成新手任务") before it
    // takes the task off the main list; then CheckTask and a save. Returns whether the claim was
    // taken: a task that is not held in its list, has no row, or is not complete is refused
    // with a warning, and nothing changes or is saved.
    bool CompleteAndUpgradeTask(int taskID);
    // Recounts the complete tasks of both lists and broadcasts the two task notices.
    void CheckTask();
    // Whether some task of the main list is complete.
    bool HaveCompletedTask_TU() const;
    // The text of the first task of the main list when it is a tutorial task, else "".
    std::string CheackTuTask() const;

    // The member named by the text; a text that names none logs "不应出现的情况" and gives the
    // first member.
    static TaskScene StringToTaskScene(std::string_view s);
    static TaskType StringToTaskType(std::string_view s);

    // The ADDITEMCOLLECT listener, args [item id, amount]: AddCollect of a plain item.
    void AddItemCollect(NoticeEnum noticeId, engine::Args& objects);
    // Counts a gain of `amount` of the item for the main list's tasks of the collect type
    // (collectItem, collectWeapon or collectFood) whose target is the item; a weapon or food
    // task with the target 0 counts every item of its kind. Each matching task gains the amount
    // and the tasks are re-checked; then both lists are saved at once. Plain items arrive
    // through ADDITEMCOLLECT; weapons and food are reported by their stocks.
    void AddCollect(TaskType type, int itemID, int amount);

    // Empties both lists in memory only.
    void ClearAll();
    bool HaveKey(int key) const { return dic.Contains(key); }

  private:
    bool IsComplete(int key, const TaskData& row) const;
    int Progress(int key, const TaskData& row) const;
    // The claim test: a reason to refuse the claim, or nothing.
    std::optional<std::string> RefuseClaim(int taskID) const;
    void SaveDate();

    // The date of the daily list; none when "TASKDIC2DATE" is missing (counts as today).
    std::optional<engine::DateTime> date_;
};

}  // namespace KoroGame
