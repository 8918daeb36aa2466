/*
 * Checks the rows of a TableSet against rules on their order, ids, lists, cross-references and
 * texts, and returns what it finds as a list of TableFinding. Validate builds a Checker, whose
 * constructor first gathers the keys of the tables; the rule groups then run one after another,
 * ask those keys whether a named row exists, and append to one shared findings list. A broken rule
 * adds a finding and the run goes on, so one call can report many problems. CheckContentRules
 * comes last and works on the same list. The rows are read through a const reference and stay
 * unchanged.
 */
#include "tables/TableValidator.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>

#include "tables/AchievementType.h"
#include "tables/AllTables.h"
#include "tables/ContentRules.h"
#include "tables/ItemIdBlocks.h"
#include "tables/TableCells.h"
#include "tables/TaskScene.h"
#include "tables/TaskType.h"

namespace tables {

// Gives one line such as "[item-levels] ItemsData: no fish at level 3". The key and the space
// before it appear only for a finding on a row; findings on a whole table carry an empty key.
std::string TableFinding::Text() const {
    std::string out = "[" + rule + "] " + table;
    if (!key.empty()) out += " " + key;
    return out + ": " + message;
}

namespace {

// The block of an id in the item id space; ids from 26000 on are of no kind and have no table.
struct Block {
    // The enum name of the block's kind. Reward compares it with "pig" and prints it in its
    // message.
    std::string_view kind;
    // The class name of the table that holds the rows of these ids. Empty for an id outside every
    // block, which is how ItemRef picks its wording.
    std::string_view table;
    // Whether a reward list may name ids of this block. Reward reads it; pigs can pass by a
    // separate exception there.
    bool granted;
};
// Turns "no block" into a value with an empty table name and granted false, so callers need no
// null test. The name of the kind is dereferenced unchecked: each kind used by a block must have
// an enum name.
Block BlockOf(int id) {
    const ItemIdBlock* block = FindItemIdBlock(id);
    if (!block) return {"unknow", "", false};
    return {*EnumName(block->kind), block->table, block->granted};
}

// The keys that Animations looks for in PigAnimationData. The list is built on the first call and
// kept; its views point at string literals, so they stay valid for the whole run. A name added
// here makes a row of that name mandatory.
const std::vector<std::string_view>& PigAnimations() {
    static const std::vector<std::string_view> names = {"CatchBugDown",
                                                        "CatchBugLeft",
                                                        "CatchBugRight",
                                                        "CatchBugUp",
                                                        "Clap",
                                                        "CleanAnimal",
                                                        "CrouchDown",
                                                        "CrouchLeft",
                                                        "CrouchRight",
                                                        "CrouchUp",
                                                        "FeedAnimal",
                                                        "FeedFish",
                                                        "Harvest_Farm",
                                                        "Harvest_Fish",
                                                        "IdleDown",
                                                        "IdleUp",
                                                        "LumberingCutLeft",
                                                        "LumberingCutRight",
                                                        "LumberingDown",
                                                        "LumberingIdleLeft",
                                                        "LumberingIdleRight",
                                                        "LumberingLeft",
                                                        "LumberingPutWood",
                                                        "LumberingRight",
                                                        "LumberingUp",
                                                        "MiningDown",
                                                        "MiningPutMine",
                                                        "MiningUp",
                                                        "MiningWalkRight",
                                                        "Music1",
                                                        "Music2",
                                                        "PutFish",
                                                        "ReadBook",
                                                        "RunDown",
                                                        "RunLeft",
                                                        "RunRight",
                                                        "RunUp",
                                                        "Seed",
                                                        "Sit",
                                                        "SitChair",
                                                        "SitChairUp",
                                                        "SitDrink",
                                                        "SitEat",
                                                        "SitUp",
                                                        "Sleep",
                                                        "SleepAwake",
                                                        "Swim1",
                                                        "Swim2",
                                                        "Swim3",
                                                        "TradeIn",
                                                        "TradeOut",
                                                        "TripDown",
                                                        "TripLeft",
                                                        "TripRight",
                                                        "TripUp",
                                                        "WalkDown",
                                                        "WalkLeft",
                                                        "WalkRight",
                                                        "WalkUp",
                                                        "Watering",
                                                        "WriteDown",
                                                        "WriteUp"};
    return names;
}

// Member names of the enumerations that table texts name.
const std::set<std::string_view> kSpeakTypes = {"startWork", "run", "rest", "sleep", "finshWork"};
// The word "null" is a kind of its own here: an item whose Type holds that text passes, while an
// empty Type is flagged by Texts.
const std::set<std::string_view> kItemKinds = {"resources",      "fertilizer",    "wood",  "ore",
                                               "seed",           "crop",          "fruit", "fry",
                                               "freshwaterFish", "saltwaterFish", "other", "null"};
// "fight" and "boss" make a level's FightID matter and "special" its SpecialEventID, see
// References. "explore" asks for no further row.
const std::set<std::string_view> kStepKinds = {"explore", "fight", "boss", "special"};
// The words allowed in OtherRewardType of ResourcesAdventureData.
const std::set<std::string_view> kIslandRewards = {"wood", "ore", "seedAndFry", "weapon"};
// Compared with the first entry of a book's Type list; later entries are not looked at.
const std::set<std::string_view> kBookAttributes = {"power", "intelligence", "diligent", "luck"};

// Holds the state of one validation: the set under test, the keys of its tables and the findings
// so far. It keeps only a reference to the set, so the set must outlive it, and it is meant for a
// single Run, which moves the findings out.
class Checker {
  public:
    // Gathers the keys before any rule runs, because Has looks at these keys and not at the rows.
    // A rule called earlier would find every reference broken.
    explicit Checker(const TableSet& set) : set_(set) {
// SNOUT_ALL_TABLES expands this once per table, so a table added to that list gets its keys
// collected without an edit here. The set is const, so a table that was never filled yields an
// empty list of rows and adds no key.
#define SNOUT_COLLECT_KEYS(Name)             \
    for (const auto& row : set.Rows<Name>()) \
        KeysOf<Name>().insert(KeyOf(row));
        SNOUT_ALL_TABLES(SNOUT_COLLECT_KEYS)
#undef SNOUT_COLLECT_KEYS
    }

