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
#include "framework/ItemType.h"
#include "tables/BuildingData.h"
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
    // Ids come in blocks of 1000 per kind (below 1000 plain items, 1000 weapons, 2000 weapon
    // drawings, 3000 food, 4000 pigs, ... 23000 and 24000 decorations, 25000 coffee); ids of
    // 26000 and above are of no kind. An operation answers for any id from its kind's table;
    // an id whose row is missing gets an empty text, no picture, level 0 and price 0.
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

    // "hh:mm:ss" of a number of seconds; hours are not wrapped at 24 (90000 is "25:00:00").
    static std::string TimeFormat(int seconds);
    // The text in yellow rich text: "<color=#ffff00ff>" + s + "</color>".
    static std::string ToHighLightString(const std::string& s);
    // Rounds to the nearest whole number, halves away from zero (2.5 is 3, -2.5 is -3). Values
    // beyond the int range give its nearest end; NaN gives 0.
    static int ToIntMidpointRounding(float num);
    // A roll of 1 to 100 against the per-cent chance: true when the roll is at most `percent`
    // (0 and below never, 100 and above always).
    static bool RandomSucess_100(int percent);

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
    // ---------------------------------------------------------------------------------------

    // ---------------------------------------------------------------------------------------
    // Pig numbers and work bonuses
    // ---------------------------------------------------------------------------------------

  private:
    static std::string GetItemName_Chinese(int id);
    static std::string GetItemMessage_Chinese(int id);
    static std::string GetBuildingName_Chinese(int buildingID);
    static std::string GetBuildingMessage_Chinese(int buildingID);

    // The description of a weapon, an enemy and a trade route, each built from several values.
    static std::string WeaponMessage(int id);
    static std::string EnemyMessage(int id);
    static std::string TradeRouteMessage(int id);
};
