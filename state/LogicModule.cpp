/*
 * Keeps the guide's named flags in memory and moves them forward step by step. A finished step
 * arrives as a notice, and its id goes through Handler to Active, which runs the step's action,
 * writes the flags of its table row and ends with a broadcast that makes the guide anchors test
 * their steps again. IsPrepared and IsInTU read the same flags but compare them differently.
 * Changes reach storage only through Save, so a reload drops whatever was written since.
 */
#include "state/LogicModule.h"

#include <string>

#include "engine/Log.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/StorageModule.h"
#include "state/GameAnalyticsModule.h"
#include "tables/FrameData.h"
#include "tables/LogicData.h"

namespace KoroFramework {

namespace {

using FrameEnum = FrameData::FrameEnum;
using Flags = engine::OrderedDict<std::string, int>;

// Used by the queries that have no answer without a row. Active and IsInTU look the row up
// themselves and carry on when it is missing.
std::shared_ptr<const LogicData> RowOrThrow(int logicID, const char* what) {
    std::shared_ptr<const LogicData> row = LogicData::GetData(logicID);
    if (!row)
        throw engine::Error(std::string("LogicModule.") + what + ": no LogicData row " +
                            std::to_string(logicID));
    return row;
}

}  // namespace

void LogicModule::Init() {
    // Replaces the whole map and merges nothing, so one user's flags do not leak into another's
    // after a login.
    logicdict = StorageModule::LoadStructDef(StorageKey::LogicDict, Flags{});
}

void LogicModule::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::MASK_LOGIC_FINISH, NoticeCall(this, &LogicModule::Handler));
    NoticeTool::RegisterNotice(NoticeEnum::LOGICMODULELOADSTRUCT, NoticeCall(this, &LogicModule::LoadStruct));
}

void LogicModule::OnDisable() {
    // Built from the same object and method as in OnEnable, since that pair identifies the
    // registration to remove.
    NoticeTool::UnRegisterNotice(NoticeEnum::MASK_LOGIC_FINISH, NoticeCall(this, &LogicModule::Handler));
    NoticeTool::UnRegisterNotice(NoticeEnum::LOGICMODULELOADSTRUCT,
                                 NoticeCall(this, &LogicModule::LoadStruct));
}

void LogicModule::LoadStruct(NoticeEnum, engine::Args&) {
    Init();
}

void LogicModule::Handler(NoticeEnum, engine::Args& args) {
    Active(engine::Arg<int>(args, 0));
}

void LogicModule::Active(int logicID) {
    // Looked up here but tested only after the switch, so a step's own action runs even when the
    // table has no row for it.
    std::shared_ptr<const LogicData> row = LogicData::GetData(logicID);
    NoticeTool::Broadcast(NoticeEnum::MASK_CLEAR);
    NoticeTool::Broadcast(NoticeEnum::HIDEGUIDEMESSAGE);
    GameAnalyticsModule::Properties properties;
    properties.Add("logicID", engine::Box(logicID));
    GameAnalyticsModule::Instance().OnEvent("logic", properties);

    switch (logicID) {
        case kPlotSeven:
            KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Plot, 7, 7);
            break;
        case kPlotEight:
            KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Plot, 8, 8);
            break;
        case kPlotNine:
            KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Plot, 9, 9);
            break;
        case kTutorialPlant:
            NoticeTool::Broadcast(NoticeEnum::TUTORIALPLANT);
            break;
        case kGuideEnd:
            KoroGame::KoroFrame::HideFrame(FrameEnum::UI_MaskAll);
            NoticeTool::Broadcast(NoticeEnum::ClOSEGUIDEDIALOG);
            engine::Log::Info("结束新手引导");
            break;
        default:
            break;
    }
    // Returning here also skips MASK_UPDATE: no flag has changed, so there is nothing to test
    // again.
    if (!row) return;  // the table has logged the missing step

    const auto& names = row->ActiveNameArray;
    const auto& values = row->ActiceValueArray;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An empty name is an unused slot. It is skipped, not treated as the end, because names
        // and values are paired by index.
        if (names[i].empty()) continue;
        if (i >= values.size()) {
            engine::Log::Error("LogicModule.Active: step " + std::to_string(logicID) +
                               " has no value for \"" + names[i] + "\"; the flag is not written");
            continue;
        }
        logicdict.Set(names[i], values[i].Value());
    }
    // Save writes the whole map, so flags from earlier steps that did not ask for a save are
    // stored here too.
    if (row->StoreNode.Value()) Save();
    // Must come after the flags are written: LogicTag answers it by calling IsPrepared, which
    // would otherwise still see the old values.
    NoticeTool::Broadcast(NoticeEnum::MASK_UPDATE);
}

bool LogicModule::IsPrepared(int logicID) const {
    std::shared_ptr<const LogicData> row = RowOrThrow(logicID, "IsPrepared");
    const auto& names = row->ConditionNameArray;
    const auto& values = row->ConditionValueArray;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        if (i >= values.size()) return false;
        const int expected = values[i].Value();
        const int* held = Flag(names[i]);
        // With an expected value of 1, a held 1 passes, while a held 2 or an absent flag fails.
        // With 0, an absent flag passes as well as a held 0.
        if (held ? *held != expected : expected != 0) return false;
    }
    return true;
}

bool LogicModule::IsInTU() const {
    if (KoroGame::AccountModule::Instance().IshighLevelAccount()) return false;
    int last = 0;
    bool found = false;
    for (int key : LogicData::GetKeys())
        if (key <= kLastTutorialStep) {
            // Keeps the last match in table order, not the largest id: keys 90, 94, 12 give 12.
            last = key;
            found = true;
        }
    if (!found) {
        if (!reportedNoLastStep_) {
            reportedNoLastStep_ = true;
            engine::Log::Error("LogicModule.IsInTU: LogicData has no step up to " +
                               std::to_string(kLastTutorialStep) + "; the guide counts as over");
        }
        return false;
    }
    std::shared_ptr<const LogicData> row = LogicData::GetData(last);
    if (!row) return false;  // a null row in the blob: logged by the table
    const auto& names = row->ConditionNameArray;
    const auto& values = row->ConditionValueArray;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        if (i >= values.size()) return true;  // a condition without its value is never passed
        const int expected = values[i].Value();
        const int* held = Flag(names[i]);
        // Strictly above, unlike the equality in IsPrepared: with a value of 1, a held 1 means the
        // step is still open and the tutorial goes on, and a held 2 means it has been passed.
        const bool passed = held ? *held > expected : expected == 0;
        if (!passed) return true;
    }
    return false;
}

std::string LogicModule::Prefab(int logicID) const {
    return RowOrThrow(logicID, "Prefab")->Prefab;
}

void LogicModule::Save() {
    StorageModule::SaveStruct(StorageKey::LogicDict, logicdict);
}

void LogicModule::ClearAll() {
    StorageModule::RemoveStorage(StorageKey::LogicDict);
    // The map is emptied along with the entry; otherwise the next Save would write the old flags
    // back.
    logicdict = Flags{};
}

// Null means the name is not held, which the callers must tell apart from a held 0.
const int* LogicModule::Flag(const std::string& name) const {
    return logicdict.Find(name);
}

}  // namespace KoroFramework
