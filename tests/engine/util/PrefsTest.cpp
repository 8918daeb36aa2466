#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "tests/engine/util/TempFolder.h"

namespace {

using engine::Prefs;

class PrefsTest : public testing::Test {
  protected:
    void SetUp() override { engine::Log::AddSink(log_); }
    void TearDown() override { engine::Log::RemoveSink(log_); }

    std::filesystem::path DbPath() const { return folder_ / Prefs::kFileName; }

    void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Files next to the database whose name marks them as moved aside.
    std::vector<std::filesystem::path> MovedAside() {
        std::vector<std::filesystem::path> out;
        for (auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    engine_test::TempFolder folder_;
    std::shared_ptr<engine::LogCapture> log_ = std::make_shared<engine::LogCapture>();
};

TEST_F(PrefsTest, ValuesOfEveryKindSurviveReopening) {
    const std::string big(10000, 'x');
    const std::string withNul("a\0b", 3);
    const std::vector<std::pair<std::string, std::int32_t>> ints = {
        {"zero", 0},
        {"minus", -1},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"negzero", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"large", 3.4e38f}};
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""}, {"unicode", "猪小屋 é"}, {"nul", withNul}, {"big", big}, {"digits", "123"}};
    {
        Prefs prefs(folder_.Path());
        for (auto& [k, v] : ints)
            ASSERT_TRUE(prefs.SetInt(k, v));
        for (auto& [k, v] : floats)
            ASSERT_TRUE(prefs.SetFloat(k, v));
        for (auto& [k, v] : texts)
            ASSERT_TRUE(prefs.SetString(k, v));
        ASSERT_TRUE(prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    }
    Prefs prefs(folder_.Path());
    for (auto& [k, v] : ints)
        EXPECT_EQ(prefs.GetInt(k, 7), v) << k;
    for (auto& [k, v] : floats) {
        EXPECT_EQ(prefs.GetFloat(k, 7.0f), v) << k;
        EXPECT_EQ(std::signbit(prefs.GetFloat(k, 7.0f)), std::signbit(v)) << k;
    }
    for (auto& [k, v] : texts)
        EXPECT_EQ(prefs.GetString(k, "default"), v) << k;
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan", 7.0f)));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

// A new store takes large pages; a store made with SQLite's default pages keeps them and its
// entries.
TEST_F(PrefsTest, PageSizeOfNewAndExistingStores) {
    auto pageSize = [&] {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr);
        int size = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return size;
    };
    {
        Prefs prefs(folder_.Path());
        ASSERT_TRUE(prefs.SetString("k", std::string(13000, 'x')));
    }
    EXPECT_EQ(pageSize(), 16384);

    std::filesystem::remove(DbPath());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA page_size = 4096; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL,"
                               " kind INTEGER NOT NULL CHECK (kind IN (1, 2, 3)), value);"
                               " INSERT INTO entries VALUES ('old', 3, 'kept');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    {
        Prefs prefs(folder_.Path());
        EXPECT_EQ(prefs.GetString("old"), "kept");
        ASSERT_TRUE(prefs.SetString("k", std::string(13000, 'y')));
    }
    EXPECT_EQ(pageSize(), 4096);
    EXPECT_EQ(Prefs(folder_.Path()).GetString("k"), std::string(13000, 'y'));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

TEST_F(PrefsTest, KeysAreDataNeverSql) {
    Prefs prefs(folder_.Path());
    const std::vector<std::string> keys = {
        "", "ROLEDICu1", "a'b", "x\"); DROP TABLE entries; --", "%", "_", std::string("k\0z", 3), "键"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(prefs.SetInt(keys[i], static_cast<int>(i) + 1));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(prefs.GetInt(keys[i]), static_cast<int>(i) + 1);
    // Keys match exactly: no pattern, no prefix, no case folding.
    EXPECT_FALSE(prefs.HasKey("roledicu1"));
    EXPECT_FALSE(prefs.HasKey("ROLEDIC"));
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST_F(PrefsTest, AKeyHoldsOneKindAndAWrongKindGivesTheDefault) {
    Prefs prefs(folder_.Path());
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_EQ(prefs.KindOf("missing"), Prefs::Kind::None);

    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.KindOf("k"), Prefs::Kind::Int);
    EXPECT_EQ(prefs.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");

    prefs.SetString("k", "7");
    EXPECT_EQ(prefs.KindOf("k"), Prefs::Kind::String);
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "7");

    prefs.SetFloat("k", 1.5f);
    EXPECT_EQ(prefs.KindOf("k"), Prefs::Kind::Float);
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("k"), 1.5f);

    prefs.SetInt("k", 9);
    EXPECT_EQ(prefs.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("k"), 9);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs prefs(folder_.Path());
    prefs.SetInt("a", 1);
    prefs.SetString("b", "two");
    prefs.SetFloat("c", 3.0f);
    EXPECT_TRUE(prefs.DeleteKey("a"));
    EXPECT_TRUE(prefs.DeleteKey("never-set"));
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    prefs.SetInt("a", 4);
    EXPECT_EQ(prefs.GetInt("a"), 4);
}

// Writing an entry with what it already holds adds nothing to the write-ahead log; a new value
// or a new kind of the same key does.
TEST_F(PrefsTest, WritingTheSameEntryAgainWritesNothing) {
    Prefs prefs(folder_.Path());
    const std::filesystem::path wal = DbPath().string() + "-wal";
    const std::string big(5000, 'b');
    prefs.SetString("s", big);
    prefs.SetInt("i", 7);
    const auto logged = std::filesystem::file_size(wal);
    prefs.SetString("s", big);
    prefs.SetInt("i", 7);
    EXPECT_EQ(std::filesystem::file_size(wal), logged);
    prefs.SetString("i", "7");
    EXPECT_GT(std::filesystem::file_size(wal), logged);
    EXPECT_EQ(prefs.GetString("i"), "7");
    prefs.SetString("s", big + "!");
    EXPECT_EQ(prefs.GetString("s"), big + "!");
}

// Saves that never pause, with the store's thread checkpointing after a few pages: the log
// starts again from its beginning often enough to stay within four times that count (a commit
// here writes a page or two), the last checkpoint at closing leaves no log behind, and every
// value is there once the store is opened again.
TEST_F(PrefsTest, TheLogStaysBoundedOverManySaves) {
    constexpr int kPages = 16;
    const std::filesystem::path wal = DbPath().string() + "-wal";
    auto text = [](int i) { return std::string(12000, static_cast<char>('a' + i % 26)) + std::to_string(i); };
    std::uintmax_t largest = 0;
    {
        Prefs prefs(folder_.Path(), Prefs::Durability::ProcessCrash, kPages);
        for (int i = 0; i < 1600; ++i) {
            ASSERT_TRUE(prefs.SetString("k" + std::to_string(i % 40), text(i)));
            largest = std::max(largest, std::filesystem::file_size(wal));
        }
    }
    // The log's header is 32 bytes, each page in it 24 more than the page.
    EXPECT_LE(largest, 32u + (4u * kPages + 4u) * (16384u + 24u));
    EXPECT_EQ(std::filesystem::exists(wal) ? std::filesystem::file_size(wal) : 0u, 0u);

    Prefs prefs(folder_.Path());
    for (int k = 0; k < 40; ++k)
        EXPECT_EQ(prefs.GetString("k" + std::to_string(k)), text(1560 + k)) << k;
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

// A store closed right after the commits that woke its thread, which is then likely copying the
// log back: the close waits for that checkpoint, nothing is logged, and the values are there.
TEST_F(PrefsTest, AStoreClosedWhileItsThreadCheckpointsClosesCleanly) {
    auto text = [](int round, int i) { return std::string(9000, static_cast<char>('a' + (round + i) % 26)); };
    for (int round = 0; round < 20; ++round) {
        {
            Prefs prefs(folder_.Path(), Prefs::Durability::ProcessCrash, 4);
            for (int i = 0; i < 10; ++i)
                ASSERT_TRUE(prefs.SetString("k" + std::to_string(i), text(round, i)));
        }
        Prefs prefs(folder_.Path());
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(prefs.GetString("k" + std::to_string(i)), text(round, i)) << round << " " << i;
    }
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

TEST_F(PrefsTest, BothDurabilitiesKeepWhatIsSet) {
    for (auto durability : {Prefs::Durability::ProcessCrash, Prefs::Durability::PowerLoss}) {
        {
            Prefs prefs(folder_.Path(), durability);
            prefs.SetInt("n", static_cast<int>(durability) + 10);
        }
        Prefs prefs(folder_.Path(), durability);
        EXPECT_EQ(prefs.GetInt("n"), static_cast<int>(durability) + 10);
    }
}

TEST_F(PrefsTest, CreatesTheDataFolder) {
    Prefs prefs(folder_ / "deep/er");
    EXPECT_TRUE(prefs.SetInt("a", 1));
    EXPECT_EQ(prefs.Path(), folder_ / "deep/er/prefs.db");
    EXPECT_TRUE(std::filesystem::exists(prefs.Path()));
}

TEST_F(PrefsTest, AGarbageFileIsMovedAsideAndANewStoreStarts) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 251);
    WriteFile(DbPath(), garbage);
    WriteFile(folder_ / "prefs.db-wal", "stale log");

    Prefs prefs(folder_.Path());
    EXPECT_FALSE(prefs.HasKey("anything"));
    EXPECT_TRUE(prefs.SetInt("fresh", 1));
    EXPECT_EQ(prefs.GetInt("fresh"), 1);

    auto moved = MovedAside();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(ReadFile(moved[0]), garbage);
    // The old log never stays beside the new database (SQLite drops a log it cannot read).
    EXPECT_NE(ReadFile(folder_ / "prefs.db-wal"), "stale log");

    ASSERT_EQ(log_->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, DbPath().string()));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, moved[0].string()));
}

