#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/nrbf/Record.h"
#include "framework/CacheModule.h"
#include "framework/NumberTools.h"
#include "state/ItemSeri.h"
#include "state/RewardSeri.h"
#include "tables/BuildingData.h"
#include "tables/ItemType.h"
#include "tables/MarketData.h"

namespace engine {
class Transform;
}

// The kind of an announcement page; chooses the page's title.
enum class GeneralType : std::int32_t {
    unlockScene = 0,
    canBuild = 1,
    buildingLevelUp = 2,
    unlockTechnology = 3,
    unlockWarTechnology = 4,
    unlockSeedTechnology = 5,
    unlockFryTechnology = 6,
    completeArea = 7,
};
NRBF_ENUM(GeneralType, "GeneralType");

// One page of the announcement window (UI_General), with texts already translated and
// formatted by whoever announces. Passed in memory only.
struct GeneralSeri {
    GeneralType generalType = GeneralType::unlockScene;
    std::string subtitle;
    std::string message;

    GeneralSeri() = default;
    GeneralSeri(GeneralType type, std::string subtitleText, std::string messageText)
        : generalType(type), subtitle(std::move(subtitleText)), message(std::move(messageText)) {}
    bool operator==(const GeneralSeri&) const = default;
};
NRBF_RECORD(GeneralSeri, "GeneralSeri", NRBF_FIELD(generalType), NRBF_FIELD(subtitle), NRBF_FIELD(message));

// The shared game utilities: one class of static operations, in groups. It keeps no state
// besides four fixed item ids. Every text it gives the player is translated through
// LanguageModule; every table row it reads comes through the table's GetData, so a missing row
// has logged its error before an operation answers with its empty value.
class MyTool {
  public:
    MyTool() = delete;

    // An action handed to a window (the message dialog runs it on confirmation).
    using Action = std::function<void()>;
    using SpritePtr = std::shared_ptr<const KoroFramework::CacheModule::Sprite>;

    // The plain item counted by the fertilizer and fodder factories and granted by the zoo plots.
    static constexpr int zooItemID = 504;
    // Not read by the game.
    static constexpr int homeID = 280;
    // Left out of the bag's plain-item list.
    static constexpr int fishRoeID = 501;
    static constexpr int grassID = 505;

    // ---------------------------------------------------------------------------------------
    // Item id space, names and prices
    //
    // Ids come in blocks of 1000 per kind (tables::kItemIdBlocks: below 1000 plain items, 1000
    // weapons, 2000 weapon drawings, 3000 food, 4000 pigs, ... 23000 and 24000 decorations,
    // 25000 coffee); ids of 26000 and above are of no kind. An operation answers for any id from its kind's
    // table; an id whose row is missing gets an empty text, no picture, level 0 and price 0.
    // ---------------------------------------------------------------------------------------

    // The kind of the id. An id of 26000 or above logs the error "UnknowType<id>" and is
    // `unknow`; 0 and negative ids are `normal`.
    static ItemType GetItemType(int id);
    // The id's level: 0 for ids of 0 and below (no table read); pigs and animals 5; the kinds
    // with a level column read it; every other kind 1.
    static int GetItemLevel(int id);
    // The price column of plain items, weapons, drawings, food, decorations and coffee; 0 for
    // the other kinds.
    static int GetItemPrice(int id);
    // The display name in the current language; empty for kinds without one.
    static std::string GetItemName(int id);
    // The description in the current language, with its placeholders filled where the kind has
    // values for them; empty for kinds without one.
    static std::string GetItemMessage(int id);
    // The icon of the id from the asset cache; none for kinds without a picture column, an
    // empty path or a missing row.
    static SpritePtr GetItemPicture(int id);
    // The ids ordered by level, 6 first down to 1, keeping the input order within a level; ids
    // of any other level are dropped. An empty list comes back as it is.
    static std::vector<int> SortItems(std::vector<int> list);
    // The key of the first MarketData row (in key order) of the merchant kind, 0 when none.
    static int GetMarketID(MarketData::MarketEnum marketEnum);
    // Whether RoleData has a row of this key (asked without logging a missing one).
    static bool RoleDataHaveRole(int roleID);

    // ---------------------------------------------------------------------------------------
    // Messages, texts and numbers
    // ---------------------------------------------------------------------------------------

