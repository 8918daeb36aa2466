// MyTool's answers from the data tables: names, descriptions with their values, pictures,
// levels, prices, the level order and the building look-ups, on small fixture tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "tables/AchievementData.h"
#include "tables/AnimalData.h"
#include "tables/BookData.h"
#include "tables/BranchAdventureData.h"
#include "tables/BuildingData.h"
#include "tables/CoffeeData.h"
#include "tables/DecorationData.h"
#include "tables/EnemyData.h"
#include "tables/FertilizerFodderData.h"
#include "tables/FertilizerMonsterData.h"
#include "tables/FoodData.h"
#include "tables/FrameData.h"
#include "tables/InPurchasingData.h"
#include "tables/ItemsData.h"
#include "tables/KingData.h"
#include "tables/LanguageData.h"
#include "tables/LevelEventData.h"
#include "tables/MarketData.h"
#include "tables/RoleData.h"
#include "tables/SkillData.h"
#include "tables/SpeakData.h"
#include "tables/TaskData.h"
#include "tables/TechnologyData.h"
#include "tables/TipsData.h"
#include "tables/TradeRoutesData.h"
#include "tables/WarTechnologyData.h"
#include "tables/WeaponData.h"
#include "tables/WeapondrawingData.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// The key doubles as the Chinese text, so it is copied twice and not moved. The other languages
// stay empty.
LanguageData Lang(std::string key, std::string en) {
    LanguageData row;
    row.MessageID = key;
    row.zh = key;
    row.en = std::move(en);
    return row;
}

// The name is derived from the id, so item 103 is called "物品103". It has no language row and
// therefore shows up unchanged in other texts, such as the trade route's.
ItemsData Item(int id, std::string type, int level, int price = 0) {
    ItemsData row;
    row.ItemID = id;
    row.Type = std::move(type);
    row.Name = "物品" + std::to_string(id);
    row.Level = level;
    row.Price = price;
    return row;
}

// Only the id, the four bonus columns and the type vary. Type 3 selects the tool text, which has
// no place for bonuses. The weapon's own level 3 differs from its skill level 2, so a mix-up of
// the two shows in the results.
WeaponData Weapon(int id, int power, int intelligence, int diligent, int luck, int type = 1) {
    WeaponData row;
    row.WeaponID = id;
    row.Level = 3;
    row.Name = "木剑";
    row.WeaponType = type;
    row.Price = 120;
    row.Power = power;
    row.Intelligence = intelligence;
    row.Diligent = diligent;
    row.Luck = luck;
    row.SkillID = 11001;
    row.SkillLevel = 2;
    row.Introduction = type == 3 ? "工具说明" : "武器说明";
    return row;
}

