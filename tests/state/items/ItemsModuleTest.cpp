/*
 * Checks the item stock: how counts are capped, refused and removed, which notices a change sends,
 * and what reaches the store. An accepted addition updates the count, marks the handbook, sends
 * its notices and then saves, and the tests pin down that order where listeners depend on it. A
 * recording listener notes what it could see during each notice, while StoredDic decodes what was
 * saved. The handbook, which additions mark, and the reward line are tested here as well.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/nrbf/Nrbf.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"
#include "state/HandBookModule.h"
#include "state/ItemsModule.h"
#include "state/RewardSeri.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace {

using KoroGame::HandBookModule;
using KoroGame::ItemsModule;
using ItemDic = engine::OrderedDict<std::int32_t, std::int32_t>;

// One notice as a listener saw it: the id, its arguments, and the count of the item it asked
// about and the stored text at that moment.
struct Seen {
    NoticeEnum id;
    // A copy, since the listener only gets a reference to the sender's arguments.
    engine::Args args;
    int count;
    std::string stored;
};

class ItemsModuleTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Login();
        // The list and the watched id are static and outlive a test, so they are emptied before
        // each one.
        seen().clear();
        watched() = 0;
        // Record listens to the three notices that the tests expect from stock changes, so SeenIds
        // shows their relative order.
        for (NoticeEnum id :
             {NoticeEnum::ADDITEMCOLLECT, NoticeEnum::UPDATETOPFENCETEXT, NoticeEnum::CHECKRESOURCESGIFT})
            KoroFramework::NoticeTool::RegisterNotice(id, &Record);
    }

    static ItemsModule& Items() { return ItemsModule::Instance(); }
    // A game reload: every module goes, the next read loads from the store.
    static void Restart() {
        KoroFramework::RootModule::DestroyInstance();
        Login();
    }
    std::string Stored() { return Store().GetString("ITEMSDICu1"); }
    // Reports undecodable text as a failure and then returns an empty dictionary, because a fatal
    // assertion can't be used in a function that returns a value.
    ItemDic StoredDic() {
        auto dic = engine::nrbf::DecodeBase64<ItemDic>(Stored());
        EXPECT_TRUE(dic) << dic.Error();
        return dic ? *dic : ItemDic{};
    }

    // Registered as a plain function, so it has no fixture object and keeps its results in the
    // static list.
    static void Record(NoticeEnum id, engine::Args& args) {
        // Asks the module and the store during the notice itself; looking later would no longer
        // show whether the save had happened yet.
        seen().push_back({id, args, ItemsModule::Instance().GetItemsCount(watched()),
                          KoroFramework::SaveStore::Prefs().GetString("ITEMSDICu1")});
    }
    static std::vector<Seen>& seen() {
        static std::vector<Seen> list;
        return list;
    }
    // The item whose count Record looks up. A test sets it before the change it wants to observe.
    static int& watched() {
        static int id = 0;
        return id;
    }
    std::vector<NoticeEnum> SeenIds() const {
        std::vector<NoticeEnum> ids;
        for (const auto& s : seen())
            ids.push_back(s.id);
        return ids;
    }
};

// One addition to a stock with at most one item: what is held before, what is added, and the count
// expected afterwards.
struct CapCase {
    const char* what;
    int key;
    int held;  // -1: not held
    int add;
    int expected;
};

// The cap of 9999 applies when an id from 5 up is already held. A first entry takes the amount as
// given, so item 100 can start at 10000, and adding 1 then brings it down to 9999. Ids 1 and 4
// pass the cap (9999 + 10 = 10009) and stop only at the largest int. Adding the largest int to a
// held 3 must give 9999 and not overflow.
TEST_F(ItemsModuleTest, AdditionsAreCappedOnlyForHeldItemsFromId5) {
    const CapCase cases[] = {
        {"first entry uncapped", 100, -1, 10000, 10000},
        {"held item capped", 100, 10000, 1, 9999},
        {"held at the cap", 5, 9999, 1, 9999},
        {"below the cap", 205, 9000, 999, 9999},
        {"id 4 is a currency", 4, 9999, 10, 10009},
        {"coins uncapped", 1, 20, 500000, 500020},
        {"a currency stops at the int range", 1, std::numeric_limits<int>::max() - 5, 10,
         std::numeric_limits<int>::max()},
        {"a huge first entry", 300, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {"a huge amount onto a held item", 301, 3, std::numeric_limits<int>::max(), 9999},
        {"adding 0 makes it present", 302, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty stock, because whether the id is already held decides if the
        // cap applies.
        Items().ClearAll();
        // A first entry isn't capped, so this can set up any held count, even 10000.
        if (c.held >= 0) Items().AddItems(c.key, c.held);
        // Drops the notices of the preparation, so that entry 0 belongs to the addition under
        // test.
        seen().clear();
        Items().AddItems(c.key, c.add);
        EXPECT_TRUE(Items().IsHaveItems(c.key));
        EXPECT_EQ(Items().GetItemsCount(c.key), c.expected);
        EXPECT_EQ(StoredDic().At(c.key), c.expected) << "saved";
        // Stops here if nothing was recorded, since the lines below index the first entry.
        ASSERT_FALSE(seen().empty());
        EXPECT_EQ(seen()[0].id, NoticeEnum::ADDITEMCOLLECT);
        EXPECT_EQ(engine::Arg<int>(seen()[0].args, 0), c.key);
        EXPECT_EQ(engine::Arg<int>(seen()[0].args, 1), c.add) << "the amount asked for, also when capped";
    }
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "AddItems: item 1 stops at 2147483647"));
}

// The sign is checked before anything else happens: no count, notice, save or handbook mark may
// result. Otherwise reducing by -50 would be a way to add 50.
TEST_F(ItemsModuleTest, NegativeAmountsAreRefusedAndChangeNothing) {
    Items().AddItems(1, 100);
    Items().AddItems(100, 5);
    const std::string before = Stored();
    seen().clear();
    Items().AddItems(100, -3);
    Items().ReduceItems(1, -50);
    Items().AddItems(7, -1);
    EXPECT_EQ(Items().GetItemsCount(100), 5);
    EXPECT_EQ(Items().GetItemsCount(1), 100);
    EXPECT_FALSE(Items().IsHaveItems(7));
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "AddItems: refused a negative amount -3 of item 100"));
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "ReduceItems: refused a negative amount -50 of item 1"));
    // The handbook is never reduced, so a mark left by a refused addition would stay.
    EXPECT_FALSE(HandBookModule::Instance().HaveKey(7));
}

// A reduction takes the whole amount or nothing: 5 from 4 leaves 4. When the count reaches exactly
// 0 the id is removed, so IsHaveItems turns false rather than reporting an item with count 0.
TEST_F(ItemsModuleTest, ReductionsTakeOnlyWhatIsHeld) {
    Items().AddItems(100, 4);
    Items().AddItems(101, 0);
    seen().clear();

    Items().ReduceItems(100, 5);
    EXPECT_EQ(Items().GetItemsCount(100), 4) << "not enough: nothing taken";
    Items().ReduceItems(555, 1);
    EXPECT_FALSE(Items().IsHaveItems(555));
    EXPECT_TRUE(seen().empty()) << "a refused reduction sends nothing";

    Items().ReduceItems(100, 4);
    EXPECT_FALSE(Items().IsHaveItems(100)) << "exactly 0 removes the id";
    EXPECT_EQ(Items().GetItemsCount(100), 0);
    // Item 101 is held with count 0; taking 0 leaves 0, and that removes it too.
    Items().ReduceItems(101, 0);
    EXPECT_FALSE(Items().IsHaveItems(101));
    EXPECT_TRUE(seen().empty()) << "no notice for plain items";
    EXPECT_EQ(StoredDic().Count(), 0);
}

// The invalid text stands in for the saved stock. If the refused reduction didn't save, the entry
// would still be "stale" and fail to decode.
TEST_F(ItemsModuleTest, ARefusedReductionStillSaves) {
    Items().AddItems(100, 4);
    Store().SetString("ITEMSDICu1", "stale");
    Items().ReduceItems(100, 9);
    EXPECT_EQ(StoredDic().At(100), 4);
}

// An addition to a currency sends the collect notice, then the top bar and gift check notices; a
// reduction sends only the last two. Listeners can read the new count from the module but not from
// the store, where the old dictionary stays until they are done.
TEST_F(ItemsModuleTest, CurrencyChangesTellTheTopBarAfterTheCollectNotice) {
    watched() = 4;
    Items().AddItems(4, 30);
    EXPECT_EQ(SeenIds(), (std::vector<NoticeEnum>{NoticeEnum::ADDITEMCOLLECT, NoticeEnum::UPDATETOPFENCETEXT,
                                                  NoticeEnum::CHECKRESOURCESGIFT}));
    for (const auto& s : seen()) {
        EXPECT_EQ(s.count, 30) << "listeners see the new count";
        // The entry can be decoded at this point because the first start saved an empty
        // dictionary. Count 0 means that the 30 haven't been saved yet.
        EXPECT_EQ(engine::nrbf::DecodeBase64<ItemDic>(s.stored)->Count(), 0) << "and run before the save";
    }
    seen().clear();
    Items().ReduceItems(4, 10);
    EXPECT_EQ(SeenIds(),
              (std::vector<NoticeEnum>{NoticeEnum::UPDATETOPFENCETEXT, NoticeEnum::CHECKRESOURCESGIFT}));
    EXPECT_EQ(seen()[0].count, 20);
    EXPECT_TRUE(seen()[0].args.empty());
    seen().clear();
    Items().AddItems(5, 1);
    Items().ReduceItems(5, 1);
    EXPECT_EQ(SeenIds(), (std::vector<NoticeEnum>{NoticeEnum::ADDITEMCOLLECT})) << "item 5 is no currency";
}

// Argument 0 of the collect notice is the item id, an int, so asking for a string fails. The
// failure must end up in the log and not break off AddItems before its save.
TEST_F(ItemsModuleTest, AFailingListenerDoesNotStopTheSave) {
    KoroFramework::NoticeTool::RegisterNotice(
        NoticeEnum::ADDITEMCOLLECT,
        +[](NoticeEnum, engine::Args& args) { engine::Arg<std::string>(args, 0); });
    Items().AddItems(100, 2);
    EXPECT_EQ(StoredDic().At(100), 2);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "argument 0"));
}

TEST_F(ItemsModuleTest, AdditionsMarkTheHandbookAndReductionsDoNot) {
    Items().AddItems(100, 1);
    // An amount of 0 marks the handbook as well.
    Items().AddItems(205, 0);
    EXPECT_TRUE(HandBookModule::Instance().HaveKey(100));
    EXPECT_TRUE(HandBookModule::Instance().HaveKey(205));
    Items().ReduceItems(100, 1);
    EXPECT_TRUE(HandBookModule::Instance().HaveKey(100)) << "the handbook only grows";
    EXPECT_TRUE(Store().HasKey("HANDBOOKDICu1"));
}

// The order of entries is part of what is saved: a new id takes the place of a removed one, and
// only without a free place does it go to the end. Here 402 lands where 205 was. The order has to
// be the same after loading and saving again.
TEST_F(ItemsModuleTest, ARestartLoadsTheSameCountsInTheSameOrder) {
    for (int id : {1, 100, 205, 3, 300})
        Items().AddItems(id, id + 1);
    Items().ReduceItems(205, 206);  // frees its place
    Items().AddItems(402, 9);       // takes it
    const ItemDic saved = StoredDic();
    EXPECT_EQ(saved.Keys(), (std::vector<int>{1, 100, 402, 3, 300}));

    Restart();
    EXPECT_EQ(Items().GetItemsCount(402), 9);
    EXPECT_EQ(Items().GetItemsCount(300), 301);
    EXPECT_FALSE(Items().IsHaveItems(205));
    // Changes a held item after the restart, which forces a save from the loaded dictionary: 101 +
    // 1 = 102 with the places unchanged.
    Items().AddItems(100, 1);
    EXPECT_EQ(StoredDic().Keys(), (std::vector<int>{1, 100, 402, 3, 300}));
    EXPECT_EQ(StoredDic().At(100), 102);
}

// An empty stock is stored as an empty dictionary, not as a missing key, both on a first start and
// after ClearAll.
TEST_F(ItemsModuleTest, AFirstStartSavesAnEmptyDictionaryAndClearAllKeepsTheKey) {
    EXPECT_EQ(Items().GetItemsCount(1), 0);
    EXPECT_TRUE(Store().HasKey("ITEMSDICu1"));
    EXPECT_EQ(StoredDic().Count(), 0);
    Items().AddItems(1, 10);
    Items().ClearAll();
    EXPECT_FALSE(Items().IsHaveItems(1));
    EXPECT_TRUE(Store().HasKey("ITEMSDICu1"));
    EXPECT_EQ(StoredDic().Count(), 0);
}

TEST_F(ItemsModuleTest, AnUnreadableSaveIsKeptAsideAndTheStockStartsEmpty) {
    // The bad text is set while no module exists, so the load after Login is what meets it.
    KoroFramework::RootModule::DestroyInstance();
    Store().SetString("ITEMSDICu1", "AAEAAAD/////");  // a cut stream
    Login();
    EXPECT_EQ(Items().GetItemsCount(1), 0);
    EXPECT_EQ(Store().GetString("ITEMSDICu1.unreadable"), "AAEAAAD/////");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "ITEMSDICu1"));
}

// "stale" stands for an entry the handbook did not write: it stays while a mark saves nothing.
TEST_F(ItemsModuleTest, TheHandbookSavesANewIdOrTheFirstMarkSinceTheLoadAndClearsOnlyInMemory) {
    // Reads one user's handbook entry; undecodable text fails the test and gives an empty list, so
    // the comparisons after it still run.
    const auto storedKeys = [](const std::string& user = "u1") {
        auto stored = engine::nrbf::DecodeBase64<ItemDic>(Store().GetString("HANDBOOKDIC" + user));
        EXPECT_TRUE(stored) << stored.Error();
        return stored ? stored->Keys() : std::vector<int>{};
    };
    HandBookModule& book = HandBookModule::Instance();
    book.AddHandBook(4001);
    Store().SetString("HANDBOOKDICu1", "stale");
    book.AddHandBook(4001);
    EXPECT_EQ(Store().GetString("HANDBOOKDICu1"), "stale") << "a known id changes nothing";
    // A new id saves the whole book, so 4001 comes back along with 4002.
    book.AddHandBook(4002);
    EXPECT_EQ(storedKeys(), (std::vector<int>{4001, 4002}));

    Restart();
    // Instance() comes before the store is overwritten, so the book is loaded from the good entry
    // and not from "stale".
    HandBookModule& loaded = HandBookModule::Instance();
    Store().SetString("HANDBOOKDICu1", "stale");
    loaded.AddHandBook(4001);
    EXPECT_EQ(storedKeys(), (std::vector<int>{4001, 4002})) << "the first mark after a load saves";

    // Changes the user without dropping the modules: the book in memory stays, and the next mark
    // writes it whole under the new user's key, even though 4001 is already known.
    Login("u2");
    HandBookModule::Instance().AddHandBook(4001);
    EXPECT_EQ(storedKeys("u2"), (std::vector<int>{4001, 4002})) << "another user's key is written";

    HandBookModule& again = HandBookModule::Instance();
    again.ClearAll();
    EXPECT_FALSE(again.HaveKey(4001));
    // Logs the first user in again, whose entry still holds both ids from the save after the
    // earlier restart.
    Restart();
    EXPECT_TRUE(HandBookModule::Instance().HaveKey(4001)) << "the store was not touched";
}

// The constructor gets only an id and a count; kind and level follow from the id, and the count is
// passed through. Id 0 gives the normal kind at level 0.
TEST_F(ItemsModuleTest, ARewardLineTakesItsKindAndLevelFromTheId) {
    const RewardSeri pig(4001, 2);
    EXPECT_EQ(pig.itemType, ItemType::pig);
    EXPECT_EQ(pig.itemLevel, 5);
    EXPECT_EQ(pig.count, 2);
    const RewardSeri skill(11005, 1);
    EXPECT_EQ(static_cast<int>(skill.itemType), 12);
    EXPECT_EQ(skill.itemLevel, 1);
    const RewardSeri none(0, 3);
    EXPECT_EQ(none.itemType, ItemType::normal);
    EXPECT_EQ(none.itemLevel, 0);
}

}  // namespace
