#include <gtest/gtest.h>

#include <fstream>

#include "engine/Error.h"
#include "framework/GameSettings.h"
#include "tests/support/EngineTest.h"

namespace {

class GameSettingsTest : public snout::test::EngineTest {
  protected:
    std::filesystem::path Write(const std::string& text) {
        auto path = DataDir() / "settings.json";
        std::ofstream(path) << text;
        return path;
    }
    // The message of the refusal, or "" when the file was taken.
    std::string LoadError(const std::string& text) {
        engine::Settings s(GameSettings::Schema());
        try {
            s.Load(Write(text));
        } catch (const engine::Error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(GameSettingsTest, DefaultsWhenTheFileIsMissing) {
    engine::Settings s(GameSettings::Schema());
    s.Load(DataDir() / "none.json");
    EXPECT_EQ(s.GetString("flavour"), "overseas");
    EXPECT_FALSE(s.GetBool("developer_inputs"));
    EXPECT_EQ(s.GetString("test_account_id"), "QUARTZFOX");
    EXPECT_FALSE(s.Has("seed"));
}

TEST_F(GameSettingsTest, ValuesAreTakenAndSecretsHidden) {
    engine::Settings s(GameSettings::Schema());
    s.Load(Write(R"({"flavour": "taptap", "seed": 7, "secrets": {"SecretKey": "abc123"}})"));
    EXPECT_EQ(s.GetString("flavour"), "taptap");
    EXPECT_EQ(s.GetInt("seed"), 7);
    EXPECT_EQ(s.Describe().find("abc123"), std::string::npos);
}

TEST_F(GameSettingsTest, BadFilesAreRefusedNamingKeyAndFile) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{not json", "is not valid JSON"},
        {"[1, 2]", "must hold one JSON object"},
        {R"({"flavor": "taptap"})", "unknown setting \"flavor\""},
        {R"({"developer_inputs": "yes"})", "setting \"developer_inputs\" must be true or false"},
        {R"({"flavour": "android"})", "setting \"flavour\" must be one of overseas, taptap"},
        {R"({"seed": 1.5})", "setting \"seed\" must be a whole number"},
    };
    for (const auto& c : cases) {
        std::string error = LoadError(c.text);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
        EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
    }
}

}  // namespace
