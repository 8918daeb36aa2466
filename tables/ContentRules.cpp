/*
 * Checks loaded game tables against rules that span several tables or that other code builds in as
 * fixed ids, and records violations as findings instead of stopping. CheckContentRules makes a
 * short-lived ContentChecker over a read-only table set and the caller's list of findings, and Run
 * takes it through eight groups of checks. The early groups compare ids and row links with the
 * constants and the layout table kept here. Languages gathers the text keys named by content and
 * code and looks them up per language, while Reachable works out what a player can obtain and
 * compares it with what the content asks for. The groups share only the table set and the
 * findings, so none depends on another having run.
 */
#include "tables/ContentRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "tables/AllTables.h"
#include "tables/BagType.h"

namespace tables {

// Languages turns this list into required LanguageData rows. No table names these keys, so a key
// that code newly looks up has to be added here by hand, or a missing translation goes unnoticed.
// The result is a reference to a static that is built once, on the first call, and stays valid
// until the program ends.
const std::vector<std::string_view>& CodeTextKeys() {
    // Texts that panels, messages and announcements look up by their own key.
    static const std::vector<std::string_view> keys = {"资源不足",
                                                       "解锁建筑",
                                                       "美观度格式",
                                                       "美观度加成格式",
                                                       "下次美观度加成格式",
                                                       "升级建筑",
                                                       "解锁场景小标题",
                                                       "解锁场景信息",
                                                       "可建造小标题",
                                                       "可建造信息",
                                                       "当前等级",
                                                       "这一等级",
                                                       "下一等级",
                                                       "等级提示",
                                                       "当前游客数量",
                                                       "今日游客消费收入",
                                                       "当前累积收入",

                                                       "缺少猪猪",
                                                       "金币不足",
                                                       "钻石不足",
                                                       "等级上限",
                                                       "建筑等级不足",
                                                       "探索猪猪人数不足",
                                                       "攻击力",
                                                       "生命值",
                                                       "攻击速度",
                                                       "重击率",
                                                       "区域探索",
                                                       "普通战斗",
                                                       "头目战斗",
                                                       "特殊事件",
                                                       "章节",
                                                       "已通关",
                                                       "无资源岛次数",
                                                       "资源岛开放",
                                                       "支线开放",
                                                       "资源战斗恢复时间格式",
                                                       "成就进度",
                                                       "商店购买",
                                                       "紫星",
                                                       "元",
                                                       "分钟格式",
                                                       "等级",
                                                       "无技能",
                                                       "数量",
                                                       "切换语言后建议重启游戏",
                                                       "遣散规则",
                                                       "无法遣散",
                                                       "遣散猪猪",
                                                       "升级通用",
                                                       "精力不足",
                                                       "未选择",
                                                       "库存",
                                                       "购买",
                                                       "出售",
                                                       "当前拥有",
                                                       "物品不足",
                                                       "升级建筑小标题",
                                                       "升级建筑信息",
                                                       "解锁生活科技小标题",
                                                       "解锁生活科技信息",
                                                       "解锁战斗科技小标题",
                                                       "解锁战斗科技信息",
                                                       "完成区域小标题",
                                                       "完成区域信息",
                                                       "增大冒险规模",
                                                       "已开放资源岛",
                                                       "未解锁区域",
                                                       "任务当前进度",
                                                       "价值",
                                                       "测试模式免费钻石",
                                                       "解锁场景标题",
                                                       "可建造标题",
                                                       "升级建筑标题",
                                                       "解锁生活科技标题",
                                                       "解锁战斗科技标题",
                                                       "解锁种子科技标题",
                                                       "解锁鱼苗科技标题",
                                                       "完成区域标题",
                                                       "广告加速效果",
                                                       "钻石加速效果",
                                                       "广告获得效果",
                                                       "钻石获得效果",
                                                       "广告刷新效果",
                                                       "钻石刷新效果",
                                                       "免费",
                                                       "所需研究时间",
                                                       "解锁",
                                                       "猪猪和房间数量",
                                                       "精力格式",
                                                       "农场效果",
                                                       "渔场效果",
                                                       "钓鱼效果",
                                                       "贸易效果",
                                                       "矿场效果",
                                                       "伐木场效果",
                                                       "餐厅效果",
                                                       "动物园效果",
                                                       "研究院效果",
                                                       "铁匠铺效果",
                                                       "战斗研究院效果",
                                                       "学校效果",
                                                       "即将完成",
                                                       "邀请猪猪",
                                                       "材料份数",
                                                       "已满级",
                                                       "剩余时间",
                                                       "增大冒险规模方法"};
    // The bag's titles are looked up by the names of its kinds.
    static const std::vector<std::string_view> withBagTitles = [] {
        // Works on a copy because keys is const. The lambda runs a single time, so the bag names
        // are appended once however often the function is called.
        std::vector<std::string_view> all = keys;
        // A kind added to BagType becomes a required text key here without a further edit. The
        // list stores views, so the member names must live as long as the list itself.
        for (const auto& member : tables::EnumMembers<BagType>())
            all.push_back(member.name);
        return all;
    }();
    return withBagTitles;
}

namespace {

// The slot kinds whose ids the code computes from: the first id and, for the fixed sets, the
// number of slots. A count of 0 means "as many as the content has, at least one".
struct SlotLayout {
    // Compared with SlotData::Type as exact text, so a renamed kind in the table shows up as a
    // kind without slots.
    std::string_view type;
    // The ids must run on from here without a gap; SlotIds derives the last allowed id from this
    // and the number of slots found.
    int first;
    // A minimum and not an exact number: SlotIds accepts more slots than this as long as their ids
    // continue the run.
    int count;
    // Appended in brackets to the finding, so that whoever edits the table learns which rule in
    // the code the id would break.
    std::string_view why;
};
// The size is written out and must match the entries. A size that is too large would leave entries
// with an empty type at the end, and SlotIds would check those as well.
constexpr std::array<SlotLayout, 10> kSlotLayouts{{
    {"planting", 1, 0, "farm plots are numbered from 1"},
    {"fishFarming", 21, 0, "the fish map finds a pond's target at lands[id - 21]"},
    {"fishing", 33, 0, "a fishing spot's build button counts 2 x id - 64 ponds"},
    {"lumbering", 41, 0, "the worker panel treats ids below 50 as lumbering, counting from 41"},
    {"mining", 61, 0, "the mining plots count from 61"},
    {"zoo", 181, 0, "the zoo enclosures count from 181"},
    {"buildingPlot", 23001, 20, "the test account fills plots 23001 to 23020"},
    {"kitchen", 267, 3, "the restaurant's kitchens are 267, 268 and 269"},
    {"fertilizer", 102, 3, "the fertilizer factory watches make boxes 102 to 104"},
    {"fodder", 112, 3, "the fodder factory watches make boxes 112 to 114"},
}};

// The first level of each area on the level map: 8 levels in areas 1 to 4, 12 in areas 5
// and 6, and area 7 (the end) from 57 on.
int AreaOfLevel(int id) {
    // Integer division groups the levels by eight: level 8 gives 7 / 8 + 1 = 1, level 9 gives 8 /
    // 8 + 1 = 2 and level 32 gives 31 / 8 + 1 = 4.
    if (id <= 32) return (id - 1) / 8 + 1;
    // Level 33 gives 5 + 0 / 12 = 5, level 44 gives 5 + 11 / 12 = 5, level 45 gives 5 + 12 / 12 =
    // 6 and level 56 gives 5 + 23 / 12 = 6.
    if (id <= 56) return 5 + (id - 33) / 12;
    // There is no upper limit, so a row with an id above 57 is also expected to lie in area 7.
    return 7;
}
// Must stay the first id for which AreaOfLevel returns 7. AdventureLayout looks for this row, and
// FixedRows requires the rows from 1 up to and including it.
constexpr int kEndLevel = 57;
constexpr int kGoodwillSteps = 6;  // goodwill 6 brings the king's visitors
// Islands with a higher number are not refused; Islands() merely insists that 1 to 5 exist.
constexpr int kIslands = 5;
constexpr int kDismissalPigs = 20;  // the pig list's dismissal rule applies from 20 pigs
constexpr int kTopLevel = 5;        // buildings, dishes and trade routes run to level 5

// Holds two references and no other state. It reads the tables, appends findings and never changes
// a row, so pointers into the tables stay good for the length of a run.
class ContentChecker {
  public:
    // Copies nothing: both the table set and the list of findings must outlive the checker.
    ContentChecker(const TableSet& set, std::vector<TableFinding>& findings)
        : set_(set), findings_(findings) {}

