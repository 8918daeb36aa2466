// Files and texts that come from outside the program: bounded reads, the data folder's lock and
// the log file, and JSON that nests too deep or holds numbers beyond range.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/BoundedFile.h"
#include "engine/DataFolderLock.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "tests/engine/util/TempFolder.h"

namespace {

// Runs the body and returns the message of the engine::Error it throws, or an empty string when it
// throws nothing. Tests therefore use a comparison with "" to ask whether there was an error.
// Other exception types pass through and fail the calling test.
std::string Message(const std::function<void()>& body) {
    try {
        body();
    } catch (const engine::Error& e) {
        return e.what();
    }
    return "";
}

TEST(BoundedFile, ReadsARegularFileAndRefusesWhatIsNotOne) {
    engine_test::TempFolder folder;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(folder / "small") << "hello";
    // The limit is inclusive: five bytes fit a limit of 5, and the next call fails with 4.
    EXPECT_EQ(engine::BoundedFile::Read(folder / "small", 5, "a note"), "hello");

    std::string big = Message([&] { engine::BoundedFile::Read(folder / "small", 4, "a note"); });
    EXPECT_NE(big.find("a note may hold at most 4 bytes"), std::string::npos) << big;

    // A FIFO without a writer would block a plain read for ever.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::string fifo = Message([&] { engine::BoundedFile::Read(folder / "fifo", 100, "a note"); });
    EXPECT_NE(fifo.find("not a regular file"), std::string::npos) << fifo;
    EXPECT_NE(fifo.find((folder / "fifo").string()), std::string::npos) << fifo;

    std::string dir = Message([&] { engine::BoundedFile::Read(folder.Path(), 100, "a note"); });
    EXPECT_NE(dir.find("folder"), std::string::npos) << dir;
    // A missing file must also raise engine::Error, but its wording is left open.
    EXPECT_NE(Message([&] { engine::BoundedFile::Read(folder / "none", 100, "a note"); }), "");
}

TEST(DataFolderLock, OneHolderAtATime) {
    engine_test::TempFolder folder;
    {
        // Holds the lock until the inner block ends; the attempt after the block relies on that.
        engine::DataFolderLock first(folder.Path());
        // The second attempt comes from the same process, so the lock must exclude other holders
        // here too, not just other processes.
        std::string second = Message([&] { engine::DataFolderLock again(folder.Path()); });
        EXPECT_NE(second.find("another game is running on the data folder " + folder.Path().string()),
                  std::string::npos)
            << second;
        // Both locks belong to this process, so the holder named in the message is its own id.
        EXPECT_NE(second.find(std::to_string(getpid())), std::string::npos) << "names the holder: " << second;
    }
    // Released with its holder.
    EXPECT_EQ(Message([&] { engine::DataFolderLock again(folder.Path()); }), "");
}

TEST(FileLogSink, NeverFollowsALinkNorWritesIntoAPipe) {
    engine_test::TempFolder folder;
    std::ofstream(folder / "elsewhere") << "precious\n";
    // The link carries the log's name and points at a file with known content, so a sink that
    // followed it would change that content.
    std::filesystem::create_symlink(folder / "elsewhere", folder / "snoutfield.log");
    engine::FileLogSink linked((folder / "snoutfield.log").string());
    EXPECT_FALSE(linked.IsOpen());
    EXPECT_NE(linked.Problem().find("symbolic link"), std::string::npos) << linked.Problem();
    std::ifstream in(folder / "elsewhere");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Neither appended to nor truncated.
    EXPECT_EQ(text, "precious\n");

    ASSERT_EQ(mkfifo((folder / "pipe.log").c_str(), 0600), 0);
    // No reader has the FIFO open, so a plain blocking open for writing would hang the test here.
    engine::FileLogSink pipe((folder / "pipe.log").string());
    EXPECT_FALSE(pipe.IsOpen());

    engine::FileLogSink fresh((folder / "new.log").string());
    ASSERT_TRUE(fresh.IsOpen());
    fresh.Write({engine::LogLevel::Info, "line"});
    struct stat info {};
    ASSERT_EQ(stat((folder / "new.log").c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the log is the owner's alone";
}

TEST(Json, DeepNestingAndHugeNumbersAreRefusedWithAMessage) {
    std::string error;
    // Nesting this deep could exhaust the stack of a parser that recurses per level, so the depth
    // has to be checked while reading.
    std::string deep = std::string(150000, '[') + std::string(150000, ']');
    EXPECT_FALSE(engine::TryParseJson(deep, "deep.json", error));
    EXPECT_NE(error.find("deeper than " + std::to_string(engine::kMaxJsonDepth) + " levels"),
              std::string::npos)
        << error;
    // The error points at the first bracket too many: 256 levels are accepted and the bracket in
    // column 257 is refused.
    EXPECT_TRUE(error.starts_with("deep.json:1:257: ")) << error;
    // Brackets inside texts do not count.
    std::string quoted = "[\"" + std::string(1000, '[') + "\\\"\"]";
    EXPECT_TRUE(engine::TryParseJson(quoted, "quoted.json", error)) << error;

    // 1e400 is valid JSON syntax but exceeds the largest double, about 1.8e308.
    EXPECT_FALSE(engine::TryParsePlainJson("{\"seed\": 1e400}", "settings.json", error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

TEST(Json, ASyntaxErrorNeverQuotesTheTextAroundIt) {
    std::string error;
    // The value lacks its quotes, so parsing fails right at the secret, where an error that quotes
    // its surroundings would reveal it.
    EXPECT_FALSE(engine::TryParseJson(R"({"secrets": {"SecretKey": s3cr3t-value}})", "settings.json", error));
    EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
    // The position is still reported, so the mistake can be found without the text.
    EXPECT_TRUE(error.starts_with("settings.json:1:")) << error;
}

}  // namespace
