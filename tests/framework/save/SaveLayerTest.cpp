/*
 * Checks how values saved per user, globally or through the storage module end up as entries of
 * the store, and what a load does when an entry is missing or cannot be read. A typical test logs
 * a user in with SetUserID, saves through AccountModule, DataTools or StorageModule, then looks at
 * the raw entry in Store(), whose key ends with the user id for per-user values. The failure tests
 * go the other way: they plant a bad entry in Store(), load it through the modules, and read the
 * log and the ".unreadable" copies. The current user id, the loaded modules and the store are
 * shared by the calls of a test, so their order matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/Error.h"
#include "engine/OrderedDict.h"
#include "engine/nrbf/Record.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "framework/StorageKey.h"
#include "framework/StorageModule.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace KoroGame {
// A record of the kind modules save.
struct SaveLayerSeri {
    std::int32_t id = 0;
    std::string name;
    std::vector<std::int32_t> counts;
    // Memberwise equality lets a round trip be checked with one EXPECT_EQ on the whole record.
    bool operator==(const SaveLayerSeri&) const = default;
};
// The fields are listed here as well as in the struct, so a new field has to be added in both
// places to take part in the round trip.
NRBF_RECORD(SaveLayerSeri, "KoroGame.SaveLayerSeri", NRBF_FIELD(id), NRBF_FIELD(name), NRBF_FIELD(counts));
}  // namespace KoroGame

namespace {

using KoroFramework::DataTools;
using KoroFramework::StorageKey;
using KoroFramework::StorageModule;
using KoroGame::AccountModule;
using Dic = engine::OrderedDict<std::int32_t, std::int32_t>;

class SaveLayerTest : public snout::test::GameTest {
  protected:
    AccountModule& Account() { return AccountModule::Instance(); }
    // Copies the pairs in iteration order, so comparing the result checks the order of the entries
    // as well as their values.
    std::vector<std::pair<int, int>> Entries(const Dic& dic) {
        std::vector<std::pair<int, int>> out;
        for (auto& [k, v] : dic)
            out.emplace_back(k, v);
        return out;
    }
    // Joins the error texts that mention the key. An empty result means no such error was logged,
    // which is why callers compare it with "".
    std::string ErrorsAbout(const std::string& key) {
        std::string out;
        for (auto& e : Logs().Entries())
            if (e.level == engine::LogLevel::Error && e.text.find(key) != std::string::npos) out += e.text;
        return out;
    }
};

TEST_F(SaveLayerTest, PerUserKeysEndWithTheUserId) {
    Account().SaveInt("X", 3);  // before the login: the bare name
    EXPECT_EQ(Store().GetInt("X"), 3);

    Account().SetUserID("u1");
    Account().SaveInt("X", 5);
    Account().SaveString("NAME", "pig");
    Account().SaveFloat("SPEED", 1.5f);
    // The key is the name with the id added directly: "X" and "u1" give "Xu1". That entry holds 5
    // while the bare "X" keeps the 3 saved before the login.
    EXPECT_EQ(Store().GetInt("Xu1"), 5);
    EXPECT_EQ(Store().GetString("NAMEu1"), "pig");
    EXPECT_EQ(Store().GetFloat("SPEEDu1"), 1.5f);
    EXPECT_EQ(Store().GetInt("X"), 3) << "the bare entry is another key";
    EXPECT_EQ(Account().LoadInt("X"), 5);
    EXPECT_TRUE(Account().HasKey("X"));

    // For u2 the key becomes "Xu2", which nobody wrote. The loads give zero or empty text and fall
    // back neither to the bare entry nor to the one of u1.
    Account().SetUserID("u2");
    EXPECT_EQ(Account().LoadInt("X"), 0);
    EXPECT_FALSE(Account().HasKey("X"));
    EXPECT_FALSE(Account().HasStruct("X"));
    EXPECT_EQ(Account().LoadString("NAME"), "");
    EXPECT_EQ(Account().LoadFloat("SPEED"), 0.0f);

    Account().SetUserID("u1");
    // The entry was written by SaveInt, so this also shows that RemoveStruct goes by the key and
    // not by the kind of value.
    Account().RemoveStruct("X");
    EXPECT_FALSE(Store().HasKey("Xu1"));
    EXPECT_TRUE(Store().HasKey("X"));
}

TEST_F(SaveLayerTest, GlobalKeysAreSharedByEveryUser) {
    // These texts are the stored keys themselves, letter case included. Changing one would leave
    // values already saved under the old key unread.
    EXPECT_EQ(KoroFramework::GlobalKey::MusicState, "MusicState");
    EXPECT_EQ(KoroFramework::GlobalKey::SoundState, "SoundState");
    EXPECT_EQ(KoroFramework::GlobalKey::LanguageSave, "LANGUAGESAVE");
    EXPECT_EQ(KoroFramework::GlobalKey::CanFullScreenAd, "CANFULLSCREENAD");
    EXPECT_EQ(KoroFramework::GlobalKey::DeviceID, "deviceID");

    Account().SetUserID("u1");
    // DataTools uses the key as given, so the value outlives the change of user below, while
    // DAYSECOND goes to "DAYSECONDu1" and reads as 0 for u2.
    DataTools::SaveInt(KoroFramework::GlobalKey::LanguageSave, 2);
    Account().SaveInt("DAYSECOND", 100);
    Account().SetUserID("u2");
    EXPECT_EQ(DataTools::LoadInt(KoroFramework::GlobalKey::LanguageSave), 2);
    EXPECT_EQ(Account().LoadInt("DAYSECOND"), 0);
    EXPECT_TRUE(Store().HasKey("LANGUAGESAVE"));
}

TEST_F(SaveLayerTest, AStructuredValueIsTheBase64TextOfOneStreamAndComesBackInOrder) {
    Account().SetUserID("u1");
    Dic dic;
    dic.Set(1001, 5);
    dic.Set(1002, 7);
    dic.Set(1003, 9);
    // Removing a middle key leaves a gap that the next new key fills, which gives an order that is
    // neither sorted nor the order of insertion.
    dic.Remove(1002);
    dic.Set(2001, 1);  // takes the place of 1002
    ASSERT_TRUE(Account().SaveStruct("ITEMSDIC", dic));

    std::string text = Store().GetString("ITEMSDICu1");
    auto bytes = engine::Base64Decode(text);
    ASSERT_TRUE(bytes) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Encoding the decoded bytes again must give the same text, so a different alphabet or missing
    // padding would show up here.
    EXPECT_EQ(engine::Base64Encode(*bytes), text) << "standard padded Base64";
    // The size is asserted first because the next two checks read the first and the last byte.
    ASSERT_GT(bytes->size(), 17u);
    EXPECT_EQ((*bytes)[0], 0) << "a serialization header record";
    EXPECT_EQ(bytes->back(), 11) << "ends with MessageEnd";

    Dic loaded = Account().LoadStruct<Dic>("ITEMSDIC");
    // 2001 has to come back between 1001 and 1003. A load that merely sorted the keys would give
    // 1001, 1003, 2001 and fail.
    EXPECT_EQ(Entries(loaded), (std::vector<std::pair<int, int>>{{1001, 5}, {2001, 1}, {1003, 9}}));

    // The name is not ASCII, so the round trip also covers text whose characters take several
    // bytes.
    KoroGame::SaveLayerSeri seri{22001, "田", {1, 2, 3}};
    DataTools::SaveStruct("SERI", seri);
    EXPECT_EQ(DataTools::LoadStruct<KoroGame::SaveLayerSeri>("SERI"), seri);
    DataTools::SaveStruct("ONE", std::int32_t{42});
    EXPECT_EQ(DataTools::LoadStruct<std::int32_t>("ONE"), 42);
}

TEST_F(SaveLayerTest, LoadStructFailsOnAMissingOrBadEntryNamingTheKey) {
    Account().SetUserID("u1");
    Account().SaveStruct("INTSAVE", std::int32_t{3});
    // Each planted entry fails at a different stage: TEXT is not Base64, JUNK decodes but holds no
    // valid stream, NUMBER is not a text entry, and INTSAVE is a good stream of the wrong type.
    Store().SetString("TEXTu1", "not base64 at all!");
    // The length is passed because the literal starts with a zero byte and would otherwise count
    // as empty: three bytes and the four of "junk" make 7.
    Store().SetString("JUNKu1", engine::Base64Encode(std::string_view("\x00\x01\x02junk", 7)));
    Store().SetInt("NUMBERu1", 4);
    struct Case {
        const char* name;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"MISSING", [&] { Account().LoadStruct<Dic>("MISSING"); }},
        {"TEXT", [&] { Account().LoadStruct<Dic>("TEXT"); }},
        {"JUNK", [&] { Account().LoadStruct<Dic>("JUNK"); }},
        {"NUMBER", [&] { Account().LoadStruct<Dic>("NUMBER"); }},
        {"INTSAVE", [&] { Account().LoadStruct<Dic>("INTSAVE"); }},  // another type
    };
    for (const Case& c : cases) {
        try {
            c.load();
            // Reached only when the load returned normally. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const engine::Error& e) {
            // The message has to hold the full key in quotes, such as "TEXTu1", so the user id
            // must be there and a longer key does not match by accident.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.name + "u1\""), std::string::npos)
                << e.what();
        }
    }
    EXPECT_FALSE(Account().HasStruct("MISSING"));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << "the throwing form logs nothing";
}

TEST_F(SaveLayerTest, AnUnreadableValueIsLoggedKeptAsideAndTheDefaultUsed) {
    Account().SetUserID("u1");
    Store().SetString("ITEMSDICu1", "garbage");
    // The default is not empty, so a failed load that cleared the dictionary would be noticed.
    Dic dic{{1, 1}};
    EXPECT_FALSE(Account().TryLoadStruct("ITEMSDIC", dic));
    EXPECT_EQ(Entries(dic), (std::vector<std::pair<int, int>>{{1, 1}})) << "the default stays";
    EXPECT_EQ(Store().GetString("ITEMSDICu1.unreadable"), "garbage");
    EXPECT_NE(ErrorsAbout("ITEMSDICu1"), "") << ErrorText();

    // The module's next save does not lose the unreadable text.
    Account().SaveStruct("ITEMSDIC", dic);
    // The save wrote a new value to "ITEMSDICu1", but the copy has a key of its own and stays as
    // it was.
    EXPECT_EQ(Store().GetString("ITEMSDICu1.unreadable"), "garbage");

    // A plain entry of another kind.
    Store().SetString("DAYSECONDu1", "noon");
    EXPECT_EQ(Account().LoadInt("DAYSECOND"), 0);
    EXPECT_EQ(Store().GetString("DAYSECONDu1.unreadable"), "noon");
    EXPECT_NE(ErrorsAbout("DAYSECONDu1"), "");

    // Missing is not unreadable.
    Logs().Clear();
    EXPECT_FALSE(Account().TryLoadStruct("NOTHING", dic));
    EXPECT_EQ(Account().LoadInt("NOTHING"), 0);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
    // A missing entry has nothing to keep, so no copy may appear for it.
    EXPECT_FALSE(Store().HasKey("NOTHINGu1.unreadable"));
}

// Each unreadable text is kept once, beside the ones kept before, never over them.
TEST_F(SaveLayerTest, ALaterUnreadableValueIsKeptBesideTheEarlierOne) {
    Account().SetUserID("u1");
    Dic dic;
    // The second "first" matches a text already kept and adds no copy, so four failed loads leave
    // three: the plain suffix, then ".2" and ".3". The numbering starts at 2 because the first
    // copy carries no number.
    for (const char* text : {"first", "second", "first", "third"}) {
        Store().SetString("ITEMSDICu1", text);
        EXPECT_FALSE(Account().TryLoadStruct("ITEMSDIC", dic));
    }
    EXPECT_EQ(Store().GetString("ITEMSDICu1.unreadable"), "first");
    EXPECT_EQ(Store().GetString("ITEMSDICu1.unreadable.2"), "second");
    EXPECT_EQ(Store().GetString("ITEMSDICu1.unreadable.3"), "third");
    EXPECT_FALSE(Store().HasKey("ITEMSDICu1.unreadable.4"));
}

// An entry another program stored as a BLOB is no empty stream: it is unreadable, its bytes are
// kept, and the module's next save cannot lose them.
TEST_F(SaveLayerTest, ABlobEntryIsUnreadableAndItsBytesAreKept) {
    Account().SetUserID("u1");
    // The length keeps the leading zero byte: three bytes and the six of "stream" make 9.
    const std::string bytes("\x00\x01\x02stream", 9);
    {
        // A second connection to the store's own file plays the other program and writes the row
        // without going through Store().
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Store().Path().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(db, "INSERT INTO entries (key, kind, value) VALUES ('ITEMSDICu1', 3, ?1)", -1,
                               &st, nullptr),
            SQLITE_OK);
        // Binding as a blob gives the value SQLite's BLOB type, and SQLITE_TRANSIENT makes SQLite
        // take its own copy of the bytes.
        sqlite3_bind_blob(st, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        // The statement goes before the connection, because sqlite3_close refuses to close while a
        // statement is still open.
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    Dic dic{{1, 1}};
    EXPECT_FALSE(Account().TryLoadStruct("ITEMSDIC", dic));
    EXPECT_NE(ErrorsAbout("binary data"), "") << ErrorText();
    Account().SaveStruct("ITEMSDIC", dic);
    // GetRaw is compared with the whole string, so the bytes after the leading zero count too.
    EXPECT_EQ(Store().GetRaw("ITEMSDICu1.unreadable"), bytes);
}

// A save entry past the bound is refused by its size, before any decoding.
TEST_F(SaveLayerTest, AnEntryOverTheBoundIsUnreadableByItsSize) {
    Account().SetUserID("u1");
    // 'A' is a valid Base64 character, so no stray character can be the reason for the refusal.
    // The text is four characters over the bound.
    Store().SetString("ITEMSDICu1", std::string(DataTools::kMaxEntryBytes + 4, 'A'));
    Dic dic;
    EXPECT_FALSE(Account().TryLoadStruct("ITEMSDIC", dic));
    // The error has to state the bound, which tells this refusal from a failed decoding.
    EXPECT_NE(ErrorsAbout(std::to_string(DataTools::kMaxEntryBytes)), "") << ErrorText();
    EXPECT_TRUE(Store().HasKey("ITEMSDICu1.unreadable"));
}

TEST_F(SaveLayerTest, StorageModuleKeysAreTheMemberNameTheIndexAndTheUserId) {
    Account().SetUserID("u1");
    Dic progress{{94, 1}};
    StorageModule::SaveStruct(StorageKey::LogicDict, progress);
    // The index goes between the member name and the id: "LogicDict", 3 and "u1" give
    // "LogicDict3u1", an entry apart from "LogicDictu1".
    StorageModule::SaveStruct(StorageKey::LogicDict, 3, Dic{{1, 2}});
    EXPECT_TRUE(Store().HasKey("LogicDictu1"));
    EXPECT_TRUE(Store().HasKey("LogicDict3u1"));
    EXPECT_EQ(Entries(StorageModule::LoadStruct<Dic>(StorageKey::LogicDict, 3)),
              (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(StorageModule::HasStruct(StorageKey::LogicDict, 3));

    // The indexed entry goes whether or not the plain one exists.
    StorageModule::RemoveStorage(StorageKey::LogicDict);
    StorageModule::RemoveStorage(StorageKey::LogicDict, 3);
    EXPECT_FALSE(Store().HasKey("LogicDictu1"));
    EXPECT_FALSE(Store().HasKey("LogicDict3u1"));
    StorageModule::RemoveStorage(StorageKey::LogicDict, 3);  // nothing there: nothing happens

    Dic def{{0, 0}};
    EXPECT_EQ(Entries(StorageModule::LoadStructDef(StorageKey::LogicDict, def)), Entries(def));
    EXPECT_FALSE(Store().HasKey("LogicDictu1")) << "the default is not written";

    // The member's spelling is part of the stored key and its number is fixed as well, so renaming
    // or moving it fails here.
    EXPECT_EQ(StorageModule::KeyName(StorageKey::PromotionsLastshowDay), "PromotionsLastshowDay");
    EXPECT_EQ(static_cast<int>(StorageKey::PromotionsLastshowDay), 12);
}

TEST_F(SaveLayerTest, StorageModuleIntegersGoThroughTheCache) {
    Account().SetUserID("u1");
    // Nothing is stored yet, so the caller's default comes back. Were it cached, a later call with
    // another default would still get 9.
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::Tutorial, 9), 9);
    EXPECT_TRUE(StorageModule::Instance().datas.empty()) << "a default is not cached";

    StorageModule::SaveInt(StorageKey::Tutorial, 4);
    EXPECT_EQ(DataTools::LoadStruct<std::int32_t>("Tutorialu1"), 4) << "saved as a structured integer";
    // The entry is deleted behind the module's back, so the store has nothing and 4 can only come
    // from the cache.
    Store().DeleteKey("Tutorialu1");
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::Tutorial, 9), 4) << "the cache answers first";

    // With the stored entry already gone, this shows that RemoveInt also drops the cached value;
    // otherwise the load would still give 4.
    StorageModule::RemoveInt(StorageKey::Tutorial);
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::Tutorial, 9), 9);

    // Written past the module, so the cache does not know the value until the first load fetches
    // it.
    DataTools::SaveStruct("Musicu1", std::int32_t{1});
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::Music, 0), 1);
    EXPECT_EQ(StorageModule::Instance().datas.at(StorageKey::Music), 1) << "a stored value is cached";
}

TEST_F(SaveLayerTest, TheTestAccountNeedsItsIdAndDeveloperInputs) {
    int setups = 0;
    // The set-up is held statically and captures a local by reference, so it has to be taken out
    // again before the test returns.
    AccountModule::SetHighLevelSetUp([&](AccountModule& account) {
        ++setups;
        EXPECT_EQ(account.userID, "QUARTZFOX") << "the id is stored before the set-up runs";
    });
    struct Case {
        bool developer_inputs;
        const char* id;
        bool high_level;
    };
    // Only the exact id together with the setting counts: a different id, the same letters in
    // lower case, or the setting turned off each give an ordinary account.
    const Case cases[] = {
        {true, "QUARTZFOX", true},
        {true, "u1", false},
        {true, "quartzfox", false},
        {false, "QUARTZFOX", false},
    };
    for (const Case& c : cases) {
        // The setting goes in before SetUserID, because that call is what runs the set-up.
        GameSettings::Current().Set("developer_inputs", c.developer_inputs);
        setups = 0;
        Account().SetUserID(c.id);
        EXPECT_EQ(Account().IshighLevelAccount(), c.high_level) << c.id << " " << c.developer_inputs;
        EXPECT_EQ(setups, c.high_level ? 1 : 0) << c.id << " " << c.developer_inputs;
    }
    AccountModule::SetHighLevelSetUp(nullptr);
}

TEST_F(SaveLayerTest, AReloadForgetsTheUserId) {
    Account().SetUserID("u1");
    KoroFramework::RootModule::DestroyInstance();
    // Account() asks for the instance again, so it gets a new module with an empty id and not the
    // destroyed one.
    EXPECT_EQ(Account().GetUserID(), "");
}

}  // namespace

namespace {

// A module that writes its state back when it goes, the way a stale module would.
class StaleModule : public KoroFramework::Module<StaleModule> {
  public:
    void Init() override {
        // Loading and saving the same number leaves the entry as it was: a stored 8 is read and
        // written back as 8.
        state = AccountModule::Instance().LoadInt("STALE");
        AccountModule::Instance().SaveInt("STALE", state);
    }
    int state = 0;

  protected:
    // Runs while the modules are being ended. If this save went through after the deletion, the
    // old 8 would be back in the store.
    void OnDisable() override { AccountModule::Instance().SaveInt("STALE", state); }
};

TEST_F(SaveLayerTest, AWipeEndsTheLoadedModulesThenDeletesEverythingThenReloads) {
    Account().SetUserID("u1");
    Account().SaveInt("STALE", 8);
    DataTools::SaveInt(KoroFramework::GlobalKey::MusicState, 1);
    // Creates the module before the wipe, so that there is a loaded one to end, holding 8 in
    // memory.
    StaleModule::Instance();
    int reloads = 0;
    // Registered before the wipe, so a count of exactly 1 shows that the notice is sent once and
    // that ending the modules did not drop the listener.
    auto on_reload = [&](NoticeEnum, engine::Args&) { ++reloads; };
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::RELOADGAME,
                                              KoroFramework::NoticeCall::Bind(this, on_reload));

    DataTools::WipeAll();
    EXPECT_FALSE(Store().HasKey("STALEu1")) << "nothing was saved back over the wipe";
    EXPECT_FALSE(Store().HasKey("MusicState"));
    EXPECT_EQ(reloads, 1);
    // The refused save reached for AccountModule during the teardown, and that must not have
    // brought the registry back.
    EXPECT_FALSE(KoroFramework::RootModule::Exists());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "while the module registry is being destroyed"))
        << "the stale module's save in OnDisable was refused";
}

}  // namespace