    // Opens the message dialog (FRAME_ADD [UI_WindowCommon, message, ...]). With an action, the
    // dialog's confirm button runs it, then closes; its close button does not run it. With
    // isCoffee true the coffee button takes the confirm button's place and runs the action.
    static void ShowMessage(const std::string& message);
    static void ShowMessage(const std::string& message, Action a);
    static void ShowMessage(const std::string& message, Action a, bool isCoffee);
    // Routines for the caller to start on one of its components: they wait `delayTime` seconds
    // of game time (not passing while the game's time is stopped), then show the message.
    static engine::Routine DelaySM(std::string message, float delayTime);
    static engine::Routine DelaySM(std::string message, Action a, float delayTime);

    // The text and number helpers of KoroFramework::NumberTools.
    static std::string TimeFormat(int seconds) { return KoroFramework::NumberTools::TimeFormat(seconds); }
    static std::string ToHighLightString(const std::string& s) {
        return KoroFramework::NumberTools::ToHighLightString(s);
    }
    static int ToIntMidpointRounding(float num) {
        return KoroFramework::NumberTools::ToIntMidpointRounding(num);
    }
    static bool RandomSucess_100(int percent) {
        return KoroFramework::NumberTools::RandomSucess_100(percent);
    }

    // ---------------------------------------------------------------------------------------
    // Buildings
    // ---------------------------------------------------------------------------------------

    // The building's name, description and help text, translated; empty for a missing row.
    static std::string GetBuildingName(int buildingID);
    static std::string GetBuildingMessage(int buildingID);
    static std::string GetBuildingInstructions(int buildingID);
    // The key of the first BuildingData row (in key order) of the building kind, 0 when none.
    static int GetbuildingID(BuildingData::BuildingEnum buildingEnum);
    // The home level: the slot level of the statuary building.
    static int GetHomeLevel();
    // The level-up announcement page of the building, with the level its slot has now.
    static GeneralSeri GetBuildingLevelUpGeneral(int buildingID);
    // Opens the announcement window with that one page (FRAME_ADD [UI_General, pages]).
    static void BuildingLevelUp_ShowMessage(int buildingID);

    // ---------------------------------------------------------------------------------------
    // Scene objects
    // ---------------------------------------------------------------------------------------

    // The object's world x and y with the depth (y + 10) * 3, so that an object lower on the
    // map is drawn in front of one above it.
    static engine::Vec3 GetNewPos(const engine::Transform& t);
    // A direct child of that name (or "A/B" path), else the first match found depth first in
    // each child's subtree, in child order; null when there is none or no parent.
    static engine::Transform* FindChild(engine::Transform* parent, const std::string& childName);

    // ---------------------------------------------------------------------------------------
    // Item counts, grants and rewards
    //
    // Every id is routed by its kind to the player-state module that owns it: plain items and
    // currencies to ItemsModule; weapons, weapon drawings, food (the kept stock, not the stock
    // on sale), fertilizer and fodder, decorations and coffee to their stock modules, which
    // keep counts; pigs, animals, fertilizer monsters, books and trade routes are received by
    // their modules but keep no count here. Ids of 0 and below are ignored without a log. Each
    // grant or removal is saved by the owning module before a window shows it.
    // ---------------------------------------------------------------------------------------

    // How many the player holds, asked of the module of the kind; 1 for every kind that keeps
    // no count here (pigs, animals, books ...), whatever the player holds.
    static int GetItemCount(int id);
    // Whether the id's kind keeps a count here: GetItemCount reads it and ReduceItem takes
    // from it. A cost in any other kind can never be charged.
    static bool HasItemStock(int id);
    // Whether AddOneItem hands the id to a module (an id above 0 of a kind with a receiver).
    static bool CanGrantItem(int id);

    // Whether the player holds the cost of the building's next level: for the resource of
    // item id i + 1, entry i of BuildingData ResourceCount plus the slot level times entry i of
    // ResourceAdd (an entry missing from ResourceAdd adds nothing). False for a building
    // without a row.
    static bool IsEnoughResources(int buildingID);
    // Whether ItemsModule holds at least every line's count (plain-item counts only, whatever
    // the kind of the id); an empty list is enough.
    static bool IsEnoughResources(const std::vector<ItemSeri>& items);
    // The cost of the building's next level as one text: per resource the amount followed by
    // the item's name, parts joined by "、", a part the player cannot pay in red
    // ("<color=#ff0000ff>...</color>"). Every resource is listed, also one of 0. Empty for a
    // building without a row.
    static std::string GetResourcesMessage(int buildingID);

