/*
 * Checks how the game's settings schema loads, refuses and locates its JSON file. The fixture
 * writes text to settings.json in the test's data folder, and LoadError loads it into new settings
 * and turns a thrown engine::Error into its message. The tests then look for fragments of that
 * message, so wording may change around them. The last test changes environment variables of the
 * whole process and has to put them back.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/Error.h"
#include "framework/GameSettings.h"
#include "tests/support/EngineTest.h"

namespace {

class GameSettingsTest : public snout::test::EngineTest {
  protected:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned. Opening it also truncates, so a later call replaces the
    // earlier text.
    std::filesystem::path Write(const std::string& text) {
        auto path = DataDir() / "settings.json";
        std::ofstream(path) << text;
        return path;
    }
    // The message of the refusal, or "" when the file was taken.
    std::string LoadError(const std::string& text) {
        // New settings on every call, so no value from an earlier case can carry over.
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
    // A missing file is no error: the schema's defaults apply, and a key without a default, such
    // as seed, is reported as absent.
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
    // Finding npos means the secret's value does not appear in the description.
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

// Files a hostile user could leave there: each is refused with a message, never a crash, a hang,
// a memory blow-up or a secret echoed.
TEST_F(GameSettingsTest, HostileFilesAreRefusedWithTheBoundNamed) {
    // 1e400 is valid JSON syntax but beyond the largest double, about 1.8e308.
    EXPECT_NE(LoadError(R"({"seed": 1e400})").find("out of range"), std::string::npos);

    // Nests 150000 arrays, enough to exhaust the stack of a parser that recurses once per level,
    // so the depth limit has to act during parsing.
    std::string deep = "{\"services\": " + std::string(150000, '[') + std::string(150000, ']') + "}";
    std::string error = LoadError(deep);
    EXPECT_NE(error.find("deeper than " + std::to_string(engine::Settings::kMaxDepth)), std::string::npos)
        << error;

    error = LoadError(R"({"secrets": {"SecretKey": hunter2}})");
    EXPECT_NE(error.find("settings.json:1:"), std::string::npos) << error;
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << "the secret is echoed: " << error;

    {
        // The inner scope closes the stream, so the whole file is on disk before Load looks at it.
        std::ofstream big(DataDir() / "settings.json");
        // The key, quotes and braces add 12 bytes to the kMaxFileBytes of filler, which puts the
        // file just over the limit.
        big << "{\"font\": \"" << std::string(engine::Settings::kMaxFileBytes, 'x') << "\"}";
    }
    engine::Settings s(GameSettings::Schema());
    try {
        s.Load(DataDir() / "settings.json");
        ADD_FAILURE() << "an oversized settings file was read";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("at most " + std::to_string(engine::Settings::kMaxFileBytes) +
                                             " bytes"),
                  std::string::npos)
            << e.what();
    }

    // mkfifo fails when the path exists, so the oversized file has to go first.
    std::filesystem::remove(DataDir() / "settings.json");
    ASSERT_EQ(mkfifo((DataDir() / "settings.json").c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    EXPECT_THROW(s.Load(DataDir() / "settings.json"), engine::Error) << "a FIFO is refused, not waited on";
}

// Without HOME the account's own home folder is used, never the shared temporary folder.
TEST_F(GameSettingsTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    std::string data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
    passwd* account = getpwuid(geteuid());
    ASSERT_TRUE(account && account->pw_dir);
    // Copied at once, because getpwuid returns static storage that a later call may overwrite.
    std::filesystem::path own = account->pw_dir;
    std::filesystem::path file = engine::Settings::DefaultFile();
    std::filesystem::path folder = engine::Settings::DefaultDataFolder();
    // An empty string stands for a variable that was not set, so it is unset again.
    auto restore = [](const char* name, const std::string& value) {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    };
    // The environment is restored before the paths are compared, so a failed comparison cannot
    // leave it changed.
    restore("HOME", home);
    restore("XDG_CONFIG_HOME", config);
    restore("XDG_DATA_HOME", data);
    EXPECT_EQ(file, own / ".config/snoutfield/settings.json");
    EXPECT_EQ(folder, own / ".local/share/snoutfield");
}

}  // namespace