// English texts for the keys the fixtures use; every other text has no row and comes back as
// it is.
class MyToolTablesTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        // In the weapon text {0} is the bonus list, {1} the skill level, {2} the skill name and
        // {3} the filled skill description. The tool text has no bonus list, so its numbers start
        // one lower.
        WriteBlob<LanguageData>({
            Lang("攻击力", "ATK"),
            Lang("生命值", "HP"),
            Lang("攻击速度", "SPD"),
            Lang("重击率", "CRIT"),
            Lang("木剑", "Wooden sword"),
            Lang("武器说明", "[{0}] Lv{1} {2}: {3}"),
            Lang("工具说明", "Lv{0} {1}: {2}"),
            Lang("利刃", "Blade"),
            Lang("利刃说明", "damage +{0}"),
            Lang("种子说明", "grows in {0} min"),
            Lang("升级建筑小标题", "{0} upgraded"),
            Lang("升级建筑信息", "{0} is now level {1}"),
            Lang("雕像", "Statue"),
        });
        // The expected strings are English, so the state is set for each test and not left to what
        // an earlier one stored.
        KoroGame::LanguageModule::Instance().SetLanguageState(1);

        // The one item with every column filled: 90 seconds become 1.5 minutes in its description,
        // and its picture path matches the sprite sheet written below.
        ItemsData seed = Item(101, "seed", 2, 15);
        seed.Name = "萝卜种子";
        seed.Introduction = "种子说明";
        seed.TimeNeed = 90;
        seed.Picture = "Icons/seed";
        // The levels 2, 6, 2, 0 and 1 give SortItems a tie, a clear highest item and an item of
        // level 0.
        WriteBlob<ItemsData>(
            {seed, Item(102, "seed", 6), Item(103, "crop", 2), Item(104, "ore", 0), Item(105, "fry", 1)});

        SkillData blade;
        blade.SkillID = 11001;
        blade.Name = "利刃";
        // Skill levels count from 1 and the list from 0: level 1 reads 5, level 2 reads 9 and
        // level 3 reads 14.
        blade.value = XintArray{5, 9, 14};
        blade.Introduction = "利刃说明";
        WriteBlob<SkillData>({blade});

        std::filesystem::create_directories(Root() / "sprites");
        // The sheet's file name and the sprite's name together form the path "Icons/seed". The
        // temporary stream closes the file at the end of the statement.
        std::ofstream(Root() / "sprites" / "Icons.json") << R"({"sprites": [{"name": "seed"}]})";

        // Every other table the operations may read is present, most of them empty.
        WriteBlob<WeaponData>({Weapon(1001, 12, 0, 0, 0), Weapon(1002, 0, 0, 0, 4), Weapon(1003, 7, 3, 25, 6),
                               Weapon(1201, 9, 9, 9, 9, 3)});
        // A test that needs rows in one of these tables writes it again before its first call to
        // MyTool.
        WriteBlob<WeapondrawingData>({});
        WriteBlob<FoodData>({});
        WriteBlob<RoleData>({});
        WriteBlob<AnimalData>({});
        WriteBlob<FertilizerMonsterData>({});
        WriteBlob<BookData>({});
        WriteBlob<TechnologyData>({});
        WriteBlob<WarTechnologyData>({});
        WriteBlob<TaskData>({});
        WriteBlob<SpecialEventData>({});
        WriteBlob<SpeakData>({});
        WriteBlob<KingData>({});
        WriteBlob<EnemyData>({});
        WriteBlob<TradeRoutesData>({});
        WriteBlob<BranchAdventureData>({});
        WriteBlob<AchievementData>({});
        WriteBlob<FertilizerFodderData>({});
        WriteBlob<InPurchasingData>({});
        WriteBlob<TipsData>({});
        WriteBlob<DecorationData>({});
        WriteBlob<CoffeeData>({});
        WriteBlob<MarketData>({});
        WriteBlob<BuildingData>({});
    }
};

TEST_F(MyToolTablesTest, APlainItemAnswersFromItsRow) {
    EXPECT_EQ(MyTool::GetItemName(101), "萝卜种子") << "a text without a language row stays as it is";
    EXPECT_EQ(MyTool::GetItemMessage(101), "grows in 1.5 min") << "90 s as a float of minutes";
    EXPECT_EQ(MyTool::GetItemLevel(101), 2);
    EXPECT_EQ(MyTool::GetItemPrice(101), 15);
    auto picture = MyTool::GetItemPicture(101);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->path, "Icons/seed");
    // Item 102 has a row but no path, so this null comes without a missing row being involved.
    EXPECT_EQ(MyTool::GetItemPicture(102), nullptr) << "an empty picture path is no picture";
}

// The id decides which table is asked: 999 is looked for among the items and 1099 among the
// weapons, as the table names in the errors show. Texts come back empty, numbers as 0 and pictures
// as null.
TEST_F(MyToolTablesTest, AMissingRowGivesEmptyAnswersAfterTheTablesError) {
    EXPECT_EQ(MyTool::GetItemName(999), "");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 ItemsData中没有找到ID999"));
    EXPECT_EQ(MyTool::GetItemMessage(1099), "");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 WeaponData中没有找到ID1099"));
    EXPECT_EQ(MyTool::GetItemLevel(3001), 0);
    EXPECT_EQ(MyTool::GetItemPrice(3001), 0);
    EXPECT_EQ(MyTool::GetItemPicture(7001), nullptr);
}

// An id and the exact description expected for it. The clamping test also uses it for an enemy id.
struct WeaponCase {
    int id;
    const char* message;
};