    // Grants `count` of the id and opens the reward window with that one line; a pig id adds
    // the pig instead (AddOnePig) and opens no reward window. Food goes to the kept food stock.
    // An id of a kind that nothing receives is logged as an error and only shown.
    static void AddOneItem(int id, int count);
    // Grants every line with an id above 0 (as AddOneItem grants, without windows; pig lines
    // are not granted and are logged as an error: pigs join through AddOnePig), then opens the
    // reward window once with the whole list, skipped lines included.
    static void AddListItem(const std::vector<RewardSeri>& rewards);
    // Takes `count` of the id from the module of the kind, as far as that module allows (most
    // refuse to take more than is held); kinds without a count take nothing. For coins, what
    // was actually taken counts toward the coins-spent achievement.
    static void ReduceItem(int id, int count);
    // The pig joins (RoleModule::AddRole), the new-pig window opens with the list [id], and a
    // branch adventure tied to this pig may open.
    static void AddOnePig(int id);
    // Every pig of the list joins, in order, then the new-pig window opens with the list. No
    // branch adventure is tried.
    static void AddListPig(const std::vector<int>& allID);
    // Display only: the reward window (FRAME_ADD [UI_RewardBag, list of RewardSeri]) with one
    // line made from (id, count), or with the list.
    static void ShowOneReward(int id, int count);
    static void ShowListReward(const std::vector<RewardSeri>& rewards);

    // ---------------------------------------------------------------------------------------
    // Pig numbers and work bonuses
    //
    // A pig's four attributes (power, intelligence, diligence, luck) turned into its five fight
    // numbers and the two work bonuses of its current work. Nothing is cached: every call reads
    // the pig's record, the research multipliers of AllTechnologyModule and the tables again.
    // The fight numbers count the equipment extras; the attribute part of a work bonus does not.
    // ---------------------------------------------------------------------------------------

    // A colour of four 8-bit channels.
    struct Color32 {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Color32&) const = default;
        // The same colour with channels from 0 to 1.
        engine::Color ToColor() const;
    };

    // [hit points, attack, critical chance in percent, attack interval, move speed] of the pig:
    // the player's pig, else the record the store of departed pigs keeps, else a new record of
    // the RoleData row (its attributes rolled afresh on every call). An id that is none of
    // these logs an error and answers the numbers of a pig with all attributes 0.
    static std::vector<float> GetFightProp(int roleID);
    // The same numbers as panel texts, with the equipment's part shown: "120(+20)", "15",
    // "6%", "3", "0.7".
    static std::vector<std::string> GetFightPropString(int roleID);
    // The two work bonuses of the player's pig at its current work: the attribute part plus the
    // tool part, entry by entry. Works with one bonus have 0 as the second; idle, fighting and
    // gift-giving pigs have none.
    static std::vector<float> GetRoleAllAddition(int roleID);
    // The attribute part of the two bonuses: a lone attribute of 100, or a pair averaging 100,
    // gives the full MaxAddition_Property of the bonus's RoleAdditionData row, less in
    // proportion. A pig not owned logs "不该出现的情况" and gives [0, 0].
    static std::vector<float> GetRolePropertyAddition(int roleID);
    // The part of the tool the pig wears (its ring slot): the tool's skill value at the tool's
    // skill level, divided by 100, for the bonus whose row the skill targets. A pig not owned
    // logs "不该出现的情况" and gives [0, 0]; no tool gives [0, 0].
    static std::vector<float> GetRoleWeaponAddition(int roleID);
    // The lone-attribute and the pair formulas with a maximum of `max_Addition` percent.
    static float GetRoleAddition2(int value, int max_Addition);
    static float GetRoleAddition2(int value, int value2, int max_Addition);
    // The trait labels of the pig kind, translated: per attribute (power, intelligence,
    // diligence, luck) the RoleEntryData label of the highest threshold that the cap of the
    // pig's RoleData row reaches; none for an attribute below its first threshold.
    static std::vector<std::string> GetRoleEntry(int roleID);
    // The colour of an item level: 2 green, 3 cyan, 4 pink, 5 orange, 6 red, any other grey.
    static Color32 GetLevelColor(int level);

  private:
    // What the item operations know of one kind (MyToolItems.cpp): one table in place of a
    // switch per operation.
    struct ItemKind;
    static const ItemKind& KindOf(ItemType type);
    // Hands `count` of the id to the module of its kind; false for a kind nothing receives.
    static bool Grant(int id, ItemType type, int count);
    // A task's name and description: its detail filled with its target value.
    static std::string TaskText(int id);

    static std::string GetItemName_Chinese(int id);
    static std::string GetItemMessage_Chinese(int id);
    static std::string GetBuildingName_Chinese(int buildingID);
    static std::string GetBuildingMessage_Chinese(int buildingID);

    // The description of a weapon, an enemy and a trade route, each built from several values.
    static std::string WeaponMessage(int id);
    static std::string EnemyMessage(int id);
    static std::string TradeRouteMessage(int id);
};
