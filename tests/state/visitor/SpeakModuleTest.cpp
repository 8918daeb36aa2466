// Pig speech: a random SpeakData line of the asked kind, in the player's language.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/Random.h"
#include "framework/AccountModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/SpeakModule.h"
#include "tables/LanguageData.h"
#include "tables/RootModule.h"
#include "tables/SpeakData.h"
#include "tests/state/visitor/VisitorTest.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using KoroGame::SpeakModule;

// Only the Chinese text is set; the row's other fields keep their defaults.
SpeakData Line(int id, std::string kind, std::string text) {
    SpeakData row;
    row.SpeakID = id;
    row.SpeakType = std::move(kind);
    row.Chinese = std::move(text);
    return row;
}

LanguageData Lang(std::string zh, std::string en) {
    LanguageData row;
    // The Chinese text is also the key of the row, so it is copied here before the next line but
    // one moves it away.
    row.MessageID = zh;
    row.zh = std::move(zh);
    row.en = std::move(en);
    return row;
}

// The shipped lines: three of every kind.
class SpeakShippedTest : public snout::test::VisitorTest {};

TEST_F(SpeakShippedTest, EveryKindDrawsEachOfItsLinesAndNoOther) {
    // A fixed seed makes the draws the same in every run, so the test cannot fail by chance now
    // and then.
    engine::Random::Seed(7);
    const std::map<SpeakType, std::set<int>> kinds{{SpeakType::startWork, {13001, 13002, 13003}},
                                                   {SpeakType::rest, {13007, 13008, 13009}},
                                                   {SpeakType::finshWork, {13013, 13014, 13015}}};
    for (const auto& [kind, ids] : kinds) {
        SCOPED_TRACE(std::string(SpeakModule::SpeakTypeName(kind)));
        // Lines are compared as texts, looked up by id through the player's language, because
        // GetRandomSpeak returns the text and not the id.
        std::set<std::string> expected;
        for (int id : ids)
            expected.insert(MyTool::GetItemMessage(id));
        std::set<std::string> seen;
        // With three lines drawn evenly, the chance that one stays unseen in 200 draws is about 3
        // x (2/3)^200, practically nothing. The check in the loop rules out foreign lines, the one
        // after it proves that each own line came up.
        for (int i = 0; i < 200; ++i) {
            const std::string line = SpeakModule::Instance().GetRandomSpeak(kind);
            EXPECT_TRUE(expected.count(line)) << line;
            seen.insert(line);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(SpeakShippedTest, ItsDictionaryIsSavedEmptyOnceAndReadBack) {
    // Asking for the instance is enough to write the entry. After the restart the dictionary is
    // still empty and the saved text is unchanged.
    SpeakModule::Instance();
    const std::string first = Saved("SPEAKDIC");
    EXPECT_FALSE(first.empty());
    Restart();
    EXPECT_EQ(SpeakModule::Instance().dic.Count(), 0);
    EXPECT_EQ(Saved("SPEAKDIC"), first);
}

// Lines of a fixture table, with kinds spelled otherwise and an English text.
class SpeakFixtureTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // The tables are written after the base set-up and before the login, so that the login
        // finds the fixture's rows.
        WriteEmptyOverrides();
        WriteBlob<LanguageData>({Lang("歇会儿", "Break time")});
        // Only 13002 is spelled exactly like its kind. The others differ by a capital letter, by
        // an extra letter against finshWork, and by a trailing space, so a looser comparison would
        // let one of them through.
        WriteBlob<SpeakData>({Line(13001, "Rest", "大写"), Line(13002, "rest", "歇会儿"),
                              Line(13003, "finishWork", "拼错"), Line(13004, "rest ", "多空格")});
        Login();
    }
};

TEST_F(SpeakFixtureTest, OnlyRowsSpelledAsTheKindAreChosenInThePlayersLanguage) {
    // State 1 selects the en text. The chosen row holds only Chinese, which serves as the key to
    // the language row with "Break time"; the three other texts have no such row.
    KoroGame::LanguageModule::Instance().SetLanguageState(1);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(SpeakModule::Instance().GetRandomSpeak(SpeakType::rest), "Break time");
}

TEST_F(SpeakFixtureTest, AKindWithoutLinesGivesNothingAndIsReportedOnce) {
    // The row spelled finishWork does not count for finshWork, so the kind has no lines. The first
    // call warns, the repeat stays silent, and the unknown kind 9 brings the second warning.
    EXPECT_EQ(SpeakModule::Instance().GetRandomSpeak(SpeakType::finshWork), "");
    EXPECT_EQ(SpeakModule::Instance().GetRandomSpeak(SpeakType::finshWork), "");
    EXPECT_EQ(SpeakModule::Instance().GetRandomSpeak(static_cast<SpeakType>(9)), "");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no line of the kind finshWork"));
}

}  // namespace
