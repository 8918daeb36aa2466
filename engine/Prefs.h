#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences store: text keys, each holding one integer (32-bit), float or text. It lives in
// one SQLite database file, "<data folder>/prefs.db".
//
// Every set and delete is its own committed transaction, so an entry is either fully there or not
// there at all, whatever happens to the process afterwards. The database runs in WAL mode; with
// the default durability (synchronous NORMAL) a commit is safe once the call returns against a
// crash or kill of the process, and a power loss can cost only the last commits, never the
// consistency of the file. PowerLoss (synchronous FULL) also syncs the log to the disk on every
// commit, which the game's frequent small saves would pay for in frame time.
//
// A key holds one kind at a time: setting a key to another kind replaces the entry, and a get of
// the wrong kind (or of a missing key) returns the caller's default. An entry whose stored value
// does not fit its kind (a BLOB written by another program, a text under an integer entry) is
// of Kind::Other: it is there (HasKey), no typed get reads it, and GetRaw gives its bytes so
// that its owner can keep them aside before replacing it.
//
// A database file that is unusable (not SQLite, a damaged page, truncated, another schema, a
// folder of that name) is moved aside as "prefs.db.corrupt-<yyyyMMdd-HHmmss>" (with its -wal and
// -shm files), an error naming the file, what was wrong and where the old copy went is logged,
// and an empty store is started. A file that is sound but cannot be read and written for its
// permissions (or a read-only file system) is never moved: that, like the other failures (the
// file busy in another process, the folder not writable), throws engine::Error naming the path.
// A failing write at run time is logged and reported by the return value; a run of failures
// (a full disk) is logged once, and once more when writes work again. Reads that fail are logged
// and give the default.
//
// A save never waits for the log to be copied back into the database (a checkpoint, which syncs
// both files): the store's own thread does it, on a connection of its own, once a commit leaves
// more than `checkpointPages` pages in the log. Saves that never pause would leave the log no
// moment to start again from its beginning, so a save that finds it four times that long copies
// the rest back itself before it returns; the log file stays bounded. Closing the store stops
// the thread (a checkpoint it runs is finished first) and checkpoints once more. A failing
// checkpoint is logged once, and once more when checkpoints work again.
//
// Keys are only ever bound as statement parameters; no SQL is built from them.
class Prefs {
  public:
    enum class Durability { ProcessCrash, PowerLoss };
    enum class Kind { None, Int, Float, String, Other };

    static constexpr const char* kFileName = "prefs.db";
    static constexpr int kCheckpointPages = 1000;

    explicit Prefs(const std::filesystem::path& dataFolder, Durability durability = Durability::ProcessCrash,
                   int checkpointPages = kCheckpointPages);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // The stored bytes of any entry: a text or BLOB as it is, a number printed; empty when the
    // key is missing.
    std::string GetRaw(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    Kind KindOf(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    const std::filesystem::path& Path() const { return path_; }

  private:
    // Opens the file and checks it; returns the SQLite result code of the first failing step and
    // leaves a message in `error`.
    int TryOpen(std::string& error);
    void Close();
    std::filesystem::path MoveAside();
    // Throws engine::Error when the file or its folder cannot be read and written.
    void CheckPermissions() const;
    bool Write(sqlite3_stmt* statement, std::string_view key, const char* what);
    void LogFailure(const char* what, std::string_view key) const;

    // The WAL hook: called after every commit with the pages in the log.
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pages);
    void StartCheckpointer();
    void StopCheckpointer();
    void RunCheckpointer();
    // One passive checkpoint on `db`, taking turns with the thread's; logs a run of failures once.
    void Checkpoint(sqlite3* db);

    std::filesystem::path path_;
    Durability durability_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    long failedWrites_ = 0;  // failures since the last write that worked
    int checkpointPages_;
    int logPages_ = 0;  // the log's length after the last commit
    mutable std::mutex mutex_;

    // The checkpoints' state, under checkpointMutex_ (never taken before mutex_).
    std::mutex checkpointMutex_;
    std::condition_variable checkpointChanged_;
    bool checkpointWanted_ = false;
    bool checkpointRunning_ = false;
    bool stopping_ = false;
    long failedCheckpoints_ = 0;
    std::thread checkpointer_;
};

}  // namespace engine