// Weapon 1003 runs through all four formulas: power 7 stays 7, intelligence 3 x 5 gives 15,
// diligent 25 / 50 gives 0.5 and luck 6 / 1.5 gives 4. Every case has skill level 2, which reads
// the second value, 9. The parts are joined by a full-width comma.
TEST_F(MyToolTablesTest, AWeaponDescriptionListsItsBonusesAndItsSkill) {
    const WeaponCase cases[] = {
        // Only the columns above 0, no comma before the first.
        {1001, "[ATK+12] Lv2 Blade: damage +9"},
        // The critical rate is Luck / 1.5 truncated: 4 gives 2.
        {1002, "[CRIT+2%] Lv2 Blade: damage +9"},
        // HP is Intelligence x 5, speed Diligent / 50 as a float.
        {1003, "[ATK+7，HP+15，SPD+0.5，CRIT+4%] Lv2 Blade: damage +9"},
        // A tool shows its skill only.
        {1201, "Lv2 Blade: damage +9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyTool::GetItemMessage(c.id), c.message) << c.id;
    EXPECT_EQ(MyTool::GetItemName(1001), "Wooden sword");
    // This is the weapon's own level, not the 2 of its skill that the description shows.
    EXPECT_EQ(MyTool::GetItemLevel(1001), 3);
    EXPECT_EQ(MyTool::GetItemPrice(1001), 120);
}

// A skill asked for by its own id comes with no level to pick a value by, so {0} stays in the
// text. It is filled only when a weapon or an enemy supplies the level.
TEST_F(MyToolTablesTest, ASkillsOwnDescriptionKeepsItsPlaceholder) {
    EXPECT_EQ(MyTool::GetItemName(11001), "Blade");
    EXPECT_EQ(MyTool::GetItemMessage(11001), "damage +{0}");
}

// The highest level comes first. 101 and 103 tie at level 2 and come out in the order they were
// given, and the ore 104 is left out.
TEST_F(MyToolTablesTest, SortItemsOrdersByLevelAndDropsOthers) {
    // 101 and 103 are of level 2, 102 of level 6, 104 of level 0.
    EXPECT_EQ(MyTool::SortItems({101, 102, 103, 104}), (std::vector<int>{102, 101, 103}));
    // The role table is empty in this fixture, so the pig's level 5 does not come from a row. It
    // places 4001 between level 6 and level 1.
    EXPECT_EQ(MyTool::SortItems({4001, 105, 102}), (std::vector<int>{102, 4001, 105}))
        << "a pig is of level 5";
    EXPECT_TRUE(MyTool::SortItems({}).empty());
}

// Tables of other kinds, written per test.
class MyToolKindsTest : public MyToolTablesTest {};

TEST_F(MyToolKindsTest, DescriptionsFillTheirValues) {
    EnemyData wolf;
    wolf.EnemyID = 15001;
    wolf.Name = "狼";
    wolf.AP = 30;
    wolf.HP2 = 400;
    wolf.StrikeRate = 5;
    wolf.AttackInterval = 1.5f;
    wolf.MoveSpeed = 0.75f;
    wolf.MaxAttackCount = 2;
    wolf.SkillID = 11001;
    wolf.SkillLevel = 3;
    // The first six places take the fighting values in the order they are set above. {6} is the
    // skill level, {7} the skill name and {8} the skill's filled description.
    wolf.Introduction = "{0}/{1}/{2}/{3}/{4}/{5}|{6}|{7}|{8}";
    // Copies everything from the wolf, including skill level 3, and then removes the skill. The
    // last three places must come out empty, so the leftover level may not appear.
    EnemyData rat = wolf;
    rat.EnemyID = 15002;
    rat.SkillID = 0;
    WriteBlob<EnemyData>({wolf, rat});

    TradeRoutesData route;
    route.TradeRouteID = 16001;
    route.TradeName = "航线";
    route.Resources1 = 101;
    route.Resources2 = 103;
    // The goods given are this count of 5; the goods received are the count times the rate below,
    // 2.5. The product 12.5 tells rounding up at a half from truncation and from rounding to the
    // even number, which would both give 12.
    route.Resources1Count = XintArray{5};
    route.Rate = XfloatArray{2.5f};
    route.Message = "{0} {1} -> {2} {3}";
    WriteBlob<TradeRoutesData>({route});

    BookData book;
    book.BookID = 7001;
    book.BookName = "书";
    book.Level = 4;
    // Only the first entry goes into the text; 30 is there to show up if the wrong one is read.
    book.Value = XintArray{12, 30};
    book.Message = "+{0}%";
    WriteBlob<BookData>({book});

    TaskData task;
    task.TaskID = 10001;
    task.TaskDetail = "收集{0}个";
    task.TargetValue = 8;
    WriteBlob<TaskData>({task});

    FertilizerMonsterData monster;
    monster.MonsterID = 6001;
    monster.Name = "攻击力";  // has a language row, but this kind is not translated
    // The placeholder must come back untouched, which shows that this kind's text is not formatted
    // either.
    monster.Message = "{0}";
    WriteBlob<FertilizerMonsterData>({monster});

    FertilizerFodderData fodder;
    fodder.ID = 19001;
    fodder.Name = "饲料";
    fodder.Level = 2;
    fodder.TimeReduce = 10;
    fodder.CountAddition = 3;
    fodder.Message = "-{0}s +{1}";
    WriteBlob<FertilizerFodderData>({fodder});

    TipsData tip;
    tip.TipsID = 21001;
    // The tip's Chinese text is also its language key, so with English set the description comes
    // out as "SPD".
    tip.Chinese = "攻击速度";
    WriteBlob<TipsData>({tip});

    // Skill level 3 reads the last value of the skill, 14. The float columns print without
    // trailing zeros.
    EXPECT_EQ(MyTool::GetItemMessage(15001), "30/400/5/1.5/0.75/2|3|Blade|damage +14");
    EXPECT_EQ(MyTool::GetItemMessage(15002), "30/400/5/1.5/0.75/2|||") << "no skill";
    // 2.5 x 5 = 12.5 rounds to 13.
    EXPECT_EQ(MyTool::GetItemMessage(16001), "5 萝卜种子 -> 13 物品103");
    EXPECT_EQ(MyTool::GetItemMessage(7001), "+12%");
    EXPECT_EQ(MyTool::GetItemLevel(7001), 4);
    EXPECT_EQ(MyTool::GetItemName(10001), "收集8个");
    EXPECT_EQ(MyTool::GetItemMessage(10001), "收集8个") << "a task's description is its name";
    EXPECT_EQ(MyTool::GetItemName(6001), "攻击力");
    EXPECT_EQ(MyTool::GetItemMessage(6001), "{0}");
    // The row sets no level, and the answer is still 1, not 0.
    EXPECT_EQ(MyTool::GetItemLevel(6001), 1);
    EXPECT_EQ(MyTool::GetItemMessage(19001), "-10s +3");
    EXPECT_EQ(MyTool::GetItemLevel(19001), 2);
    EXPECT_EQ(MyTool::GetItemName(21001), "") << "tips have no name";
    EXPECT_EQ(MyTool::GetItemMessage(21001), "SPD");
}

// One row causes two separate errors. The empty value list has no entry 0, and the text asks for
// {1} although a book supplies a single value. The whole text then comes back unformatted, with
// {0} left in place too.
TEST_F(MyToolKindsTest, ABrokenTextOrAShortListIsLoggedNotThrown) {
    BookData book;
    book.BookID = 7002;
    book.Message = "+{0}% {1}";   // one placeholder too many
    WriteBlob<BookData>({book});  // and no Value entries
    EXPECT_EQ(MyTool::GetItemMessage(7002), "+{0}% {1}");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "BookData 7002 Value has no entry 0"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "format index 1"));
}