    // The order of the calls only sets the order in which findings appear. A new group of checks
    // has to be called from here to take effect.
    void Run() {
        SlotIds();
        SlotRows();
        AdventureLayout();
        Kings();
        Islands();
        FixedRows();
        Languages();
        Reachable();
    }

  private:
    // Gives the rows in table order. Islands and the test for starting pigs in Reachable depend on
    // that order.
    template <TableRecord Rec>
    const std::vector<Rec>& Rows() const {
        return set_.Rows<Rec>();
    }
    // Records a finding about one row. The table name and the key text are taken from the record
    // itself, so the caller supplies just the rule, the column and the message.
    template <TableRecord Rec>
    void Flag(const char* rule, const Rec& row, std::string column, std::string message) {
        findings_.push_back(
            {rule, std::string(Rec::kClassName), KeyText(KeyOf(row)), std::move(column), std::move(message)});
    }
    // Records a finding that belongs to no single row, such as a missing row or too few of a kind;
    // key and column stay empty.
    void FlagTable(const char* rule, std::string_view table, std::string message) {
        findings_.push_back({rule, std::string(table), "", "", std::move(message)});
    }

    // Collects the ids of one slot kind. Rows whose Note is "building" share the kind's type but
    // stand for the building, and counting them would shift the id ranges and the pond and plot
    // totals.
    std::vector<int> SlotsOf(std::string_view type) const {
        std::vector<int> ids;
        for (const auto& s : Rows<SlotData>())
            if (s.Type == type && s.Note != "building") ids.push_back(s.SlotID);  // not the building itself
        // Sorted so that findings come in id order whatever the order of the table.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Null when no slot has the id. Callers test for that, except where the id was just read from
    // SlotData through SlotsOf.
    const SlotData* Slot(int id) const { return set_.Find<SlotData>(id); }

    // Checks that the slots of a kind form an unbroken run from the fixed first id, then the
    // limits that other code puts on fishing spots, lumbering plots and reminder ranges.
    void SlotIds() {
        for (const SlotLayout& layout : kSlotLayouts) {
            std::vector<int> ids = SlotsOf(layout.type);
            std::string kind(layout.type);
            // Even a kind with count 0 needs one slot. Going on to the next kind here avoids a
            // second finding about the same lack from the count test below.
            if (ids.empty()) {
                FlagTable("id-layout", "SlotData",
                          "no slot of kind " + kind + " (" + std::string(layout.why) + ")");
                continue;
            }
            // With distinct ids, a gap always pushes some id past this end. Fish ponds 21, 22 and
            // 24 are three slots, so the last allowed id is 21 + 3 - 1 = 23 and 24 is flagged.
            int last = layout.first + static_cast<int>(ids.size()) - 1;
            for (int id : ids)
                if (id < layout.first || id > last)
                    Flag("id-layout", *Slot(id), "SlotID",
                         "a slot of kind " + kind + " has the id " + std::to_string(id) + " outside " +
                             std::to_string(layout.first) + " to " + std::to_string(last) + " (" +
                             std::string(layout.why) + ")");
            // Catches a fixed set that is in the right place but too short: kitchens 267 and 268
            // pass the range test, yet 2 is less than 3.
            if (layout.count > 0 && static_cast<int>(ids.size()) < layout.count)
                FlagTable("id-layout", "SlotData",
                          std::to_string(ids.size()) + " slots of kind " + kind + " where " +
                              std::to_string(layout.count) + " are needed (" + std::string(layout.why) + ")");
        }
        // Spot 33 needs 2 x 33 - 64 = 2 ponds and spot 34 needs 4. With five ponds in the table,
        // spot 35 would need 6 and could never be built, so it is flagged.
        int ponds = static_cast<int>(SlotsOf("fishFarming").size());
        for (int spot : SlotsOf("fishing"))
            if (2 * spot - 64 > ponds)
                Flag("id-layout", *Slot(spot), "SlotID",
                     "fishing spot " + std::to_string(spot) + " needs " + std::to_string(2 * spot - 64) +
                         " fish ponds before it can be built, and there are " + std::to_string(ponds));
        // The run starts at 41, so 41 to 49 leaves room for nine plots. A tenth with id 50 would
        // pass the range test above and is caught only here.
        for (int id : SlotsOf("lumbering"))
            if (id >= 50)
                Flag("id-layout", *Slot(id), "SlotID",
                     "a lumbering plot's id must lie below 50 (the worker panel reads higher ids as mining)");
        // Checks the ids that a reminder row covers, from MinID to MaxID. An id may name a slot or
        // a building, and 231 is accepted without either.
        for (const auto& row : Rows<TimerCheckData>()) {
            int min = row.MinID, max = row.MaxID;
            // A MaxID of 0 means a single id. Taking the larger of the two makes the loop run at
            // least once, so MinID is still checked: 40 and 0 checks just 40, while 41 and 43
            // checks 41, 42 and 43.
            for (int id = min; id <= std::max(min, max); ++id)
                if (!Slot(id) && !set_.Find<BuildingData>(id) && id != 231) {
                    Flag("id-layout", row, max == 0 ? "MinID" : "MaxID",
                         "the reminder range names " + std::to_string(id) + ", which is no slot");
                    // One finding per row is enough; a range that is wholly out of place would
                    // otherwise report every id in it.
                    break;
                }
        }
    }

    // The rows that each plot kind reads by its slot id, and the worker places of the farm and
    // the fish ponds, linked both ways.
    void SlotRows() {
        // Reports the slots of a kind for which the given test finds no row. The test is passed in
        // because the table that holds the row differs by kind.
        auto need = [&](std::string_view type, std::string_view table, auto has) {
            for (int id : SlotsOf(type))
                if (!has(id))
                    Flag("id-layout", *Slot(id), "SlotID",
                         "slot " + std::to_string(id) + " of kind " + std::string(type) + " has no " +
                             std::string(table) + " row");
        };
        auto otherTimer = [&](int id) { return set_.Find<OtherTimerData>(id) != nullptr; };
        need("fishing", "OtherTimerData", otherTimer);
        need("seedTech", "OtherTimerData", otherTimer);
        need("fryTech", "OtherTimerData", otherTimer);
        need("zoo", "ZooData", [&](int id) { return set_.Find<ZooData>(id) != nullptr; });
        auto plot = [&](int id) { return set_.Find<LumberingMiningData>(id) != nullptr; };
        need("lumbering", "LumberingMiningData", plot);
        need("mining", "LumberingMiningData", plot);
        // The opposite direction: a row left behind after its slot was removed or renumbered is
        // flagged too. The same follows for the zoo and for the lumbering and mining plots.
        for (const auto& row : Rows<OtherTimerData>())
            if (!Slot(row.SlotID)) Flag("id-layout", row, "SlotID", "names no slot");
        for (const auto& row : Rows<ZooData>())
            if (!Slot(row.SlotID)) Flag("id-layout", row, "SlotID", "names no slot");
        for (const auto& row : Rows<LumberingMiningData>())
            if (!Slot(row.LandID)) Flag("id-layout", row, "LandID", "names no slot");

        // The first pair spells out its type because the type of the list is deduced from it; the
        // second is then converted to match.
        for (auto [plotType, workerType] :
             {std::pair<std::string_view, std::string_view>{"planting", "plantingWorker"},
              {"fishFarming", "fishFarmingWorker"}}) {
            for (int id : SlotsOf(plotType)) {
                const LandAndSlotData* link = set_.Find<LandAndSlotData>(id);
                // Only the first linked id of a plot is read as its worker place. A missing link
                // row and an empty list both end as null and are reported together below.
                const SlotData* worker =
                    link && !link->CorrespondingID.empty() ? Slot(link->CorrespondingID[0]) : nullptr;
                if (!worker || worker->Type != workerType) {
                    Flag("id-layout", *Slot(id), "SlotID",
                         "plot " + std::to_string(id) + " names no " + std::string(workerType) +
                             " slot in LandAndSlotData");
                    // The way back can't be checked without a worker slot. Past this point both
                    // link and worker are known to be set, which the code below relies on.
                    continue;
                }
                const LandAndSlotData* back = set_.Find<LandAndSlotData>(worker->SlotID);
                bool listed = false;
                // The worker's whole list is searched, so one worker place may serve several
                // plots. If the worker has no link row, the loop runs over an empty array and
                // listed stays false.
                for (const auto& other : back ? back->CorrespondingID : XintArray{})
                    listed = listed || other == id;
                if (!listed)
                    Flag("id-layout", *link, "CorrespondingID",
                         "worker place " + std::to_string(worker->SlotID) + " does not name plot " +
                             std::to_string(id) + " back");
            }
        }
    }

    // Compares each level's area with the one AreaOfLevel computes, since the level map is laid
    // out by these fixed group sizes. Level 45 marked as area 5 is flagged, because 6 is expected.
    void AdventureLayout() {
        bool end = false;
        for (const auto& row : Rows<AdventureData>()) {
            int expected = AreaOfLevel(row.AdventureID);
            if (row.AreaID != expected)
                Flag("id-layout", row, "AreaID",
                     "level " + std::to_string(row.AdventureID) + " lies in area " +
                         std::to_string(expected) +
                         " on the level map (8 levels in areas 1 to 4, 12 in areas 5 and 6, then area 7), "
                         "not " +
                         std::to_string(static_cast<int>(row.AreaID)));
            end = end || row.AdventureID == kEndLevel;
        }
        // An empty table is left to FixedRows, which names the missing levels one by one.
        if (!end && !Rows<AdventureData>().empty())
            FlagTable("id-layout", "AdventureData",
                      "no end row " + std::to_string(kEndLevel) + " of area 7 after the last playable level");
    }

    // GiftRequireID sets the number of goodwill steps, and the other lists run parallel to it. A
    // king with 6 steps needs 6 letters and 12 entries each in GiftID and GiftCount, so adding a
    // step means extending all four lists.
    void Kings() {
        for (const auto& king : Rows<KingData>()) {
            std::size_t steps = king.GiftRequireID.size();
            if (static_cast<int>(steps) < kGoodwillSteps)
                Flag("id-layout", king, "GiftRequireID",
                     std::to_string(steps) + " goodwill steps where " + std::to_string(kGoodwillSteps) +
                         " are needed (goodwill 6 brings the king's visitors)");
            if (king.LetterMessage.size() != steps)
                Flag("id-layout", king, "LetterMessage",
                     std::to_string(king.LetterMessage.size()) + " letters for " + std::to_string(steps) +
                         " goodwill steps");
            if (king.GiftID.size() != 2 * steps || king.GiftCount.size() != 2 * steps)
                Flag("id-layout", king, "GiftID",
                     "two return gifts per goodwill step are needed: " + std::to_string(2 * steps) +
                         " entries in GiftID and GiftCount");
        }
    }

    void Islands() {
        // Groups the levels by island and keeps table order within each group. The pointers refer
        // to rows in the table set, which doesn't change during the check.
        std::map<int, std::vector<const ResourcesAdventureData*>> byIsland;
        for (const auto& row : Rows<ResourcesAdventureData>())
            byIsland[row.ResourcesAdventureID].push_back(&row);
        for (int island = 1; island <= kIslands; ++island)
            if (!byIsland.count(island))
                FlagTable(
                    "id-layout", "ResourcesAdventureData",
                    "island " + std::to_string(island) + " has no level (islands 1 to 5 open together)");
        // Compares neighbours in table order, so rows that are merely out of order are flagged as
        // well. For ids 5, 6, 8, 9 only 8 is reported, with 7 expected, because 9 follows 8 again.
        // An island with one level has nothing to compare.
        for (const auto& [island, rows] : byIsland)
            for (std::size_t i = 1; i < rows.size(); ++i)
                if (rows[i]->AdventureID != rows[i - 1]->AdventureID + 1)
                    Flag("id-layout", *rows[i], "AdventureID",
                         "the levels of island " + std::to_string(island) +
                             " must have consecutive ids (a level counts as won when the next id is open); " +
                             std::to_string(rows[i - 1]->AdventureID + 1) + " expected");
    }

    // Requires one row by its key. There is no row to point at when it is missing, so the finding
    // is filed under the table and the key goes into the message.
    template <TableRecord Rec>
    void Need(const typename Rec::TableKey& key, const std::string& why) {
        if (!set_.Find<Rec>(key))
            FlagTable("required-row", Rec::kClassName, "no row " + KeyText(key) + " (" + why + ")");
    }

    // Rows that code asks for by a literal id and that therefore must exist whatever else the
    // content holds.
    void FixedRows() {
        for (auto [id, why] : {std::pair<int, const char*>{100, "granted when farm plot 1 unlocks"},
                               {501, "fish roe"},
                               {502, "the pub's refresh ticket"},
                               {503, "the market's refresh ticket"},
                               {504, "the zoo's item"},
                               {505, "grass"}})
            Need<ItemsData>(id, why);
        Need<FertilizerFodderData>(19006, "the fertilizer of the store gifts");
        Need<FertilizerFodderData>(19012, "the fodder of the store gifts");
        // Includes level 57 itself, because the end row becomes the current level once the last
        // playable one is won.
        for (int level = 1; level <= kEndLevel; ++level)
            Need<AdventureData>(level, "every level up to the end row can become the current one");
    }

    // Every key that the content names, with the row and column that names it.
    struct KeyUse {
        // Table and column name the place that uses the text, and key is that row's key as text.
        // An empty key marks a text that only the code uses.
        std::string table, key, column;
    };
    // Collects the text keys from one column. The record and field types are deduced from the
    // member pointer, so a call needs only the pointer and the column name for the finding.
    template <TableRecord Rec, typename Field>
    void Keys(std::vector<std::pair<std::string, KeyUse>>& uses, Field Rec::*field, const char* column) {
        for (const auto& row : Rows<Rec>()) {
            KeyUse use{std::string(Rec::kClassName), KeyText(KeyOf(row)), column};
            // Decided at compile time, because looping over texts and testing a single string
            // don't both compile for one field type. A list gives one use per entry, and empty
            // texts are skipped as naming no key.
            if constexpr (std::is_same_v<Field, StringArray>) {
                for (const auto& text : row.*field)
                    if (!text.empty()) uses.push_back({text, use});
            } else if (!(row.*field).empty()) {
                uses.push_back({row.*field, use});
            }
        }
    }

    // Gathers the uses first and checks them afterwards, so that a key named in many places is
    // looked up and reported once, under the first place that names it.
    void Languages() {
        std::vector<std::pair<std::string, KeyUse>> uses;
        // Text columns are listed by hand. A new column that holds text keys needs a line here, or
        // its missing translations pass without a finding.
        Keys(uses, &AchievementData::AchievementName, "AchievementName");
        Keys(uses, &AchievementData::AchievementDetail, "AchievementDetail");
        Keys(uses, &AdventureData::AdventureName, "AdventureName");
        Keys(uses, &AnimalData::Name, "Name");
        Keys(uses, &AnimalData::Message, "Message");
        Keys(uses, &BookData::BookName, "BookName");
        Keys(uses, &BookData::Message, "Message");
        Keys(uses, &BranchAdventureData::Name, "Name");
        Keys(uses, &BranchAdventureData::Plot, "Plot");
        Keys(uses, &BuildingData::BuildingName, "BuildingName");
        Keys(uses, &BuildingData::Message, "Message");
        Keys(uses, &BuildingData::Instructions, "Instructions");
        Keys(uses, &CoffeeData::CoffeeName, "CoffeeName");
        Keys(uses, &CoffeeData::Message, "Message");
        Keys(uses, &DecorationData::Name, "Name");
        Keys(uses, &DecorationData::Message, "Message");
        Keys(uses, &EnemyData::Name, "Name");
        Keys(uses, &EnemyData::Introduction, "Introduction");
        Keys(uses, &FertilizerFodderData::Name, "Name");
        Keys(uses, &FertilizerFodderData::Message, "Message");
        Keys(uses, &FertilizerMonsterData::Name, "Name");
        Keys(uses, &FertilizerMonsterData::Message, "Message");
        Keys(uses, &FoodData::FoodName, "FoodName");
        Keys(uses, &FoodData::Message, "Message");
        Keys(uses, &InPurchasingData::Name, "Name");
        Keys(uses, &ItemsData::Name, "Name");
        Keys(uses, &ItemsData::Introduction, "Introduction");
        Keys(uses, &KingData::KingName, "KingName");
        Keys(uses, &KingData::LetterMessage, "LetterMessage");
        Keys(uses, &KingData::KingMessage, "KingMessage");
        Keys(uses, &SpecialEventData::Message, "Message");
        Keys(uses, &LogicData::Message, "Message");
        Keys(uses, &ResourcesAdventureData::Name, "Name");
        Keys(uses, &RoleData::Name, "Name");
        Keys(uses, &RoleData::Introduce, "Introduce");
        Keys(uses, &RoleEntryData::EntryName, "EntryName");
        Keys(uses, &SkillData::Name, "Name");
        Keys(uses, &SkillData::Introduction, "Introduction");
        Keys(uses, &SpeakData::Chinese, "Chinese");
        Keys(uses, &TaskData::TaskDetail, "TaskDetail");
        Keys(uses, &TechnologyData::TechnologyName, "TechnologyName");
        Keys(uses, &TechnologyData::Introduction, "Introduction");
        Keys(uses, &TimerCheckData::Name, "Name");
        Keys(uses, &TipsData::Chinese, "Chinese");
        Keys(uses, &TradeRoutesData::TradeName, "TradeName");
        Keys(uses, &TradeRoutesData::Message, "Message");
        Keys(uses, &WarTechnologyData::TechnologyName, "TechnologyName");
        Keys(uses, &WarTechnologyData::Introduction, "Introduction");
        Keys(uses, &WeaponData::Name, "Name");
        Keys(uses, &WeaponData::Introduction, "Introduction");
        Keys(uses, &WeapondrawingData::DrawingName, "DrawingName");
        Keys(uses, &WeapondrawingData::Message, "Message");
        // A building's level texts are its LevelText followed by each level.
        for (const auto& row : Rows<BuildingData>())
            if (!row.LevelText.empty())
                for (int level = 1; level <= row.MaxLevel; ++level)
                    uses.push_back({row.LevelText + std::to_string(level),
                                    {"BuildingData", std::to_string(row.BuildingID), "LevelText"}});
        // Added after the content's uses on purpose: a key that both a row and the code name is
        // reported at the row, where it can be found more easily.
        for (std::string_view key : CodeTextKeys())
            uses.push_back({std::string(key), {"LanguageData", "", ""}});

        // Maps a language code to its column. A language added to kCoveredLanguages needs an entry
        // here too, because at() below throws for an unknown code.
        static const std::map<std::string_view, std::string LanguageData::*> columns = {
            {"zh", &LanguageData::zh}, {"en", &LanguageData::en}, {"zhTW", &LanguageData::zhTW},
            {"es", &LanguageData::es}, {"pt", &LanguageData::pt}, {"ja", &LanguageData::ja},
            {"ko", &LanguageData::ko}};
        // An index by text key, so that the many uses don't each scan the table. If a MessageID
        // occurs twice, emplace keeps the first row.
        std::map<std::string, const LanguageData*> rows;
        for (const auto& row : Rows<LanguageData>())
            rows.emplace(row.MessageID, &row);
        std::set<std::string> reported;
        for (const auto& [key, use] : uses) {
            // The set holds the keys already looked at, with or without a finding, and insert
            // reports false for a repeated one.
            if (!reported.insert(key).second) continue;
            auto it = rows.find(key);
            std::string missing;
            // Without a row, every covered language counts as missing; testing for that first also
            // keeps the end iterator from being dereferenced. A row that lacks two texts gives a
            // list such as "ja, ko".
            for (std::string_view lang : kCoveredLanguages)
                if (it == rows.end() || (it->second->*columns.at(lang)).empty())
                    missing += (missing.empty() ? "" : ", ") + std::string(lang);
            if (missing.empty()) continue;
            std::string what = it == rows.end() ? "has no LanguageData row" : "has no " + missing + " text";
            std::string message =
                "the text key \"" + key + "\" " + what + (use.key.empty() ? " (the code shows it)" : "") +
                "; every text a player sees needs " + std::to_string(kCoveredLanguages.size()) + " languages";
            // Written directly instead of through Flag, because by now the use is plain text and
            // the record it came from is no longer at hand.
            findings_.push_back({"language", use.table, use.key, use.column, std::move(message)});
        }
    }

    // Every reward list of the content (tasks, achievements, events, branch adventures,
    // islands, king letters, store offers), entry by entry.
    std::vector<int> Grants() const {
        // Repeated ids are kept, since Reachable counts how many entries grant a fertilizer
        // monster. Only ids are gathered, not amounts.
        std::vector<int> ids;
        // A 0 ends these lists and anything behind it is ignored: 501, 0, 505 grants only 501.
        auto upToZero = [&](const XintArray& list) {
            for (const auto& id : list) {
                if (id == 0) break;
                ids.push_back(id);
            }
        };
        for (const auto& row : Rows<TaskData>())
            upToZero(row.RewardID);
        for (const auto& row : Rows<AchievementData>())
            ids.push_back(row.RewardID);
        for (const auto& row : Rows<SpecialEventData>())
            upToZero(row.RewardID);
        for (const auto& row : Rows<BranchAdventureData>())
            upToZero(row.RewardID);
        for (const auto& row : Rows<ResourcesAdventureData>())
            ids.push_back(row.BaseRewardID);
        // King gifts come in pairs per goodwill step, so a 0 is just an empty place. Stopping
        // there, as upToZero does, would lose the gifts of the later steps.
        for (const auto& row : Rows<KingData>())
            for (const auto& id : row.GiftID)
                if (id != 0) ids.push_back(id);
        for (const auto& row : Rows<InPurchasingData>())
            upToZero(row.ItemsID);
        return ids;
    }

    // Looks for content that a player could never get or finish: animals and monsters that nothing
    // grants, tasks and recipes that need unobtainable items, and levels or buildings without what
    // they depend on.
    void Reachable() {
        std::vector<int> grants = Grants();
        // The set answers whether an id is granted at all; the list beside it still holds the
        // repeats for the monster count.
        std::set<int> granted(grants.begin(), grants.end());
        for (const auto& row : Rows<AnimalData>())
            if (!granted.count(row.AnimalID))
                Flag("reachable", row, "AnimalID", "no reward, king gift, event or offer grants this animal");
        for (const auto& row : Rows<FertilizerMonsterData>())
            if (!granted.count(row.MonsterID))
                Flag("reachable", row, "MonsterID",
                     "no reward, king gift, event or offer grants this fertilizer monster");
        // Ids from 6000 to 6999 count as fertilizer monsters here. With four such entries in the
        // reward lists, a task that asks for five can't be completed and is flagged below.
        int monsterGrants = static_cast<int>(
            std::count_if(grants.begin(), grants.end(), [](int id) { return id >= 6000 && id < 7000; }));
        for (const auto& row : Rows<TaskData>())
            if (row.TaskType == "fertilizerMonsterCount" && row.TargetValue > monsterGrants)
                Flag("reachable", row, "TargetValue",
                     "asks for " + std::to_string(static_cast<int>(row.TargetValue)) +
                         " fertilizer monsters; the content grants " + std::to_string(monsterGrants));

        const auto& roles = Rows<RoleData>();
        if (static_cast<int>(roles.size()) < kDismissalPigs)
            FlagTable("reachable", "RoleData",
                      std::to_string(roles.size()) + " pigs; the dismissal rule needs at least " +
                          std::to_string(kDismissalPigs));
        // The first two rows of RoleData are taken as the starting pigs, so reordering that table
        // changes which task rewards are flagged. The second condition keeps a table with fewer
        // than two rows in bounds.
        for (std::size_t i = 0; i < roles.size() && i < 2; ++i)
            for (const auto& task : Rows<TaskData>())
                for (const auto& id : task.RewardID)
                    if (id == roles[i].RoleID)
                        Flag("reachable", task, "RewardID",
                             "grants " + std::to_string(roles[i].RoleID) +
                                 ", a starting pig the player already owns");

        // Items that can be had: granted ones, the kinds the lands and research make, the
        // crops and fish that a seed or fry grows into, and the fixed products of the lands.
        std::set<int> obtainable = granted;
        // Goes by item type: an item of one of the listed kinds counts as obtainable even if no
        // reward grants it.
        for (const auto& item : Rows<ItemsData>()) {
            static const std::set<std::string_view> made = {"resources", "seed", "fry",
                                                            "wood",      "ore",  "fertilizer"};
            if (made.count(item.Type)) obtainable.insert(item.ItemID);
            // Crops and fish have no listed type of their own and are reached through the seed or
            // fry that names them in CorItemID; 0 means that it names none.
            if ((item.Type == "seed" || item.Type == "fry") && item.CorItemID != 0)
                obtainable.insert(item.CorItemID);
        }
        // These three have no reward or seed to be derived from. The refresh tickets 502 and 503
        // are left out, so they count as obtainable only through a reward or their item type.
        for (int id : {501, 504, 505})
            obtainable.insert(id);
        // Judges only ids from 1 to 999. An empty entry of 0 and the ids of other tables, such as
        // coffee 25000, pass without a finding.
        auto needItem = [&](const auto& row, const char* column, int id, const char* who) {
            if (id <= 0 || id >= 1000 || obtainable.count(id)) return;
            Flag("reachable", row, column,
                 std::string(who) + " " + std::to_string(id) + ", which no land, research or reward yields");
        };
        // The four loops cover what the content asks a player for: collecting tasks, dish
        // ingredients, the gifts kings want and the gifts pigs want.
        for (const auto& row : Rows<TaskData>())
            if (row.TaskType == "collectItem") needItem(row, "TaskTarget", row.TaskTarget, "collects");
        for (const auto& row : Rows<FoodData>())
            for (const auto& id : row.Resources)
                needItem(row, "Resources", id, "is cooked from");
        for (const auto& row : Rows<KingData>())
            for (const auto& id : row.GiftRequireID)
                needItem(row, "GiftRequireID", id, "wants");
        for (const auto& row : roles)
            for (const auto& id : row.GiftRequire)
                needItem(row, "GiftRequire", id, "wants");

        // Each level needs a dish of exactly that level and a route of TradeType 1 whose LevelMax
        // equals it; a route with LevelMax 5 doesn't cover level 4. An empty table is skipped here
        // and doesn't give five findings.
        for (int level = 1; level <= kTopLevel; ++level) {
            bool dish = false, route = false;
            for (const auto& row : Rows<FoodData>())
                dish = dish || row.FoodLevel == level;
            for (const auto& row : Rows<TradeRoutesData>())
                route = route || (row.TradeType == 1 && row.LevelMax == level);
            if (!dish && !Rows<FoodData>().empty())
                FlagTable("reachable", "FoodData",
                          "no dish of level " + std::to_string(level) + " for the restaurant");
            if (!route && !Rows<TradeRoutesData>().empty())
                FlagTable("reachable", "TradeRoutesData",
                          "no temporary trade route found at trade centre level " + std::to_string(level));
        }
        // Adds up comparisons, each worth 1 for a home building and 0 for any other.
        int homeBuildings = 0;
        for (const auto& row : Rows<BuildingData>())
            homeBuildings += row.BuildType == BuildingData::BuildEnum::Home;
        // SlotsOf leaves out rows noted as "building", so only real plots count. More plots than
        // home buildings is fine; fewer would leave some building without a place.
        int plots = static_cast<int>(SlotsOf("buildingPlot").size());
        if (plots < homeBuildings)
            FlagTable("reachable", "SlotData",
                      std::to_string(plots) + " building plots for " + std::to_string(homeBuildings) +
                          " home buildings; every home building needs a plot");
    }

    const TableSet& set_;
    // The caller's list, only ever appended to here.
    std::vector<TableFinding>& findings_;
};

}  // namespace

// Adds to the findings already in the list and doesn't clear it, so results of other checks can
// share it. No new entry means that these rules found nothing to report.
void CheckContentRules(const TableSet& set, std::vector<TableFinding>& findings) {
    ContentChecker(set, findings).Run();
}

}  // namespace tables
