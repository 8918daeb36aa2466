/*
 * Checks the JSON helpers: parse errors that name source, line and column, members kept in order,
 * a bound on nesting, and reading from files. TryParseJson reports through a string, while
 * ParseJson and ReadJsonFile throw an engine::Error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Error.h"
#include "engine/Json.h"
#include "tests/engine/util/TempFolder.h"

namespace {

struct BadJson {
    const char* text;
    const char* where;  // "line:column" expected in the message
};

TEST(Json, ParseErrorsNameLineAndColumn) {
    // The position is that of the first character that does not fit, or one past the end if the
    // input stops early: "[1, 2" gives 1:6. Columns count characters, a byte order mark is not
    // counted, and CR LF makes one new line.
    const BadJson cases[] = {
        {"{\"a\": tru}", "1:10"},
        {"{\n  \"a\": 1,\n  \"b\": }", "3:8"},
        {"[1, 2", "1:6"},
        {"", "1:1"},
        {"[1,]", "1:4"},
        {"{\"名字\": x}", "1:8"},
        {"\xEF\xBB\xBF{\"a\":1,,}", "1:8"},
        {"{\r\n\"a\" 1}", "2:5"},
        {"// note\n{}", "1:1"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto value = engine::TryParseJson(c.text, "table.json", error);
        EXPECT_FALSE(value.has_value()) << c.text;
        EXPECT_TRUE(error.starts_with(std::string("table.json:") + c.where + ": "))
            << c.text << " -> " << error;
        // The JSON library's own exception prefix must not show up in the message.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
}

TEST(Json, ParseThrowsAnEngineError) {
    try {
        engine::ParseJson("{\"a\":}", "settings.json");
        ADD_FAILURE() << "parsed bad JSON";
    } catch (const engine::Error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("settings.json:1:6: ")) << e.what();
    }
}

TEST(Json, MembersKeepTheirOrder) {
    engine::Json value = engine::ParseJson(R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[3,1]})", "x");
    EXPECT_EQ(value.dump(), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[3,1]})");
    value["beta"] = "new";
    value["alpha"]["0"] = true;
    // New members go to the end; a sorted map would have put "0" and "beta" earlier.
    EXPECT_EQ(value.dump(), R"({"zeta":1,"alpha":{"b":2,"a":3,"0":true},"mid":[3,1],"beta":"new"})");
}

TEST(Json, DeepNestingIsNoCrash) {
    // Refused by the depth bound before the parser (or any copy of its value) could recurse.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string error;
    auto value = engine::TryParseJson(deep, "deep", error);
    EXPECT_FALSE(value.has_value());
    EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
    std::string unclosed(100000, '{');
    // Only the refusal is checked, since a second brace is already a syntax error.
    EXPECT_FALSE(engine::TryParseJson(unclosed, "deep", error).has_value());
}

TEST(Json, PositionCountsCharactersNotBytes) {
    // Offset 4 is the "d": second line, second character.
    EXPECT_EQ(engine::PositionOf("ab\ncd", 4).line, 2);
    EXPECT_EQ(engine::PositionOf("ab\ncd", 4).column, 2);
    // Each 猪 has three bytes, so offset 6 is the "x", the third character. An offset beyond the
    // text, as in the next check, counts as its end.
    EXPECT_EQ(engine::PositionOf("猪猪x", 6).column, 3);
    EXPECT_EQ(engine::PositionOf("ab", 99).column, 3);
}

TEST(Json, ReadFileNamesThePath) {
    engine_test::TempFolder folder;
    auto good = folder / "good.json";
    auto bad = folder / "bad.json";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(good) << "{\"x\": [1, 2]}";
    std::ofstream(bad) << "{\n\"x\": [1 2]}";
    EXPECT_EQ(engine::ReadJsonFile(good)["x"][1], 2);

    auto message = [](const std::filesystem::path& p) {
        try {
            engine::ReadJsonFile(p);
        } catch (const engine::Error& e) {
            return std::string(e.what());
        }
        // Reached if nothing was thrown; the text matches none of the expected messages, so the
        // check fails.
        return std::string("no error");
    };
    EXPECT_TRUE(message(bad).starts_with(bad.string() + ":2:9: ")) << message(bad);
    EXPECT_TRUE(
        message(folder / "missing.json").starts_with("cannot read " + (folder / "missing.json").string()))
        << message(folder / "missing.json");
    EXPECT_NE(message(folder.Path()).find("it is a folder"), std::string::npos);
}

}  // namespace