// A skill level outside the skill's values reads the nearest end of the list, as the fight
// and the work bonuses take it, with a warning; the level itself is shown as it stands.
TEST_F(MyToolKindsTest, ASkillLevelOutsideItsValuesIsClampedInDescriptions) {
    WeaponData sword = Weapon(1004, 12, 0, 0, 0);
    // The skill has three values, so level 7 is held at the last one, 14. The text still says Lv7.
    sword.SkillLevel = 7;
    WeaponData tool = Weapon(1202, 0, 0, 0, 0, 3);
    // Level 0 would point before the start of the list, so it is held at the first value, 5.
    tool.SkillLevel = 0;
    WriteBlob<WeaponData>({sword, tool});
    EnemyData wolf;
    wolf.EnemyID = 15001;
    wolf.SkillID = 11001;
    wolf.SkillLevel = 9;
    wolf.Introduction = "{6}|{8}";
    WriteBlob<EnemyData>({wolf});

    const WeaponCase cases[] = {
        {1004, "[ATK+12] Lv7 Blade: damage +14"},
        {1202, "Lv0 Blade: damage +5"},
        {15001, "9|damage +14"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyTool::GetItemMessage(c.id), c.message) << c.id;
    // Each owner has its own warning, which names its kind, its id and the level as stored, not
    // the clamped one.
    for (const char* line :
         {"weapon 1004 has skill level 7", "weapon 1202 has skill level 0", "enemy 15001 has skill level 9"})
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, line)) << line;
    // The level is clamped before the list is read, so the error that a short list gives must not
    // appear here.
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, "has no entry")) << "no short-list error";
}