    // The groups read the set and the keys but not each other's findings, so their order decides
    // just the order of the report. A new group has to be called here to take effect.
    std::vector<TableFinding> Run() {
        Orders();
        Blocks();
        Lists();
        References();
        Pools();
        Animations();
        Rewards();
        RequiredRows();
        Texts();
        ItemLevels();
        // A member is not moved implicitly on return, so without the move the whole list would be
        // copied. The Checker's own list is not to be relied on afterwards.
        return std::move(findings_);
    }

  private:
    // Each table has its own key type, so the sets are stored as shared_ptr<void> under the class
    // name and cast back here. The cast holds because a slot is made and read with the same Rec;
    // two tables with one class name would break it. A table without rows gets an empty set on
    // first use, so Has answers false for it.
    template <TableRecord Rec>
    std::set<typename Rec::TableKey>& KeysOf() {
        // Stops the build when a table type is only declared and its header is not included, since
        // sizeof needs the complete type.
        static_assert(sizeof(Rec) > 0);
        auto& slot = keys_[std::string(Rec::kClassName)];
        if (!slot) slot = std::make_shared<std::set<typename Rec::TableKey>>();
        return *std::static_pointer_cast<std::set<typename Rec::TableKey>>(slot);
    }
    // A lookup in a sorted set, where TableSet::Find walks the rows from the start. The rules use
    // Find where they need the contents of the row and not just its existence.
    template <TableRecord Rec>
    bool Has(const typename Rec::TableKey& key) {
        return KeysOf<Rec>().count(key) > 0;
    }
    template <TableRecord Rec>
    const std::vector<Rec>& Rows() const {
        return set_.Rows<Rec>();
    }

    // Records a finding on one row under its table and key. The fourth field stays empty; Text
    // does not print it.
    template <TableRecord Rec>
    void Flag(const char* rule, const Rec& row, std::string message) {
        findings_.push_back(
            {rule, std::string(Rec::kClassName), KeyText(KeyOf(row)), "", std::move(message)});
    }
    // For findings that belong to no single row, such as a row that is missing altogether. The key
    // stays empty, so Text prints the table name alone.
    void FlagTable(const char* rule, std::string_view table, std::string message) {
        findings_.push_back({rule, std::string(table), "", "", std::move(message)});
    }

    // Whether an id of any kind has its row in the table of its block.
    bool ItemExists(int id) {
        // Maps a table name known at run time to a record type fixed at compile time, hence one
        // line per table. A block whose table has no line here ends at the final false, and every
        // reference into it would be reported as missing, so a new block needs its line too.
        Block b = BlockOf(id);
        std::string_view t = b.table;
        if (t == "ItemsData") return Has<ItemsData>(id);
        if (t == "WeaponData") return Has<WeaponData>(id);
        if (t == "WeapondrawingData") return Has<WeapondrawingData>(id);
        if (t == "FoodData") return Has<FoodData>(id);
        if (t == "RoleData") return Has<RoleData>(id);
        if (t == "AnimalData") return Has<AnimalData>(id);
        if (t == "FertilizerMonsterData") return Has<FertilizerMonsterData>(id);
        if (t == "BookData") return Has<BookData>(id);
        if (t == "TechnologyData") return Has<TechnologyData>(id);
        if (t == "WarTechnologyData") return Has<WarTechnologyData>(id);
        if (t == "TaskData") return Has<TaskData>(id);
        if (t == "SkillData") return Has<SkillData>(id);
        if (t == "SpecialEventData") return Has<SpecialEventData>(id);
        if (t == "SpeakData") return Has<SpeakData>(id);
        if (t == "KingData") return Has<KingData>(id);
        if (t == "EnemyData") return Has<EnemyData>(id);
        if (t == "TradeRoutesData") return Has<TradeRoutesData>(id);
        if (t == "BranchAdventureData") return Has<BranchAdventureData>(id);
        if (t == "AchievementData") return Has<AchievementData>(id);
        if (t == "FertilizerFodderData") return Has<FertilizerFodderData>(id);
        if (t == "InPurchasingData") return Has<InPurchasingData>(id);
        if (t == "TipsData") return Has<TipsData>(id);
        if (t == "BuildingData") return Has<BuildingData>(id);
        if (t == "DecorationData") return Has<DecorationData>(id);
        if (t == "CoffeeData") return Has<CoffeeData>(id);
        // Reached for an id outside every block, whose table name is empty.
        return false;
    }
    // Checks a column that may name an item of any kind. 0 stands for "no item" and passes. The
    // message tells two failures apart: an id that no block covers, and an id whose block is known
    // but whose table lacks the row.
    template <TableRecord Rec>
    void ItemRef(const Rec& row, std::string_view column, int id) {
        if (id == 0) return;
        if (!ItemExists(id)) {
            Block b = BlockOf(id);
            Flag("reference", row,
                 std::string(column) + " names " + std::to_string(id) +
                     (b.table.empty() ? std::string(", an id outside every block")
                                      : ", which has no row in " + std::string(b.table)));
        }
    }
    // Checks a column that names rows of one known table. Unlike ItemRef it makes no exception for
    // 0: callers whose column uses 0 for "none" test for that first, as References does with
    // SkillID.
    template <TableRecord Target, TableRecord Rec>
    void Ref(const Rec& row, std::string_view column, const typename Target::TableKey& id) {
        if (!Has<Target>(id))
            Flag("reference", row,
                 std::string(column) + " names " + KeyText(id) + ", which has no row in " +
                     std::string(Target::kClassName));
    }

