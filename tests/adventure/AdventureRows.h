#pragma once
#include <string>

#include "tables/BranchAdventureData.h"
#include "tables/EnemyData.h"
#include "tables/LanguageData.h"
#include "tables/NumValueData.h"
#include "tables/TimerIdData.h"

// Table rows of the adventure's test contents, with only the columns the tests read.
namespace snout::test::rows {

inline BranchAdventureData Branch(int id, int type, int pig) {
    BranchAdventureData r;
    r.BranchAdventureID = id;
    r.BranchTypeID = type;
    r.Precondition = pig;
    return r;
}
inline EnemyData Enemy(int id, int level, bool boss) {
    EnemyData r;
    r.EnemyID = id;
    r.BaseLevel = level;
    r.IsBoss = boss;
    return r;
}
inline NumValueData Num(NumValueData::NumValueEnum which, int value) {
    NumValueData r;
    r.NumValueType = which;
    r.Value = value;
    return r;
}
inline TimerIdData Timer(TimerIdData::TimerEnum which, int key, int seconds) {
    TimerIdData r;
    r.TimerType = which;
    r.Id = key;
    r.Time = seconds;
    return r;
}
// A text whose Chinese and English are the same.
inline LanguageData Text(const std::string& key, const std::string& zh) {
    LanguageData r;
    r.MessageID = key;
    r.zh = zh;
    r.en = zh;
    return r;
}

}  // namespace snout::test::rows