TEST_F(PrefsTest, ADamagedPageIsFoundOnOpening) {
    {
        Prefs prefs(folder_.Path());
        for (int i = 0; i < 200; ++i)
            prefs.SetString("entry" + std::to_string(i), std::string(1000, 'v'));
    }
    std::string bytes = ReadFile(DbPath());
    ASSERT_GT(bytes.size(), 20u * 4096u);
    // Overwrite whole pages in the middle of the file: the header stays valid.
    for (std::size_t i = 8 * 4096; i < 12 * 4096; ++i)
        bytes[i] = static_cast<char>(0xA5);
    WriteFile(DbPath(), bytes);

    Prefs prefs(folder_.Path());
    EXPECT_EQ(MovedAside().size(), 1u);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(prefs.SetInt("after", 2));
    EXPECT_EQ(prefs.GetInt("after"), 2);
}

TEST_F(PrefsTest, ADatabaseOfAnotherShapeIsMovedAside) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (name TEXT, data BLOB)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    Prefs prefs(folder_.Path());
    EXPECT_EQ(MovedAside().size(), 1u);
    EXPECT_TRUE(prefs.SetInt("a", 1));
}

TEST_F(PrefsTest, ASoundDatabaseHeldByAnotherProcessIsNotMoved) {
    {
        Prefs prefs(folder_.Path());
        prefs.SetInt("keep", 42);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    try {
        Prefs prefs(folder_.Path());
        ADD_FAILURE() << "opened a database locked by another connection";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find(DbPath().string()), std::string::npos) << e.what();
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(MovedAside().empty());
    Prefs prefs(folder_.Path());
    EXPECT_EQ(prefs.GetInt("keep"), 42);
}

// Runs `body` in a child process under an unprivileged user (when the tests run as root, whom
// permissions do not stop); the child's exit code, or -1 when it did not exit.
int RunUnprivileged(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        int code = 91;
        try {
            code = body();
        } catch (...) {
            code = 92;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A sound store the process may not write, or not read, stops the opening with its path named;
// it is never taken for a damaged one and moved aside.
TEST_F(PrefsTest, AStoreDeniedByItsPermissionsIsAnErrorAndStaysInPlace) {
    {
        Prefs prefs(folder_.Path());
        prefs.SetInt("keep", 42);
    }
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::all);
    for (auto mode : {std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read,
                      std::filesystem::perms::none}) {
        std::filesystem::permissions(DbPath(), mode);
        int code = RunUnprivileged([&] {
            try {
                Prefs prefs(folder_.Path());
            } catch (const engine::Error& e) {
                std::string text = e.what();
                return text.find(DbPath().string()) != std::string::npos &&
                               text.find("left as it is") != std::string::npos
                           ? 0
                           : 3;
            }
            return 4;
        });
        EXPECT_EQ(code, 0) << "mode " << static_cast<int>(mode);
        EXPECT_TRUE(MovedAside().empty());
    }
    std::filesystem::permissions(DbPath(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Prefs prefs(folder_.Path());
    EXPECT_EQ(prefs.GetInt("keep"), 42);
}

// Another program may have stored a BLOB: the entry is there, of no kind a typed get reads, and
// its bytes can be had to keep them.
TEST_F(PrefsTest, AnEntryWhoseValueDoesNotFitItsKindIsOther) {
    {
        Prefs prefs(folder_.Path());
        prefs.SetString("blob", "x");
        prefs.SetInt("text", 1);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE entries SET value = x'00ff41' WHERE key = 'blob';"
                               "UPDATE entries SET value = 'seven' WHERE key = 'text';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    Prefs prefs(folder_.Path());
    EXPECT_TRUE(prefs.HasKey("blob"));
    EXPECT_EQ(prefs.KindOf("blob"), Prefs::Kind::Other);
    EXPECT_EQ(prefs.GetString("blob", "d"), "d");
    EXPECT_EQ(prefs.GetRaw("blob"), std::string("\0\xff"
                                                "A",
                                                3));
    EXPECT_EQ(prefs.KindOf("text"), Prefs::Kind::Other);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetRaw("text"), "seven");
    prefs.SetInt("n", 12);
    EXPECT_EQ(prefs.GetRaw("n"), "12");
    EXPECT_EQ(prefs.GetRaw("missing"), "");
}

// With the files limited in size (a full disk, as far as the store can tell), a run of failed
// writes is logged once, and its end once.
TEST_F(PrefsTest, ARunOfFailedWritesIsLoggedOnce) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        auto capture = std::make_shared<engine::LogCapture>();
        engine::Log::ClearSinks();
        engine::Log::AddSink(capture);
        int results[3] = {0, 0, 0};
        try {
            Prefs prefs(folder_.Path());
            prefs.SetInt("small", 1);
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            // Room for the store's first pages and a small write (16 KiB pages), not for a big one.
            limit.rlim_cur = limit.rlim_max = 256 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            int failed = 0;
            for (int i = 0; i < 50; ++i)
                failed += prefs.SetString("big" + std::to_string(i), std::string(1000000, 'z')) ? 0 : 1;
            results[0] = failed;
            results[1] = capture->Count(engine::LogLevel::Error);
            prefs.SetInt("small", 2);
            results[2] = capture->Contains(engine::LogLevel::Info, "work again after") ? 1 : 0;
        } catch (...) {
            results[0] = -1;
        }
        if (write(fds[1], results, sizeof results) != static_cast<ssize_t>(sizeof results)) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    int results[3] = {0, 0, 0};
    ASSERT_EQ(read(fds[0], results, sizeof results), static_cast<ssize_t>(sizeof results));
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(results[0], 50) << "every write over the limit fails";
    EXPECT_EQ(results[1], 2) << "the first failure and the note that more are only counted";
    EXPECT_EQ(results[2], 1);
}

TEST_F(PrefsTest, AFolderThatCannotBeMadeIsAnError) {
    WriteFile(folder_ / "plainfile", "x");
    EXPECT_THROW(Prefs prefs(folder_ / "plainfile" / "sub"), engine::Error);
}

// A child process saves in a loop and reports each finished save through a pipe; the parent kills
// it at an arbitrary moment. Every save reported before the kill must be there, whole, afterwards.
TEST_F(PrefsTest, EverythingCommittedBeforeAKillSurvives) {
    auto text = [](int i) { return std::string(10000, static_cast<char>('a' + i % 26)) + std::to_string(i); };
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child never returns into the test runner.
        close(fds[0]);
        try {
            Prefs prefs(folder_.Path());
            for (int i = 0;; ++i) {
                bool ok = prefs.SetInt("n" + std::to_string(i), i) &&
                          prefs.SetString("s" + std::to_string(i), text(i)) &&
                          prefs.SetFloat("f", static_cast<float>(i));
                if (!ok || write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
            }
        } catch (...) {
            _exit(2);
        }
    }
    close(fds[1]);
    int last = -1;
    int value = 0;
    while (last < 250 && read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        last = value;
    kill(pid, SIGKILL);
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        last = value;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended on its own: " << status;
    ASSERT_GE(last, 250);

    Prefs prefs(folder_.Path());
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(prefs.GetInt("n" + std::to_string(i), -1), i);
        ASSERT_EQ(prefs.GetString("s" + std::to_string(i)), text(i)) << i;
    }
    // The save that was running at the kill is there whole or not at all.
    int next = last + 1;
    if (prefs.HasKey("n" + std::to_string(next))) {
        EXPECT_EQ(prefs.GetInt("n" + std::to_string(next)), next);
    }
    if (prefs.HasKey("s" + std::to_string(next))) {
        EXPECT_EQ(prefs.GetString("s" + std::to_string(next)), text(next));
    }
    EXPECT_GE(prefs.GetFloat("f"), static_cast<float>(last));
}

}  // namespace