    // An id list ending at its first 0 with a parallel count list: no id after the 0, a count
    // above 0 for every id before it. Returns the ids in use.
    template <TableRecord Rec>
    std::vector<int> EndedList(const Rec& row, std::string_view idsName, const XintArray& ids,
                               std::string_view countsName, const XintArray* counts) {
        // Example: ids 7, 9, 0, 4 give end = 2. Entry 3 holds 4 after the first 0 and is flagged,
        // the result is 7, 9, and the count list needs two entries above 0.
        std::vector<int> used;
        // Starts at the full size, so a list without any 0 counts as used to its last entry.
        std::size_t end = ids.size();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == 0) {
                end = i;
                break;
            }
        for (std::size_t i = end; i < ids.size(); ++i)
            if (ids[i] != 0) {
                Flag("list-end", row,
                     std::string(idsName) + " holds " + std::to_string(static_cast<int>(ids[i])) +
                         " after its first 0 (entry " + std::to_string(i) + "), which is never read");
                // One finding per list is enough: further ids behind the 0 have the same cause.
                break;
            }
        for (std::size_t i = 0; i < end; ++i)
            used.push_back(ids[i]);
        // A null counts pointer means that the list has no count column, as with EnemyID. Only the
        // rule about the 0 applies then.
        if (counts) Parallel(row, idsName, used.size(), countsName, *counts);
        return used;
    }
    // Every one of the first `n` entries has its count, above 0.
    template <TableRecord Rec>
    void Parallel(const Rec& row, std::string_view idsName, std::size_t n, std::string_view countsName,
                  const XintArray& counts) {
        // Must come before the loop and return, because the loop indexes the counts up to n - 1.
        // Counts beyond n are not looked at, and n = 0 passes with any list.
        if (counts.size() < n) {
            Flag("parallel-count", row,
                 std::string(countsName) + " has " + std::to_string(counts.size()) + " entries for the " +
                     std::to_string(n) + " of " + std::string(idsName));
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            if (counts[i] <= 0) {
                Flag("parallel-count", row,
                     std::string(countsName) + " entry " + std::to_string(i) + " is " +
                         std::to_string(static_cast<int>(counts[i])) + ", not above 0");
                // Reports the first bad count only. With counts 3, 0, -1 for three ids, entry 1 is
                // named and entry 2 is not.
                return;
            }
    }
    // A list that must be at least `n` entries long.
    template <TableRecord Rec, typename List>
    void AtLeast(const Rec& row, std::string_view name, const List& list, std::size_t n,
                 std::string_view why) {
        // Tests the length alone: longer lists pass and the entries are not read. It returns
        // nothing, so a caller that goes on to index the list must bound its own loop. The reason
        // text ends up in brackets in the message.
        if (list.size() < n)
            Flag("parallel-count", row,
                 std::string(name) + " has " + std::to_string(list.size()) + " entries, " +
                     std::to_string(n) + " needed (" + std::string(why) + ")");
    }

    // Two rules on row order. RoleData must not fall in Potential over the whole table, and equal
    // neighbours are fine. RoleEntryData must strictly rise in Value, but just among rows of the
    // same EntryType.
    void Orders() {
        const RoleData* prev = nullptr;
        for (const auto& row : Rows<RoleData>()) {
            if (prev && row.Potential < prev->Potential)
                Flag("order", row,
                     "Potential " + std::to_string(static_cast<int>(row.Potential)) + " comes after " +
                         std::to_string(static_cast<int>(prev->Potential)) + " of " + KeyText(prev->RoleID) +
                         "; rows must ascend by Potential");
            // Moves on even after a flagged row, so each row is compared with its direct
            // neighbour. Potentials 1, 3, 2, 2 give one finding, on the third row; the fourth
            // equals its predecessor and passes.
            prev = &row;
        }
        // The latest row seen of each EntryType. Rows of different types may therefore be mixed in
        // the table without disturbing the comparison.
        std::map<int, const RoleEntryData*> last;
        for (const auto& row : Rows<RoleEntryData>()) {
            // try_emplace stores the row when its type is new and otherwise leaves the older row
            // in place, which is then the one to compare with. The pointers stay valid because the
            // rows are not changed during the check.
            auto [it, fresh] = last.try_emplace(row.EntryType, &row);
            if (!fresh) {
                // Equal values are flagged as well: 5 followed by 5 within one type is an error, 5
                // followed by 6 is not.
                if (row.Value <= it->second->Value)
                    Flag("order", row,
                         "Value " + std::to_string(static_cast<int>(row.Value)) + " does not rise above " +
                             std::to_string(static_cast<int>(it->second->Value)) + " of " +
                             KeyText(it->second->EntryID) + " within EntryType " +
                             std::to_string(static_cast<int>(row.EntryType)));
                it->second = &row;
            }
        }
    }

    // The end is exclusive, and the message prints end - 1 as the last valid id. With first 100
    // and end 200, id 199 passes and 200 is flagged with "100 to 199".
    template <TableRecord Rec>
    void InBlock(int first, int end) {
        for (const auto& row : Rows<Rec>()) {
            int id = KeyOf(row);
            // Farm plots and fish ponds read the row 0 of FertilizerFodderData when nothing is applied.
            if (id == 0 && std::string_view(Rec::kClassName) == "FertilizerFodderData") continue;
            if (id < first || id >= end)
                Flag("id-block", row,
                     "the id lies outside the block " + std::to_string(first) + " to " +
                         std::to_string(end - 1));
        }
    }
    // Takes the limits from the block registered under the table's class name, so they are not
    // repeated here. A table without a block is passed over without a finding.
    template <TableRecord Rec>
    void InOwnBlock() {
        const ItemIdBlock* block = FindItemIdBlock(std::string_view(Rec::kClassName));
        if (block) InBlock<Rec>(block->first, block->end);
    }
    // Demands the ids in row order, not just as a complete set: 2, 1 fails at its first row.
    template <TableRecord Rec>
    void Numbered() {
        int expect = 1;
        for (const auto& row : Rows<Rec>()) {
            if (KeyOf(row) != expect) {
                Flag("id-block", row,
                     "ids must run 1, 2, 3 ... without gaps; " + std::to_string(expect) + " expected");
                // After one gap the following rows would be off as well, so the check stops. Ids
                // 1, 2, 4, 5 give a single finding on 4, with 3 expected.
                return;
            }
            ++expect;
        }
    }

    // Checks that ids lie where the id space puts them. BlockOf finds an item's table from its id
    // alone, so a row outside its table's block could not be found by a reference to it.
    void Blocks() {
        InOwnBlock<ItemsData>();
        InOwnBlock<WeaponData>();
        InOwnBlock<WeapondrawingData>();
        InOwnBlock<FoodData>();
        InOwnBlock<RoleData>();
        InOwnBlock<AnimalData>();
        InOwnBlock<FertilizerMonsterData>();
        InOwnBlock<BookData>();
        InOwnBlock<TechnologyData>();
        InOwnBlock<WarTechnologyData>();
        InOwnBlock<TaskData>();
        InOwnBlock<SkillData>();
        InOwnBlock<SpecialEventData>();
        InOwnBlock<SpeakData>();
        InOwnBlock<KingData>();
        InOwnBlock<EnemyData>();
        InOwnBlock<TradeRoutesData>();
        InOwnBlock<BranchAdventureData>();
        InOwnBlock<AchievementData>();
        InOwnBlock<FertilizerFodderData>();
        InOwnBlock<InPurchasingData>();
        InOwnBlock<TipsData>();
        InOwnBlock<BuildingData>();
        InOwnBlock<DecorationData>();
        InOwnBlock<CoffeeData>();
        for (const auto& row : Rows<WeaponData>()) {
            int id = row.WeaponID;
            // The slot follows from the id, and WeaponType must say the same. The ranges in the
            // message are plain text in this function, so a change to the ranges in WeaponIds
            // needs the same change here.
            int slot = WeaponIds::SlotOf(id);
            if (row.WeaponType != slot)
                Flag("id-block", row,
                     "WeaponType " + std::to_string(static_cast<int>(row.WeaponType)) +
                         " disagrees with the id range (" +
                         (slot == 1   ? "weapons up to 1099"
                          : slot == 2 ? "shields 1100 to 1199"
                                      : "tools from 1200") +
                         ")");
        }
        // These two tables are checked for gapless numbering from 1 and not for a block.
        Numbered<AdventureData>();
        Numbered<PigVisitorData>();
    }

    // Checks the shape of list columns: where they end and whether lists read side by side are
    // long enough. Whether the ids in them exist is left to References, so one entry can be
    // flagged by both.
    void Lists() {
        for (const auto& row : Rows<RoleData>())
            EndedList(row, "GiftRequire", row.GiftRequire, "GiftCount", &row.GiftCount);
        for (const auto& row : Rows<WeapondrawingData>())
            EndedList(row, "Resources", row.Resources, "Count", &row.Count);
        for (const auto& row : Rows<SpecialEventData>())
            EndedList(row, "RewardID", row.RewardID, "RewardCount", &row.RewardCount);
        for (const auto& row : Rows<BranchAdventureData>()) {
            EndedList(row, "RewardID", row.RewardID, "RewardCount", &row.RewardCount);
            EndedList(row, "EnemyID", row.EnemyID, "", nullptr);
        }
        for (const auto& row : Rows<ResourcesAdventureData>()) {
            EndedList(row, "EnemyID", row.EnemyID, "", nullptr);
            // OtherRewardLevel sets the length here: with three levels, both OtherRewardCount and
            // Rate need at least three entries.
            AtLeast(row, "OtherRewardCount", row.OtherRewardCount, row.OtherRewardLevel.size(),
                    "one per OtherRewardLevel");
            AtLeast(row, "Rate", row.Rate, row.OtherRewardLevel.size(), "one per OtherRewardLevel");
        }
        for (const auto& row : Rows<TaskData>())
            EndedList(row, "RewardID", row.RewardID, "RewardCount", &row.RewardCount);
        for (const auto& row : Rows<InPurchasingData>())
            EndedList(row, "ItemsID", row.ItemsID, "ItemsCount", &row.ItemsCount);
        for (const auto& row : Rows<FoodData>()) {
            // A 0 does not end a food's Resources; it leaves one place empty. So EndedList does
            // not fit, and entries after a 0 are checked like the others.
            AtLeast(row, "Count", row.Count, row.Resources.size(), "one per Resources entry");
            // Bounded by both lists, because AtLeast reports a short Count but does not stop the
            // check. Resources 5, 0, 7 with Count 1, 0, 0 gives one finding, for entry 2; entry 1
            // names nothing and needs no count.
            for (std::size_t i = 0; i < row.Resources.size() && i < row.Count.size(); ++i)
                if (row.Resources[i] != 0 && row.Count[i] <= 0)
                    Flag("parallel-count", row, "Count entry " + std::to_string(i) + " is not above 0");
        }
        // A generic lambda, since the two technology tables are different types with the same
        // column names.
        auto research = [&](const auto& row) {
            AtLeast(row, "ResourcesCount", row.ResourcesCount, row.ResourcesID.size(),
                    "one per ResourcesID entry");
            // Entry i may hold 0 or exactly i + 1, as the position decides what is charged.
            // ResourcesID 1, 0, 3 passes, while 2 in entry 0 is flagged: it shows item 2 but item
            // 1 is charged.
            for (std::size_t i = 0; i < row.ResourcesID.size(); ++i)
                if (row.ResourcesID[i] != 0 && row.ResourcesID[i] != static_cast<int>(i) + 1)
                    Flag("parallel-count", row,
                         "ResourcesID entry " + std::to_string(i) + " shows item " +
                             std::to_string(static_cast<int>(row.ResourcesID[i])) +
                             " but the research charges item " + std::to_string(i + 1));
        };
        for (const auto& row : Rows<TechnologyData>())
            research(row);
        for (const auto& row : Rows<WarTechnologyData>())
            research(row);
        for (const auto& row : Rows<KingData>()) {
            // The full length of GiftRequireID is the number of goodwill steps; a 0 does not
            // shorten it. Three steps need three required counts, six gifts and three letters.
            // GiftCount is measured against the actual length of GiftID, so eight gifts need eight
            // counts even though six would do.
            std::size_t g = row.GiftRequireID.size();
            Parallel(row, "GiftRequireID", g, "GiftRequireCount", row.GiftRequireCount);
            AtLeast(row, "GiftID", row.GiftID, 2 * g, "two per goodwill step");
            AtLeast(row, "GiftCount", row.GiftCount, row.GiftID.size(), "one per GiftID entry");
            AtLeast(row, "LetterMessage", row.LetterMessage, g, "one per goodwill step");
        }
        for (const auto& row : Rows<LogicData>()) {
            AtLeast(row, "ConditionValueArray", row.ConditionValueArray, row.ConditionNameArray.size(),
                    "one per ConditionNameArray entry");
            AtLeast(row, "ActiceValueArray", row.ActiceValueArray, row.ActiveNameArray.size(),
                    "one per ActiveNameArray entry");
        }
        for (const auto& row : Rows<BuildingData>()) {
            AtLeast(row, "ResourceCount", row.ResourceCount, 3, "coin, wood and stone are shown");
            AtLeast(row, "ResourceAdd", row.ResourceAdd, row.ResourceCount.size(),
                    "one per ResourceCount entry");
            // A negative MaxLevel is raised to 0 before the cast. Cast directly, -1 would become a
            // huge unsigned number and the finding would ask for that many models.
            AtLeast(row, "BuildingPrefab", row.BuildingPrefab,
                    static_cast<std::size_t>(std::max(0, row.MaxLevel.Value())), "one model per level");
            // AtLeast sets only lower limits, so the upper limit on levels needs its own test.
            if (row.MaxLevel > 5) Flag("parallel-count", row, "MaxLevel is above 5");
        }
        for (const auto& row : Rows<TradeRoutesData>()) {
            AtLeast(row, "Resources1Count", row.Resources1Count, 5, "one per route level");
            AtLeast(row, "Rate", row.Rate, 5, "one per route level");
        }
        for (const auto& row : Rows<LumberingMiningData>())
            AtLeast(row, "LevelRate", row.LevelRate, 5, "item levels 1 to 5");
        // The highest MaxLevel among the market buildings, and at least 1, so that the lists below
        // need one entry even when no market building exists. Markets with 3 and 5 levels give 5.
        // Starting at 1 also keeps the later cast to size_t from seeing a negative number.
        int marketLevels = 1;
        for (const auto& b : Rows<BuildingData>())
            if (b.BuildingType == BuildingData::BuildingEnum::market)
                marketLevels = std::max(marketLevels, b.MaxLevel.Value());
        for (const auto& row : Rows<MarketData>()) {
            auto n = static_cast<std::size_t>(marketLevels);
            AtLeast(row, "CargoTypeCount_Sell", row.CargoTypeCount_Sell, n, "one per market level");
            AtLeast(row, "CargoCount_Sell", row.CargoCount_Sell, n, "one per market level");
            AtLeast(row, "CargoTypeCount_Wanted", row.CargoTypeCount_Wanted, n, "one per market level");
            AtLeast(row, "CargoCount_Wanted", row.CargoCount_Wanted, n, "one per market level");
        }
        // Only seeds and fry have a required number of pictures; the other item kinds pass with
        // any length.
        for (const auto& row : Rows<ItemsData>()) {
            if (row.Type == "seed")
                AtLeast(row, "AnimatorArrary", row.AnimatorArrary, 6, "the six growth pictures of a field");
            if (row.Type == "fry")
                AtLeast(row, "AnimatorArrary", row.AnimatorArrary, 3, "the three growth pictures of a pond");
        }
        for (const auto& row : Rows<SkillData>())
            if (row.value.empty()) Flag("parallel-count", row, "value has no entry for level 1");
        // An empty Type list is reported here. Texts skips such a book, so it is not flagged a
        // second time there.
        for (const auto& row : Rows<BookData>()) {
            AtLeast(row, "Type", row.Type, 1, "the attribute it raises");
            AtLeast(row, "Value", row.Value, 1, "the points it adds");
        }
        for (const auto& row : Rows<ResourcesGiftData>())
            AtLeast(row, "Level", row.Level, 1, "the first gift level");
    }

    // Checks that ids in the tables name existing rows. ItemRef serves columns that may hold any
    // kind of item, Ref those tied to one table.
    void References() {
        for (const auto& row : Rows<ItemsData>()) {
            if (row.Type != "seed" && row.Type != "fry") continue;
            int cor = row.CorItemID;
            // Find and not Has, because the kind of the target is needed below.
            const ItemsData* target = set_.Find<ItemsData>(cor);
            if (!target) {
                Flag("reference", row,
                     "CorItemID names " + std::to_string(cor) + ", which has no row in ItemsData");
                // Without a target row there is no kind to compare, and the code below would read
                // through a null pointer.
                continue;
            }
            // A seed must lead to a crop or a fruit, a fry to one of the two fish kinds. The first
            // loop line has already dropped all other kinds, so "not a seed" means fry here.
            bool fits = row.Type == "seed"
                            ? (target->Type == "crop" || target->Type == "fruit")
                            : (target->Type == "freshwaterFish" || target->Type == "saltwaterFish");
            if (!fits)
                Flag("reference", row,
                     "CorItemID names " + std::to_string(cor) + " of kind " + target->Type + ", which a " +
                         row.Type + " cannot grow into");
        }
        // Stops at the first 0, the end of the list as EndedList sees it. An id behind the 0 is
        // reported by Lists as never read and is not looked up here. The other loops with this
        // condition follow the same rule.
        for (const auto& row : Rows<RoleData>())
            for (std::size_t i = 0; i < row.GiftRequire.size() && row.GiftRequire[i] != 0; ++i)
                ItemRef(row, "GiftRequire", row.GiftRequire[i]);
        // Here 0 means that the column is unused. Ref would look for a row 0, so the test has to
        // come first, as it does for SkillID below.
        for (const auto& row : Rows<SkillData>())
            if (row.TargetAdditionID != 0)
                Ref<RoleAdditionData>(row, "TargetAdditionID", row.TargetAdditionID.Value());
        for (const auto& row : Rows<WeaponData>())
            if (row.SkillID != 0) Ref<SkillData>(row, "SkillID", row.SkillID.Value());
        for (const auto& row : Rows<EnemyData>())
            if (row.SkillID != 0) Ref<SkillData>(row, "SkillID", row.SkillID.Value());
        for (const auto& row : Rows<WeapondrawingData>())
            for (std::size_t i = 0; i < row.Resources.size() && row.Resources[i] != 0; ++i)
                ItemRef(row, "Resources", row.Resources[i]);
        for (const auto& row : Rows<AdventureData>()) {
            // Whether FightID and SpecialEventID must be valid depends on the steps in use. A
            // level with just "explore" steps may hold any FightID, while one "boss" step is
            // enough to require a FightData row.
            bool fight = false, special = false;
            for (const auto& step : row.AdventureType) {
                // An empty step ends the list; what follows it is ignored, in Pools and Texts too.
                if (step.empty()) break;
                fight = fight || step == "fight" || step == "boss";
                special = special || step == "special";
            }
            if (fight) Ref<FightData>(row, "FightID", row.FightID.Value());
            if (special) Ref<SpecialEventData>(row, "SpecialEventID", row.SpecialEventID.Value());
        }
        for (const auto& row : Rows<SpecialEventData>())
            for (std::size_t i = 0; i < row.RewardID.size() && row.RewardID[i] != 0; ++i)
                ItemRef(row, "RewardID", row.RewardID[i]);
        for (const auto& row : Rows<BranchAdventureData>()) {
            // Checked without a test for 0, so each branch adventure must name an existing pig
            // row.
            Ref<RoleData>(row, "Precondition", row.Precondition.Value());
            for (std::size_t i = 0; i < row.EnemyID.size() && row.EnemyID[i] != 0; ++i)
                Ref<EnemyData>(row, "EnemyID", row.EnemyID[i].Value());
            for (std::size_t i = 0; i < row.RewardID.size() && row.RewardID[i] != 0; ++i)
                ItemRef(row, "RewardID", row.RewardID[i]);
        }
        for (const auto& row : Rows<ResourcesAdventureData>()) {
            ItemRef(row, "BaseRewardID", row.BaseRewardID);
            for (std::size_t i = 0; i < row.EnemyID.size() && row.EnemyID[i] != 0; ++i)
                Ref<EnemyData>(row, "EnemyID", row.EnemyID[i].Value());
        }
        for (const auto& row : Rows<AchievementData>())
            ItemRef(row, "RewardID", row.RewardID);
        for (const auto& row : Rows<TaskData>()) {
            for (std::size_t i = 0; i < row.RewardID.size() && row.RewardID[i] != 0; ++i)
                ItemRef(row, "RewardID", row.RewardID[i]);
            // The meaning of TaskTarget depends on the task type: an item id for collectItem, a
            // slot id for unlockAndUpgradeSlot. In both cases 0 passes, here through the early
            // return of ItemRef. For other types the number is not checked as a reference.
            if (row.TaskType == "collectItem") ItemRef(row, "TaskTarget", row.TaskTarget);
            if (row.TaskType == "unlockAndUpgradeSlot" && row.TaskTarget != 0)
                Ref<SlotData>(row, "TaskTarget", row.TaskTarget.Value());
        }
        // A building's own key is also the key of its slot, so each building needs a SlotData row
        // with the same number. LumberingMiningData and ZooData share their keys with SlotData in
        // the same way below.
        for (const auto& row : Rows<BuildingData>())
            Ref<SlotData>(row, "BuildingID (its slot)", row.BuildingID);
        for (const auto& row : Rows<LandAndSlotData>())
            for (const auto& id : row.CorrespondingID)
                Ref<SlotData>(row, "CorrespondingID", id.Value());
        for (const auto& row : Rows<LumberingMiningData>())
            Ref<SlotData>(row, "LandID (its slot)", row.LandID);
        for (const auto& row : Rows<ZooData>())
            Ref<SlotData>(row, "SlotID (its slot)", row.SlotID);
        for (const auto& row : Rows<FertilizerFodderData>())
            ItemRef(row, "ResourceID", row.ResourceID);
        for (const auto& row : Rows<FoodData>())
            for (const auto& id : row.Resources)
                ItemRef(row, "Resources", id);
        // Both gift lists are walked to their full length, as their steps go by position. A 0 in
        // the middle is skipped by ItemRef and does not hide the ids after it.
        for (const auto& row : Rows<KingData>()) {
            for (const auto& id : row.GiftRequireID)
                ItemRef(row, "GiftRequireID", id);
            for (const auto& id : row.GiftID)
                ItemRef(row, "GiftID", id);
        }
        for (const auto& row : Rows<InPurchasingData>()) {
            ItemRef(row, "CostID", row.CostID);
            for (std::size_t i = 0; i < row.ItemsID.size() && row.ItemsID[i] != 0; ++i)
                ItemRef(row, "ItemsID", row.ItemsID[i]);
        }
        for (const auto& row : Rows<TradeRoutesData>()) {
            ItemRef(row, "Resources1", row.Resources1);
            ItemRef(row, "Resources2", row.Resources2);
        }
        for (const auto& row : Rows<SpecialCargoData>()) {
            Ref<SpecialTradesmanData>(row, "TradesManID", row.TradesManID.Value());
            ItemRef(row, "CargoID", row.CargoID);
        }
        for (const auto& row : Rows<SpecialTradesmanData>())
            if (row.Condition != 0) Ref<KingData>(row, "Condition", row.Condition.Value());
        for (const auto& row : Rows<TechnologyData>())
            for (const auto& id : row.ResourcesID)
                ItemRef(row, "ResourcesID", id);
        for (const auto& row : Rows<WarTechnologyData>())
            for (const auto& id : row.ResourcesID)
                ItemRef(row, "ResourcesID", id);
        for (const auto& row : Rows<MarketData>())
            if (row.MarketType == MarketData::MarketEnum::None) Flag("reference", row, "MarketType is None");
    }

    // Checks that a choice by properties has at least one candidate: a weapon for each drawing,
    // enemies for each fight. No id links these rows, so References cannot notice a gap.
    void Pools() {
        for (const auto& drawing : Rows<WeapondrawingData>()) {
            bool found = false;
            // Type and level must match in the same weapon row. A drawing of type 1 and level 3 is
            // not served by a type 1 weapon of level 2 together with a type 2 weapon of level 3.
            for (const auto& w : Rows<WeaponData>())
                found = found || (w.WeaponType == drawing.DrawingType && w.Level == drawing.WeaponLevel);
            if (!found)
                Flag("weapon-pool", drawing,
                     "no WeaponData row of WeaponType " +
                         std::to_string(static_cast<int>(drawing.DrawingType)) + " and Level " +
                         std::to_string(static_cast<int>(drawing.WeaponLevel)) + " to forge");
        }
        for (const auto& level : Rows<AdventureData>()) {
            const FightData* fight = set_.Find<FightData>(level.FightID);
            // A level with fight steps and no FightData row is already reported by References.
            // Without the row there is no EnemyLevel to search for.
            if (!fight) continue;
            bool needFight = false, needBoss = false;
            for (const auto& step : level.AdventureType) {
                if (step.empty()) break;
                // A boss step counts as a fight too, so it asks for both a plain enemy and a boss
                // of the level. A level whose only step is "boss" is flagged when all enemies of
                // that BaseLevel are bosses.
                needFight = needFight || step == "fight" || step == "boss";
                needBoss = needBoss || step == "boss";
            }
            bool plain = false, boss = false;
            for (const auto& e : Rows<EnemyData>()) {
                // The level must match exactly; enemies of nearby levels do not fill the pool. The
                // next line sets one of the two flags, depending on the enemy.
                if (e.BaseLevel != fight->EnemyLevel) continue;
                (e.IsBoss ? boss : plain) = true;
            }
            if (needFight && !plain)
                Flag("fight-pool", level,
                     "no enemy that is no boss has BaseLevel " +
                         std::to_string(static_cast<int>(fight->EnemyLevel)) + " for FightData " +
                         std::to_string(fight->FightID));
            if (needBoss && !boss)
                Flag("fight-pool", level,
                     "no boss has BaseLevel " + std::to_string(static_cast<int>(fight->EnemyLevel)) +
                         " for its boss step");
        }
    }

    // Works in one direction: each listed name needs a row, while rows with names outside the list
    // are not reported.
    void Animations() {
        for (std::string_view name : PigAnimations())
            if (!Has<PigAnimationData>(std::string(name)))
                FlagTable("pig-animation", "PigAnimationData",
                          "no row for the animation \"" + std::string(name) + "\"");
    }

    // Judges the kind of an id, not its existence, which ItemRef checks separately. An id passes
    // when its block is granted, or when it is a pig and the list at hand grants pigs. An id
    // outside every block is not granted, so it is flagged here in addition to the finding of
    // ItemRef.
    template <TableRecord Rec>
    void Reward(const Rec& row, std::string_view column, int id, bool pigsGranted) {
        if (id == 0) return;
        const Block block = BlockOf(id);
        std::string_view kind = block.kind;
        if (block.granted || (pigsGranted && kind == "pig")) return;
        Flag("reward-kind", row,
             std::string(column) + " names " + std::to_string(id) + ", a " + std::string(kind) +
                 (kind == "pig" ? " that this reward list does not grant" : " that no module receives"));
    }

    // The last argument is the difference between the lists: achievements and tasks may give pigs,
    // the others may not. The same pig id can therefore be right in TaskData and flagged in
    // SpecialEventData.
    void Rewards() {
        for (const auto& row : Rows<AchievementData>())
            Reward(row, "RewardID", row.RewardID, true);
        for (const auto& row : Rows<TaskData>())
            for (std::size_t i = 0; i < row.RewardID.size() && row.RewardID[i] != 0; ++i)
                Reward(row, "RewardID", row.RewardID[i], true);
        for (const auto& row : Rows<SpecialEventData>())
            for (std::size_t i = 0; i < row.RewardID.size() && row.RewardID[i] != 0; ++i)
                Reward(row, "RewardID", row.RewardID[i], false);
        for (const auto& row : Rows<BranchAdventureData>())
            for (std::size_t i = 0; i < row.RewardID.size() && row.RewardID[i] != 0; ++i)
                Reward(row, "RewardID", row.RewardID[i], false);
        for (const auto& row : Rows<ResourcesAdventureData>())
            Reward(row, "BaseRewardID", row.BaseRewardID, false);
        for (const auto& row : Rows<KingData>())
            for (const auto& id : row.GiftID)
                Reward(row, "GiftID", id, false);
        for (const auto& row : Rows<InPurchasingData>())
            for (std::size_t i = 0; i < row.ItemsID.size() && row.ItemsID[i] != 0; ++i)
                Reward(row, "ItemsID", row.ItemsID[i], false);
    }

    // Reports on the table, since there is no row to attach the finding to; the missing key goes
    // into the message instead.
    template <TableRecord Rec>
    void Need(const typename Rec::TableKey& key, std::string_view why) {
        if (!Has<Rec>(key))
            FlagTable("required-row", Rec::kClassName,
                      "no row " + KeyText(key) + " (" + std::string(why) + ")");
    }
    // For tables keyed by an enum. The members come from EnumMembers, so one added there needs a
    // row at once, unless it is put in the skip list.
    template <TableRecord Rec>
    void NeedEveryMember(std::initializer_list<typename Rec::TableKey> skip) {
        using E = typename Rec::TableKey;
        for (const auto& m : EnumMembers<E>()) {
            if (std::find(skip.begin(), skip.end(), m.value) != skip.end()) continue;
            Need<Rec>(m.value, "the code asks for every member");
        }
    }

    // Demands rows that are asked for by fixed keys written here. No other row has to name them,
    // so their absence would not show up in References.
    void RequiredRows() {
        for (int id = 1; id <= 20; ++id)
            Need<RoleAdditionData>(id, "a work bonus row");
        for (int id = 11001; id <= 11012; ++id)
            Need<SkillData>(id, "a fight skill");
        // The skip list names the members that need no row: None, and for this table Cooking as
        // well.
        NeedEveryMember<PPData>({PPData::PPEnum::None, PPData::PPEnum::Cooking});
        NeedEveryMember<NumValueData>(
            {NumValueData::NumValueEnum::None, NumValueData::NumValueEnum::NightPercent});
        NeedEveryMember<TimerIdData>({TimerIdData::TimerEnum::None});
        NeedEveryMember<FrameData>({FrameData::FrameEnum::None});
        for (int id = 1; id <= 3; ++id)
            Need<ResourcesGiftData>(id, "a resource gift of the top bar");
        Need<VisitorCenterData>(270, "the visitor centre's income");
        for (int id : {1, 2, 3, 4})
            Need<ItemsData>(id, "a currency");
        for (int id : {500, 501, 504, 505})
            Need<ItemsData>(id, "an item the code names");
        Need<AdventureData>(1, "the first adventure level");
        // Counts rows and does not ask for particular ids, so any two pigs satisfy it.
        if (Rows<RoleData>().size() < 2)
            FlagTable("required-row", "RoleData", "fewer than the two starting pigs");
        // One row with an id of 94 or below is enough; the guide steps are not checked for gaps.
        bool tutorialStep = false;
        for (const auto& row : Rows<LogicData>())
            tutorialStep = tutorialStep || row.LogicID <= 94;
        if (!tutorialStep) FlagTable("required-row", "LogicData", "no guide step of id 94 or below");
        // The first statuary in row order is used and later ones are ignored. If it exists but has
        // no slot row, nothing is reported here, because References already flags each building
        // without a slot. A short price list is flagged on the SlotData row, not on the building.
        const BuildingData* statuary = nullptr;
        for (const auto& b : Rows<BuildingData>())
            if (b.BuildingType == BuildingData::BuildingEnum::statuary && !statuary) statuary = &b;
        if (!statuary) {
            FlagTable("required-row", "BuildingData", "no building of kind statuary (the home level)");
        } else if (const SlotData* slot = set_.Find<SlotData>(statuary->BuildingID)) {
            AtLeast(*slot, "UnlockCost", slot->UnlockCost, 5, "the statuary's prices of levels 1 to 4");
        }
        // A set, so that many levels in one area lead to one check and at most one finding for its
        // king.
        std::set<int> areas;
        for (const auto& level : Rows<AdventureData>())
            areas.insert(level.AreaID);
        // The king's id follows from the area: area 2 needs KingData 14001 and area 3 needs 14002.
        // Areas up to 1 need no king.
        for (int area : areas)
            if (area > 1)
                Need<KingData>(13999 + area,
                               "the king who joins when area " + std::to_string(area) + " opens");
    }

    // Checks words that stand for a fixed choice; the match is exact. Where EnumFromName is used,
    // a new enum member is accepted without an edit here. The words in the sets at the top of this
    // namespace must be extended by hand.
    void Texts() {
        for (const auto& row : Rows<AchievementData>())
            if (!EnumFromName<AchievementType>(row.AchievementType))
                Flag("enum-text", row,
                     "AchievementType \"" + row.AchievementType + "\" names no AchievementType member");
        for (const auto& row : Rows<TaskData>()) {
            if (!EnumFromName<TaskScene>(row.TaskScene))
                Flag("enum-text", row, "TaskScene \"" + row.TaskScene + "\" names no TaskScene member");
            if (!EnumFromName<TaskType>(row.TaskType))
                Flag("enum-text", row, "TaskType \"" + row.TaskType + "\" names no TaskType member");
        }
        for (const auto& row : Rows<SpeakData>())
            if (!kSpeakTypes.count(row.SpeakType))
                Flag("enum-text", row, "SpeakType \"" + row.SpeakType + "\" names no SpeakType member");
        for (const auto& row : Rows<ItemsData>())
            if (!kItemKinds.count(row.Type))
                Flag("enum-text", row, "Type \"" + row.Type + "\" is no item kind word");
        for (const auto& row : Rows<AdventureData>())
            for (const auto& step : row.AdventureType) {
                if (step.empty()) break;
                if (!kStepKinds.count(step))
                    Flag("enum-text", row, "AdventureType step \"" + step + "\" is no step kind");
            }
        for (const auto& row : Rows<ResourcesAdventureData>())
            if (!kIslandRewards.count(row.OtherRewardType))
                Flag("enum-text", row, "OtherRewardType \"" + row.OtherRewardType + "\" is no reward kind");
        // The test for an empty list must come first, as Type[0] needs an entry to exist.
        for (const auto& row : Rows<BookData>())
            if (!row.Type.empty() && !kBookAttributes.count(row.Type[0]))
                Flag("enum-text", row, "Type \"" + row.Type[0] + "\" is no pig attribute");
    }

    // Wood and ore must each have an item at all levels from 1 to 5, which makes up to ten
    // findings. A match needs kind and level in the same row.
    void ItemLevels() {
        for (std::string_view kind : {"wood", "ore"}) {
            for (int level = 1; level <= 5; ++level) {
                bool found = false;
                for (const auto& row : Rows<ItemsData>())
                    found = found || (row.Type == kind && row.Level == level);
                if (!found)
                    FlagTable("item-levels", "ItemsData",
                              "no item of kind " + std::string(kind) + " at level " + std::to_string(level));
            }
        }
        // The two fish kinds count together: at each level one fish of either kind is enough. A
        // freshwater fish at level 1 and a saltwater fish at level 2 cover both levels.
        for (int level = 1; level <= 5; ++level) {
            bool found = false;
            for (const auto& row : Rows<ItemsData>())
                found = found ||
                        ((row.Type == "freshwaterFish" || row.Type == "saltwaterFish") && row.Level == level);
            if (!found) FlagTable("item-levels", "ItemsData", "no fish at level " + std::to_string(level));
        }
    }

    const TableSet& set_;
    // One std::set of keys per table, by class name and with its type erased. Use KeysOf to reach
    // it, as that function knows the real type.
    std::map<std::string, std::shared_ptr<void>> keys_;
    // Grows in the order in which the rules run, until Run moves it out.
    std::vector<TableFinding> findings_;
};

}  // namespace

// The Checker lives for the first statement alone; the findings are moved out of it, so nothing
// returned depends on it. The content rules then receive the same list, which places the Checker's
// findings first.
std::vector<TableFinding> TableValidator::Validate(const TableSet& set) {
    std::vector<TableFinding> findings = Checker(set).Run();
    CheckContentRules(set, findings);
    return findings;
}

}  // namespace tables
