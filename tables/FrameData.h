/*
 * Describes the windows as table rows keyed by an enumeration instead of a plain number. Two macro
 * lists hold the content: one pairs window names with numbers, the other gives the type and name
 * of each column. The class at the end hands both lists to the table macros, the enumeration
 * first, because the key column is of that type. The window numbers are written out and run from
 * None at 0 to UI_UTPR at 115 without gaps, so a window added at the end takes 116.
 */
#pragma once
#include "tables/TableSchema.h"

// One row per window.

#define SNOUT_FRAMEDATA_FRAMEENUM(X) \
    X(None, 0)                       \
    X(BaseTab, 1)                    \
    X(ButtonBulid, 2)                \
    X(TopFence, 3)                   \
    X(UI_FirstStartTest, 4)          \
    X(UI_Guide, 5)                   \
    X(UI_GuideMask, 6)               \
    X(UI_Task, 7)                    \
    X(UI_TaskDetail, 8)              \
    X(UI_Bag, 9)                     \
    X(UI_RewardBag, 10)              \
    X(UI_GetPig, 11)                 \
    X(UI_FishingBag, 12)             \
    X(UI_SeedTechnology, 13)         \
    X(UI_FryTechnology, 14)          \
    X(UI_FodderFactory, 15)          \
    X(UI_FertilizerFactory, 16)      \
    X(UI_ShowLandDetail, 17)         \
    X(UI_ShowFishLandRoles, 18)      \
    X(UI_ShowWorkingRole, 19)        \
    X(UI_ShowFish, 20)               \
    X(UI_SowSeeds, 21)               \
    X(UI_ShowAnimals, 22)            \
    X(UI_Trade, 23)                  \
    X(UI_Mining, 24)                 \
    X(UI_LumberingRole, 25)          \
    X(UI_School, 26)                 \
    X(UI_ShowBooks, 27)              \
    X(UI_ClassPig, 28)               \
    X(UI_Technology, 29)             \
    X(UI_WarTechnology, 30)          \
    X(UI_Pub, 31)                    \
    X(UI_Smithy, 32)                 \
    X(UI_Market, 33)                 \
    X(UI_CargoTrade, 34)             \
    X(UI_Restaurant, 35)             \
    X(UI_RestaurantCook, 36)         \
    X(UI_RestaurantGetFood, 37)      \
    X(UI_VisitorCenter, 38)          \
    X(UI_ShowWeaponDrawing, 39)      \
    X(UI_ShowTradeRoutes, 40)        \
    X(UI_ShowPubRolesDetail, 41)     \
    X(UI_ShowRolesDetail, 42)        \
    X(UI_ShowRoles, 43)              \
    X(UI_ShowWeapon, 44)             \
    X(UI_ShowMonsters, 45)           \
    X(UI_AdventureAreaMap, 46)       \
    X(UI_AdventureLevelMap, 47)      \
    X(UI_AdventureLevelMap2, 48)     \
    X(UI_AdventureExplore, 49)       \
    X(UI_AdventureSpecialEvent, 50)  \
    X(UI_AdventureRole, 51)          \
    X(UI_AdventureMap, 52)           \
    X(UI_AdventureFight, 53)         \
    X(UI_FightWin, 54)               \
    X(UI_FightFail, 55)              \
    X(UI_FinishExplore, 56)          \
    X(UI_AdventureBag, 57)           \
    X(UI_ResourcesLevelMap, 58)      \
    X(UI_BranchAdventureEvent, 59)   \
    X(UI_BranchAdventure, 60)        \
    X(UI_BranchLevelMap, 61)         \
    X(UI_ShowWorkingPlaceRoles, 62)  \
    X(UI_WindowCommon, 63)           \
    X(UI_General, 64)                \
    X(UI_LocationTips, 65)           \
    X(UI_EventCenter, 66)            \
    X(UI_Fight, 67)                  \
    X(UI_FertilizerMonsterFence, 68) \
    X(UI_Zoo, 69)                    \
    X(UI_HandlingEvents, 70)         \
    X(UI_House, 71)                  \
    X(UI_Statuary, 72)               \
    X(UI_CancelCameraFollow, 73)     \
    X(UI_King, 74)                   \
    X(UI_KingGiftGiving, 75)         \
    X(UI_KingLetter, 76)             \
    X(UI_MaskAll, 77)                \
    X(UI_ShowItemDetail, 78)         \
    X(UI_MonsterPreview, 79)         \
    X(UI_BossRound, 80)              \
    X(UI_Fishing, 81)                \
    X(UI_Achievement, 82)            \
    X(UI_PlayerData, 83)             \
    X(UI_Store, 84)                  \
    X(UI_GiftBagDetail, 85)          \
    X(UI_Plot, 86)                   \
    X(TestFrame, 87)                 \
    X(UI_Start, 88)                  \
    X(UI_GM, 89)                     \
    X(UI_Setting, 90)                \
    X(UI_Language, 91)               \
    X(UI_Loading, 92)                \
    X(UI_RealName, 93)               \
    X(UI_OpenAnim, 94)               \
    X(UI_HandBook, 95)               \
    X(UI_FoodDetail, 96)             \
    X(UI_LoginWindow, 97)            \
    X(UI_RegisterWindow, 98)         \
    X(UI_Transition, 99)             \
    X(UI_Ending, 100)                \
    X(UI_HealthyGame, 101)           \
    X(UI_AgeTips, 102)               \
    X(UI_OpenLogo, 103)              \
    X(UI_ADCommon, 104)              \
    X(UI_SmithyGetWeapon, 105)       \
    X(UI_FFStore, 106)               \
    X(UI_ADGift, 107)                \
    X(UI_SpecialMarket, 108)         \
    X(UI_BuildingList, 109)          \
    X(UI_BuilderPattern, 110)        \
    X(UI_DecoratePattern, 111)       \
    X(UI_Mask, 112)                  \
    X(UI_GetCoffee, 113)             \
    X(UI_CancelBuild, 114)           \
    X(UI_UTPR, 115)

// The key column stands first, and its type is the one passed to SNOUT_TABLE as the key. The notes
// between the entries must stay in block form: the backslashes join the lines before comments are
// removed, so a line comment would swallow every column after it. A column type must not hold a
// bare comma, as a map type would, because the preprocessor would split it into two arguments. As
// an example of LayerIndex, 7 puts a window under "layer07" and 12 under "layer12".
#define SNOUT_FRAMEDATA_COLUMNS(X)                                                                          \
    X(FrameEnum, FrameType)        /* the window id */                                                      \
    X(std::string, PrefabPathFile) /* asset path of the window's object template */                         \
    X(Xint, LayerIndex)       /* drawing layer: the window goes under "layer" + the number in two digits */ \
    X(std::string, StartAnim) /* asset path of the opening clip; empty: none */                             \
    X(std::string, EndAnim)   /* asset path of the closing clip; empty: destroyed at once */

// Holds one window's row together with the enumeration that names the windows. The public label is
// needed ahead of the enumeration because members of a class are private by default, and code
// outside the class has to name a window id to ask for its row.
class FrameData {
  public:
    // The enumeration has to come before the table macro: the column list names FrameEnum without
    // qualification, and a member declaration can use only names already declared at that point.
    // Swapping the two lines would leave the type of FrameType unknown.
    SNOUT_TABLE_ENUM(FrameData, FrameEnum, SNOUT_FRAMEDATA_FRAMEENUM)
    SNOUT_TABLE(FrameData, FrameEnum, SNOUT_FRAMEDATA_COLUMNS)
};
