/*
 * Launches the built game as a child process and judges it from outside, by its exit code, its
 * printed text and the files it leaves. A test first prepares the data folder or a settings text,
 * then calls Run, which blocks until the process has ended, and then searches the output for
 * phrases. Exit code 0 stands for a run that went through and 2 for a start that was refused. The
 * wording of the game's messages is therefore part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/DataFolderLock.h"
#include "tests/support/EngineTest.h"

namespace {

// exit_code is -1 when the process could not be launched or was ended by a signal, a value no test
// here accepts.
struct RunResult {
    int exit_code;
    std::string output;
};

// Runs the game binary with a settings folder of its own; stderr and stdout together.
class HeadlessRunTest : public snout::test::EngineTest {
  protected:
    // Without a settings text there is no settings.json at all. The old file is removed first
    // because one test calls Run several times on the same folder, and a bad setting from one
    // start would otherwise spoil the next.
    RunResult Run(const std::string& args, const std::string& settings = "") {
        auto config = DataDir() / "config";
        std::filesystem::create_directories(config / "snoutfield");
        std::filesystem::remove(config / "snoutfield" / "settings.json");
        // The stream is a temporary, so the file is closed and written out at the end of this
        // statement, before the game starts.
        if (!settings.empty()) std::ofstream(config / "snoutfield" / "settings.json") << settings;
        // The variable is set for this one command only and keeps the user's own settings out of
        // the run. The paths built here are quoted against spaces, but args goes to the shell as
        // it is, so callers quote their own paths. popen hands back stdout only, hence the
        // redirection of stderr.
        std::string command = "XDG_CONFIG_HOME='" + config.string() + "' '" + std::string(SNOUT_BINARY_DIR) +
                              "/snoutfield' " + args + " 2>&1";
        RunResult result{-1, ""};
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        std::size_t n;
        // The pipe is read to its end before pclose, which waits for the child: a child blocked on
        // a full pipe would never finish.
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            result.output.append(buffer, n);
        int status = pclose(pipe);
        // pclose returns a wait status, not the exit code, so it has to be unpacked.
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    std::string Data() const { return (DataDir() / "data").string(); }
};

TEST_F(HeadlessRunTest, FiveSecondsShowTheLogosAndLoadHome) {
    RunResult r = Run("--headless --seconds 5 --data '" + Data() + "'");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // Only the presence of each line is checked, not the order. The whole output goes into the
    // failure text, since it is the one trace of what the child did.
    for (const char* line : {"scene \"logo\" loaded", "logo 1 of 2", "logo 2 of 2", "loading scene \"home\"",
                             "scene \"home\" loaded"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    std::ifstream log(DataDir() / "data" / "snoutfield.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("scene \"home\" loaded"), std::string::npos);
}

TEST_F(HeadlessRunTest, BadStartsStopWithAMessageNamingWhatAndWhere) {
    RunResult r = Run("--headless --seconds 1 --data '" + Data() + "'", R"({"flavor": "taptap"})");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("unknown setting \"flavor\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("settings.json"), std::string::npos) << r.output;

    // /proc belongs to the kernel and no folder can be created there, even by root, so this start
    // fails under any account.
    r = Run("--headless --seconds 1 --data /proc/no-such-place");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("/proc/no-such-place"), std::string::npos) << r.output;

    r = Run("--headless --seconds soon");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("--seconds"), std::string::npos) << r.output;

    r = Run("--headless --seconds 1 --data '" + Data() + "'", R"({"asset_root": "/nonexistent/assets"})");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("/nonexistent/assets"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, TheGalleryDrawsEverySpriteOfTheContentAndStartsNothing) {
    const auto sheet = DataDir() / "gallery.png";
    RunResult r = Run("--gallery '" + sheet.string() + "'");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // The looser phrase is checked first, so that a failure tells a missing summary line from a
    // count that isn't 0.
    EXPECT_NE(r.output.find(" without a picture"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(", 0 without a picture"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("no picture:"), std::string::npos) << r.output;
    ASSERT_TRUE(std::filesystem::exists(sheet));
    // Existence alone would accept an empty file; the size limit asks for a sheet with real
    // content.
    EXPECT_GT(std::filesystem::file_size(sheet), 100000u);
    EXPECT_EQ(r.output.find("snoutfield starting"), std::string::npos) << "no game is started";

    r = Run("--gallery");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("--gallery needs a file name"), std::string::npos) << r.output;
}

// A damaged store is moved aside and a new game starts, and the player is told so at the start:
// on stderr and in the log, naming the file, what was wrong and where the old copy is.
TEST_F(HeadlessRunTest, ADamagedStoreIsSaidAloudAtTheStart) {
    std::filesystem::create_directories(DataDir() / "data");
    std::ofstream(DataDir() / "data" / "prefs.db") << std::string(3000, 'g');
    RunResult r = Run("--headless --seconds 0.5 --data '" + Data() + "'");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // The end of the kept copy's name isn't known beforehand, so the copy is found by its prefix.
    // Its full path must then appear both in the output and in the log.
    std::string kept;
    for (auto& entry : std::filesystem::directory_iterator(DataDir() / "data"))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) kept = entry.path().string();
    ASSERT_FALSE(kept.empty());
    for (const std::string& part :
         {(DataDir() / "data" / "prefs.db").string(), kept, std::string("not a database")})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
    std::ifstream log(DataDir() / "data" / "snoutfield.log");
    std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find(kept), std::string::npos) << text;
}

// A second game on the same data folder stops at once; the first one's store is untouched.
TEST_F(HeadlessRunTest, ASecondGameOnTheSameDataFolderIsRefused) {
    std::filesystem::create_directories(DataDir() / "data");
    // The test process itself plays the first game and holds the lock until the test ends. It
    // opens no store, so a prefs.db found afterwards could only come from the refused child.
    engine::DataFolderLock first(DataDir() / "data");
    RunResult r = Run("--headless --seconds 0.5 --data '" + Data() + "'");
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find("another game is running on the data folder " + Data()), std::string::npos)
        << r.output;
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "data" / "prefs.db"));
}

// The log file is the data folder's own: a link in its place is not followed.
TEST_F(HeadlessRunTest, ALinkInPlaceOfTheLogIsNotFollowed) {
    std::filesystem::create_directories(DataDir() / "data");
    std::ofstream(DataDir() / "target") << "keep\n";
    std::filesystem::create_symlink(DataDir() / "target", DataDir() / "data" / "snoutfield.log");
    RunResult r = Run("--headless --seconds 0.5 --data '" + Data() + "'");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("symbolic link"), std::string::npos) << r.output;
    std::ifstream in(DataDir() / "target");
    // The exact text is compared, which catches both a truncated target and log lines appended to
    // it. The run itself still ends with 0: a link costs a message, not the start.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "keep\n");
}

}  // namespace
