/*
 * Binds each technology kind at compile time to its building, window, notices, texts and state
 * calls. A template written against TechnologyTraits<K>, such as the panel, picks them up by its
 * kind and needs no branch on it. The constants are fixed per kind, while the five functions go to
 * the kind's table and module on each call.
 */
#pragma once
#include <vector>

#include "framework/NoticeEnum.h"
#include "state/AdReason.h"
#include "state/MyTool.h"
#include "state/RoleSeri.h"
#include "tables/AchievementType.h"
#include "tables/BuildingData.h"
#include "tables/FrameData.h"

// The life and war technology buildings are twins; each kind names its table, record, window,
// notices and texts here.
enum class TechnologyKind { life, war };

// Declared without a body on purpose: using a kind that has no specialization below stops the
// build.
template <TechnologyKind K>
struct TechnologyTraits;

template <>
struct TechnologyTraits<TechnologyKind::life> {
    static constexpr BuildingData::BuildingEnum building = BuildingData::BuildingEnum::technology;
    static constexpr FrameData::FrameEnum window = FrameData::FrameEnum::UI_Technology;
    // The panel answers this notice by rebuilding itself and reads the tab level from argument 0,
    // so a sender must put it there.
    static constexpr NoticeEnum refresh = NoticeEnum::UPDATETECHNOLOGY;
    static constexpr NoticeEnum close = NoticeEnum::CLOSETECHNOLOGYUI;
    static constexpr RoleState job = RoleState::technology;
    static constexpr AdReason speedUp = AdReason::TechnologyTime;
    static constexpr AchievementType counter = AchievementType::technologyCount;
    static constexpr GeneralType announcement = GeneralType::unlockTechnology;
    static constexpr const char* subtitleKey = "解锁生活科技小标题";
    static constexpr const char* messageKey = "解锁生活科技信息";
    // The placeholders follow the order in which TimedWork::FinalTime passes its values: normal
    // time, factor, result.
    static constexpr const char* timeLog = "生活科技时间加成测试，原时间{0},gain{1},最终时间{2}";

    // The row's values, with has = false for an id without a row.
    struct Row {
        // Tells a missing row from a row of zeros. A missing row also has level 0, which the panel
        // turns into tab index -1 and skips.
        bool has = false;
        int level = 0, value = 0, timeNeed = 0;
        std::vector<int> resourcesID, resourcesCount;
    };
    static Row Get(int id);
    // The panel calls this before List on each rebuild.
    static void Seed();
    static std::vector<int> List(int level);
    static int State(int id);
    static void Complete(int id);
};

// Must offer the same member names as the life kind, because the panel template is instantiated
// for both. Row is an alias of the life kind's Row, so a new column is added in one place.
template <>
struct TechnologyTraits<TechnologyKind::war> {
    static constexpr BuildingData::BuildingEnum building = BuildingData::BuildingEnum::warTechnology;
    static constexpr FrameData::FrameEnum window = FrameData::FrameEnum::UI_WarTechnology;
    static constexpr NoticeEnum refresh = NoticeEnum::UPDATEWARTECHNOLOGY;
    static constexpr NoticeEnum close = NoticeEnum::CLOSEWARTECHNOLOGYUI;
    static constexpr RoleState job = RoleState::warTechnology;
    static constexpr AdReason speedUp = AdReason::WarTechnologyTime;
    static constexpr AchievementType counter = AchievementType::warTechnologyCount;
    static constexpr GeneralType announcement = GeneralType::unlockWarTechnology;
    static constexpr const char* subtitleKey = "解锁战斗科技小标题";
    static constexpr const char* messageKey = "解锁战斗科技信息";
    static constexpr const char* timeLog = "战斗科技时间加成测试，原时间{0},gain{1},最终时间{2}";

    using Row = TechnologyTraits<TechnologyKind::life>::Row;
    static Row Get(int id);
    static void Seed();
    static std::vector<int> List(int level);
    static int State(int id);
    static void Complete(int id);
};
