/*
 * Checks reading, writing and converting JSON by slash-separated paths, where each part names an
 * object member or an array index. A read that finds nothing gives no node or the caller's
 * default, a write that cannot be done logs a line and leaves the document as it was, and a
 * conversion to the wrong type throws. Most tests share one small document with a member for each
 * odd case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Error.h"
#include "engine/Json.h"
#include "framework/JsonTools.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Json;
using KoroFramework::JsonTools;

class JsonToolsTest : public snout::test::EngineTest {
  protected:
    // It has an empty name, an empty text, a zero and nulls both in an array and as a member,
    // since each of these is treated differently.
    Json doc = Json::parse(R"({"a": {"b": [10, {"c": "deep"}, null]}, "empty": "", "zero": 0, "": {"x": 1},
                              "list": [1, 2, 3], "n": null})");
};

TEST_F(JsonToolsTest, GetJsonDataWalksMembersAndIndices) {
    struct Case {
        const char* path;
        const char* expected;  // JSON text, or null for no node
    };
    // "a/b/1/c" goes through object a, array b and its second element to "deep". The trailing
    // slash of "a/" asks for a member "" of a, which has none.
    const Case cases[] = {
        {"a/b/0", "10"},      {"a/b/1/c", "\"deep\""}, {"list/2", "3"},
        {"/x", "1"},           // an empty part names the member ""
        {"a/b/3", nullptr},    // beyond the end
        {"a/b/-1", nullptr},   // negative
        {"a/b/one", nullptr},  // not a number
        {"a/b/01x", nullptr}, {"a/missing", nullptr},  {"zero/x", nullptr},  // a plain value has no members
        {"a/b/2", nullptr},                                                  // null counts as no node
        {"n", nullptr},       {"a/", nullptr},
    };
    for (const Case& c : cases) {
        const Json* node = JsonTools::GetJsonData(std::as_const(doc), c.path);
        // The text after << is evaluated when the check fails, so node is not dereferenced while
        // it is null.
        if (!c.expected)
            EXPECT_EQ(node, nullptr) << c.path << " gave " << node->dump();
        else if (!node)
            ADD_FAILURE() << c.path << " found nothing";
        else
            EXPECT_EQ(node->dump(), c.expected) << c.path;
    }
}

TEST_F(JsonToolsTest, SetJsonDataCreatesTheObjectsOnTheWay) {
    Json json = Json::object();
    JsonTools::SetJsonData(json, "a/b/c", 5);
    EXPECT_EQ(json.dump(), R"({"a":{"b":{"c":5}}})");
    JsonTools::SetJsonData(json, "a/d", "x");
    EXPECT_EQ(json.dump(), R"({"a":{"b":{"c":5},"d":"x"}})");
    JsonTools::SetJsonData(json, "a/b/c", Json::array({1, 2}));
    // An existing array element can be replaced by its index; the array keeps its length.
    JsonTools::SetJsonData(json, "a/b/c/1", true);
    EXPECT_EQ(json.dump(), R"({"a":{"b":{"c":[1,true]},"d":"x"}})");
    EXPECT_FALSE(Logs().Contains("数据不存在"));

    Json nothing;  // a null document becomes an object
    JsonTools::SetJsonData(nothing, "k", 1);
    EXPECT_EQ(nothing.dump(), R"({"k":1})");
}

TEST_F(JsonToolsTest, SetJsonDataOnAPathThatCannotBeWalkedLogsAndChangesNothing) {
    const char* paths[] = {
        "a/0/c",    // a has no member 0: a number never makes an object
        "q/0/c",    // the same below a member that does not exist yet
        "a/b/5/c",  // index beyond the end
        "a/b/5",    // the same as the last part
        "a/b/x",    // an array takes no names
        "zero/x",   // a plain value has no members
        "list/-1",
    };
    for (const char* path : paths) {
        // Cleared for each path, or the line logged for the one before would satisfy the check.
        Logs().Clear();
        Json before = doc;
        JsonTools::SetJsonData(doc, path, 7);
        // The whole document is compared: "q/0/c" must not leave an empty q behind from the part
        // that could be walked.
        EXPECT_EQ(doc, before) << path;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "数据不存在")) << path;
    }
}

TEST_F(JsonToolsTest, GetAndSetConvertByType) {
    Json json = Json::object();
    JsonTools::Set(json, "i", 42);
    // Too large for 32 bits, so a narrowing on the way in or out would show.
    JsonTools::Set(json, "l", std::int64_t{1} << 40);
    JsonTools::Set(json, "f", 0.1f);
    JsonTools::Set(json, "d", 2.5);
    JsonTools::Set(json, "b", true);
    JsonTools::Set(json, "s", std::string("text"));
    JsonTools::Set(json, "v", std::vector<int>{1, 2});
    JsonTools::Set(json, "m", std::map<std::string, int>{{"x", 1}});
    EXPECT_TRUE(json["f"].is_number_float());
    EXPECT_EQ(json["f"].get<double>(), static_cast<double>(0.1f)) << "widened, not re-read as text";
    EXPECT_EQ(json["v"].dump(), "[1,2]");
    EXPECT_EQ(json["m"].dump(), R"({"x":1})");

    EXPECT_EQ(JsonTools::Get<int>(json, "i", 0), 42);
    EXPECT_EQ(JsonTools::Get<std::int64_t>(json, "l", 0), std::int64_t{1} << 40);
    EXPECT_EQ(JsonTools::Get<float>(json, "f", 0), 0.1f);
    EXPECT_EQ(JsonTools::Get<double>(json, "d", 0), 2.5);
    EXPECT_TRUE(JsonTools::Get<bool>(json, "b", false));
    EXPECT_EQ(JsonTools::Get<std::string>(json, "s", ""), "text");
    // The extra parentheses keep the commas inside braces and template arguments from splitting
    // the macro's arguments.
    EXPECT_EQ((JsonTools::Get<std::vector<int>>(json, "v", {})), (std::vector<int>{1, 2}));
    EXPECT_EQ((JsonTools::Get<std::map<std::string, int>>(json, "m", {})),
              (std::map<std::string, int>{{"x", 1}}));
    EXPECT_EQ(JsonTools::Get<int>(json, "missing", -3), -3);
    // The path goes on below a plain number; that counts as missing and gives the default, not an
    // error.
    EXPECT_EQ(JsonTools::Get<std::string>(json, "i/deeper", "def"), "def");
}

// A default covers a missing node but not one of the wrong kind: that throws, and the message
// carries the node's JSON text, quotes included.
TEST_F(JsonToolsTest, ConvertOfANodeOfTheWrongKindIsAnError) {
    try {
        JsonTools::Convert<int>(Json("seven"));
        ADD_FAILURE() << "a text read as a number";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"seven\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(JsonTools::Convert<std::string>(Json(7)), engine::Error);
    EXPECT_THROW(JsonTools::Convert<std::vector<int>>(Json::object({{"a", 1}})), engine::Error);
}

// Missing, null and empty text count as cleaned. The number 0 is a value and does not.
TEST_F(JsonToolsTest, IsCleaned) {
    struct Case {
        const char* path;
        bool cleaned;
    };
    const Case cases[] = {{"missing", true}, {"n", true},     {"empty", true},   {"zero", false},
                          {"a", false},      {"list", false}, {"a/b/1/c", false}};
    for (const Case& c : cases)
        EXPECT_EQ(JsonTools::IsCleaned(doc, c.path), c.cleaned) << c.path;
}

}  // namespace
