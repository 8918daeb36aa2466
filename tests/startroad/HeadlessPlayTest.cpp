/*
 * Starts the built game as a child process without a window and judges it from outside, by exit
 * code, printed text, log file and what it leaves on disk. The child's settings folder lies under
 * the test's data folder, so a test can put a settings file there before the start. One test plays
 * thirty game minutes and ties the stored player keys to the user id in the log; the other checks
 * that a failed start creates no data folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/startroad/StartRoadFixture.h"
#include "tests/support/EngineTest.h"

namespace startroad {
namespace {

// The game binary on a fresh data folder and a settings folder of its own.
class HeadlessPlayTest : public snout::test::EngineTest {
  protected:
    // Appends to output and never clears it. Returns the exit code, or -1 when the pipe cannot be
    // opened or the command did not exit normally.
    int Run(const std::string& args, std::string& output) {
        auto config = DataDir() / "config";
        std::filesystem::create_directories(config);
        std::string command = "XDG_CONFIG_HOME='" + config.string() + "' '" + std::string(SNOUT_BINARY_DIR) +
                              "/snoutfield' " + args + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(HeadlessPlayTest, ThirtyGameMinutesFromAFreshDataFolder) {
    const std::filesystem::path data = DataDir() / "data";
    std::string output;
    ASSERT_EQ(Run("--headless --seconds 1800 --data '" + data.string() + "'", output), 0) << output;

    std::ifstream logFile(data / "snoutfield.log");
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_EQ(log.str().find("[error]"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("snoutfield stopping after 1800"), std::string::npos);

    const std::string marker = "登陆成功！用户ID:";
    const std::size_t at = log.str().find(marker);
    ASSERT_NE(at, std::string::npos) << "the run logged in";
    // The id runs from the end of the marker to the end of its line. Both at and marker.size()
    // count bytes, so the multi-byte characters do not shift the cut.
    const std::string id =
        log.str().substr(at + marker.size(), log.str().find('\n', at) - at - marker.size());
    ASSERT_FALSE(id.empty());
    const std::vector<std::string> keys = PlayerKeysOf(data);
    EXPECT_GT(keys.size(), 5u);
    for (const std::string& key : keys)
        EXPECT_TRUE(key.ends_with(id)) << key << " does not end with " << id;
}

TEST_F(HeadlessPlayTest, AStartThatCannotReadItsSettingsOrContentWritesNothing) {
    // The config folder is a sibling of this path, so writing settings does not create the folder
    // whose absence is checked.
    const std::filesystem::path data = DataDir() / "untouched";
    auto config = DataDir() / "config" / "snoutfield";
    std::filesystem::create_directories(config);
    std::ofstream(config / "settings.json") << "{ not json";
    std::string output;
    EXPECT_NE(Run("--headless --seconds 1 --data '" + data.string() + "'", output), 0);
    EXPECT_NE(output.find("settings.json"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(data));

    std::ofstream(config / "settings.json") << R"({"asset_root": "/nonexistent/content"})";
    // Without this the first run's text would still be searched below.
    output.clear();
    EXPECT_NE(Run("--headless --seconds 1 --data '" + data.string() + "'", output), 0);
    EXPECT_NE(output.find("/nonexistent/content"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(data)) << "no data folder for a start without content";
}

}  // namespace
}  // namespace startroad
