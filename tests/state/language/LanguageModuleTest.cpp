/*
 * Checks how the game picks its language and looks up translated texts. On a first start the
 * device locale is turned into a code from 0 to 6 and stored; later starts read the stored code,
 * and detection runs again only if that entry is unusable. GetLanguage then uses the code to
 * choose a column of the row whose key is the text. The tests control the locale through
 * environment variables, which have to be set before the module is first asked for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "state/LanguageModule.h"
#include "tables/LanguageData.h"
#include "tables/RootModule.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using KoroGame::LanguageModule;

// Apart from the key, the parameters follow the language codes: zh is 0, en 1, zhTW 2, ja 3, ko 4,
// es 5 and pt 6.
LanguageData Row(std::string key, std::string zh, std::string en, std::string zhTW, std::string ja,
                 std::string ko, std::string es, std::string pt) {
    LanguageData row;
    row.MessageID = std::move(key);
    row.zh = std::move(zh);
    row.en = std::move(en);
    row.zhTW = std::move(zhTW);
    row.ja = std::move(ja);
    row.ko = std::move(ko);
    row.es = std::move(es);
    row.pt = std::move(pt);
    return row;
}

// A device whose locale variables the test sets; the process's own are restored afterwards.
class LanguageModuleTest : public snout::test::TableTest {
  protected:
    // The variables that can decide the locale, strongest first. All three are cleared, or the
    // machine running the tests would influence the result.
    static constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        TableTest::SetUp();
        for (const char* name : kLocaleVariables) {
            const char* value = std::getenv(name);
            // Copied into a string before the variable is removed, because the pointer from getenv
            // need not stay valid after that.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(name);
        }
        WriteEmptyOverrides();
        // The second row has only its first two columns filled; it serves the test of empty cells.
        WriteBlob<LanguageData>(
            {Row("资源不足", "资源不足", "Not enough resources", "資源不足", "資源が足りません", "자원 부족",
                 "Recursos insuficientes", "Recursos insuficientes"),
             Row("空白", "空白", "Blank", "", "", "", "", "")});
    }
    // A variable that wasn't set before is removed again instead of being set to an empty text, so
    // later tests in the process find their environment as it was.
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        TableTest::TearDown();
    }
    // Setting LANG is enough because SetUp removed the two variables that would override it. It
    // has no effect on a module that has already chosen its code.
    void Device(const char* lang) { ::setenv("LANG", lang, 1); }
    // A new start of the game: every module goes, the store stays.
    void Restart() { KoroFramework::RootModule::DestroyInstance(); }
    // The detection message tells whether the code came from the device or from the store.
    bool Detected() { return Logs().Contains(engine::LogLevel::Info, "检测到系统语言"); }

    // No value means that the variable wasn't set when the test began.
    std::map<std::string, std::optional<std::string>> saved_;
};

// The region or script decides between the two forms of Chinese; TW, HK and Hant give code 2.
// Upper and lower case are treated alike, "-" works like "_", and an encoding or "@" suffix is
// ignored. A language can be recognised and still have no column of its own: French and German
// keep their names but get code 1, the English column, as do unknown locales.
TEST_F(LanguageModuleTest, LocaleTextsMapToTheirLanguageCodes) {
    struct Case {
        const char* locale;
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"zh_TW.UTF-8", "ChineseTraditional", 2},
        {"zh_HK", "ChineseTraditional", 2},
        {"zh-Hant-MO", "ChineseTraditional", 2},
        {"zh_CN.UTF-8", "ChineseSimplified", 0},
        {"zh_SG.GB2312", "ChineseSimplified", 0},
        {"zh", "Chinese", 0},
        {"fr_FR.UTF-8", "French", 1},
        {"de_DE@euro", "German", 1},
        {"en_US.UTF-8", "English", 1},
        {"ja_JP.UTF-8", "Japanese", 3},
        {"KO_kr", "Korean", 4},
        {"es_MX", "Spanish", 5},
        {"pt_BR.UTF-8", "Portuguese", 6},
        {"C", "Unknown", 1},
        {"C.UTF-8", "Unknown", 1},
        {"", "Unknown", 1},
        {"tlh_QO", "Unknown", 1},
    };
    for (const Case& c : cases) {
        // Detect gets the locale as an argument, so these cases need neither the environment nor a
        // module instance.
        LanguageModule::SystemLanguage found = LanguageModule::Detect(c.locale);
        EXPECT_EQ(found.name, c.name) << c.locale;
        EXPECT_EQ(found.code, c.code) << c.locale;
    }
}

// The variables are added from weakest to strongest, so each step shows that the new one overrides
// those set before.
TEST_F(LanguageModuleTest, TheLocaleComesFromLcAllThenLcMessagesThenLang) {
    EXPECT_EQ(LanguageModule::SystemLocale(), "");
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(LanguageModule::SystemLocale(), "fr_FR.UTF-8");
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(LanguageModule::SystemLocale(), "ja_JP.UTF-8");
    ::setenv("LC_ALL", "", 1);  // set but empty: not a choice
    EXPECT_EQ(LanguageModule::SystemLocale(), "ja_JP.UTF-8");
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(LanguageModule::SystemLocale(), "zh_TW.UTF-8");
}

TEST_F(LanguageModuleTest, AFirstStartStoresTheDetectedCodeAndALaterStartReadsIt) {
    Device("zh_TW.UTF-8");
    EXPECT_EQ(LanguageModule::Instance().GetLanguageState(), 2);
    // The code is stored as an int; an entry of another kind counts as unreadable on the next
    // start.
    EXPECT_EQ(Store().KindOf("LANGUAGESAVE"), engine::Prefs::Kind::Int);
    EXPECT_EQ(Store().GetInt("LANGUAGESAVE"), 2);
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Info, "检测到系统语言: ChineseTraditional, 自动设置语言码: 2"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "save 2"));

    // Cleared so that the two negative checks below speak only of the second start.
    Logs().Clear();
    Device("fr_FR.UTF-8");  // the stored choice wins over the device from now on
    Restart();
    EXPECT_EQ(LanguageModule::Instance().GetLanguageState(), 2);
    EXPECT_FALSE(Detected());
    // A start that finds a usable code doesn't write it again.
    EXPECT_FALSE(Logs().Contains("save"));
}

TEST_F(LanguageModuleTest, AFrenchDeviceGetsEnglish) {
    Device("fr_FR.UTF-8");
    EXPECT_EQ(LanguageModule::Instance().GetLanguageState(), 1);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "检测到系统语言: French, 自动设置语言码: 1"));
    EXPECT_EQ(Store().GetInt("LANGUAGESAVE"), 1);
}

// The key has no user name at the end, unlike the entries of the stock and the counters. A choice
// made by one user therefore holds for the next one on the same device.
TEST_F(LanguageModuleTest, TheCodeIsSharedByEveryUserOfTheDevice) {
    Login();
    LanguageModule::Instance().SetLanguageState(4);
    Restart();
    Login("u2");
    EXPECT_EQ(LanguageModule::Instance().GetLanguageState(), 4);
    EXPECT_FALSE(Store().HasKey("LANGUAGESAVEu1"));
    EXPECT_FALSE(Store().HasKey("LANGUAGESAVEu2"));
}

// The old text is kept under a second key, and the detected code replaces it under the original
// one, so the following start finds a usable entry.
TEST_F(LanguageModuleTest, AnUnreadableEntryIsKeptAsideAndTheCodeIsDetectedAgain) {
    Store().SetString("LANGUAGESAVE", "Spanish please");
    Device("es_ES.UTF-8");
    EXPECT_EQ(LanguageModule::Instance().GetLanguageState(), 5);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "LANGUAGESAVE"));
    EXPECT_EQ(Store().GetString("LANGUAGESAVE.unreadable"), "Spanish please");
    EXPECT_EQ(Store().GetInt("LANGUAGESAVE"), 5);
    EXPECT_TRUE(Detected());
}

// A code outside the table's seven languages is unreadable, not used at every start.
TEST_F(LanguageModuleTest, AnOutOfRangeCodeIsKeptAsideAndTheCodeIsDetectedAgain) {
    for (int bad : {7, -1}) {
        // Removes the code and the set-aside entry of the previous round, which could otherwise
        // satisfy the checks of this one.
        Store().DeleteAll();
        Store().SetInt("LANGUAGESAVE", bad);
        Device("ja_JP.UTF-8");
        // The second round still has the module from the first; it must go, because the stored
        // code is only read when a module starts.
        Restart();
        EXPECT_EQ(LanguageModule::Instance().GetLanguageState(), 3) << bad;
        // The number is set aside as text, so 7 becomes "7".
        EXPECT_EQ(Store().GetString("LANGUAGESAVE.unreadable"), std::to_string(bad));
        EXPECT_EQ(Store().GetInt("LANGUAGESAVE"), 3);
    }
}

// Codes 0 to 6 each choose a column; any other code, here 9 and -1, falls back to English. The
// module uses a new code at once, without a restart.
TEST_F(LanguageModuleTest, GetLanguageReadsTheColumnOfTheCurrentCode) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {{0, "资源不足"},
                          {1, "Not enough resources"},
                          {2, "資源不足"},
                          {3, "資源が足りません"},
                          {4, "자원 부족"},
                          {5, "Recursos insuficientes"},
                          {6, "Recursos insuficientes"},
                          {9, "Not enough resources"},
                          {-1, "Not enough resources"}};
    LanguageModule& module = LanguageModule::Instance();
    for (const Case& c : cases) {
        module.SetLanguageState(c.code);
        EXPECT_EQ(module.GetLanguage("资源不足"), c.text) << "code " << c.code;
    }
    // SetLanguageState stores the code as given. The range is checked when the module starts, so a
    // stored -1 would then be set aside and the language detected again.
    EXPECT_EQ(Store().GetInt("LANGUAGESAVE"), -1);
}

// An existing row with an empty cell is a valid answer: there is no fallback to another language
// and no message about a missing text.
TEST_F(LanguageModuleTest, AnEmptyCellIsReturnedAsItIs) {
    LanguageModule::Instance().SetLanguageState(3);
    EXPECT_EQ(LanguageModule::Instance().GetLanguage("空白"), "");
    EXPECT_FALSE(Logs().Contains("Data中不存在"));
}

// The key is itself a readable text, so returning it unchanged still gives the player something to
// read. Placeholders such as {0} are left for the caller to fill in.
TEST_F(LanguageModuleTest, ATextWithoutARowComesBackUnchangedAndIsLogged) {
    LanguageModule::Instance().SetLanguageState(1);
    for (const char* text : {"没有这一行", "获得{0}金币", ""}) {
        // Cleared for each text, so that a message about an earlier one can't satisfy the check.
        Logs().Clear();
        EXPECT_EQ(LanguageModule::Instance().GetLanguage(text), text);
        EXPECT_TRUE(Logs().Contains(std::string("Data中不存在") + text)) << text;
        EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, "没有找到ID"))
            << "the table's own error is not raised";
    }
}

}  // namespace