TEST_F(MyToolKindsTest, BuildingsAndMerchantsAreFoundByKindInKeyOrder) {
    BuildingData house;
    house.BuildingID = 22001;
    house.BuildingType = BuildingData::BuildingEnum::house;
    BuildingData statue;
    statue.BuildingID = 22007;
    statue.BuildingType = BuildingData::BuildingEnum::statuary;
    statue.BuildingName = "雕像";
    statue.Instructions = "说明";
    // A second statuary with a smaller id, written after the first. The look-up must return 22007,
    // so the order of the rows in the table decides, not the smallest id.
    BuildingData second = statue;
    second.BuildingID = 22003;
    WriteBlob<BuildingData>({house, statue, second});
    MarketData fish;
    fish.MarketID = 3;
    fish.MarketType = MarketData::MarketEnum::Fish;
    WriteBlob<MarketData>({fish});

    EXPECT_EQ(MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary), 22007)
        << "the first row in key order";
    // A kind without a row gives 0, for buildings as for merchants below.
    EXPECT_EQ(MyTool::GetbuildingID(BuildingData::BuildingEnum::fodder), 0);
    EXPECT_EQ(MyTool::GetBuildingName(22007), "Statue");
    EXPECT_EQ(MyTool::GetBuildingInstructions(22007), "说明");
    EXPECT_EQ(MyTool::GetMarketID(MarketData::MarketEnum::Fish), 3);
    EXPECT_EQ(MyTool::GetMarketID(MarketData::MarketEnum::Coffee), 0);

    // The home level is read from the slots of the logged-in account, not from the building table.
    // Until the statuary has a slot the level is 0.
    Login();
    EXPECT_EQ(MyTool::GetHomeLevel(), 0) << "statuary not built";
    // The slot is stored under the building's id, and its second value is the level that comes
    // back.
    KoroGame::SlotModule::Instance().dic.Set(22007, SlotSeri(22007, 3, SlotType::planting));
    EXPECT_EQ(MyTool::GetHomeLevel(), 3);
}

TEST_F(MyToolKindsTest, TheLevelUpAnnouncementOpensWithOnePage) {
    BuildingData statue;
    statue.BuildingID = 22007;
    statue.BuildingType = BuildingData::BuildingEnum::statuary;
    statue.BuildingName = "雕像";
    WriteBlob<BuildingData>({statue});
    Login();
    // The announcement takes the level from this slot, so it must be set before the message is
    // shown.
    KoroGame::SlotModule::Instance().dic.Set(22007, SlotSeri(22007, 4, SlotType::planting));

    // The handler is a plain function pointer and can't capture a local variable, so the list is
    // static. A static list outlives the test, hence the clear before use.
    static std::vector<engine::Args> sent;
    sent.clear();
    // The plus sign turns the lambda into a function pointer. The handler stores a copy of the
    // arguments, because it receives only a reference that belongs to the sender.
    KoroFramework::NoticeTool::RegisterNotice(
        NoticeEnum::FRAME_ADD, +[](NoticeEnum, engine::Args& args) { sent.push_back(args); });
    MyTool::BuildingLevelUp_ShowMessage(22007);
    // These checks stop the test on a wrong count, because the lines after them index into the
    // list.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 2u) << "no home level-up flag";
    EXPECT_EQ(engine::Arg<FrameData::FrameEnum>(sent[0], 0), FrameData::FrameEnum::UI_General);
    const auto& pages = engine::Arg<std::vector<GeneralSeri>>(sent[0], 1);
    ASSERT_EQ(pages.size(), 1u);
    // Both texts are translated templates: {0} takes the building's translated name, "Statue", and
    // {1} the level 4 from the slot.
    EXPECT_EQ(pages[0],
              GeneralSeri(GeneralType::buildingLevelUp, "Statue upgraded", "Statue is now level 4"));
}

// The question goes to the table's keys, so a missing role answers false without the error that a
// row look-up such as GetItemName(999) logs.
TEST_F(MyToolKindsTest, RoleDataHaveRoleAsksTheKeysQuietly) {
    RoleData pig;
    pig.RoleID = 4001;
    WriteBlob<RoleData>({pig});
    EXPECT_TRUE(MyTool::RoleDataHaveRole(4001));
    EXPECT_FALSE(MyTool::RoleDataHaveRole(4002));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

}  // namespace
