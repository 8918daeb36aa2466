#include "engine/Prefs.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/Error.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

// Milliseconds a statement waits for a lock held by another connection before it gives up.
constexpr int kBusyTimeoutMs = 2000;

// The value column has no declared type, so SQLite keeps every value in the storage class it was
// bound with (a text of digits stays a text).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (1, 2, 3)),"
    " value)";

// Result codes that say the file itself is unusable, so that moving it aside and starting anew
// helps. A busy, full or failing disk is not among them, nor a file that is read-only or denied
// for its permissions: the file may be sound.
bool IsBadFile(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
            return true;
        default:
            return false;
    }
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += std::string(suffix);
    return out;
}

// Texts are bound without a copy (SQLITE_STATIC): every statement is stepped and then reset
// with its bindings cleared (StatementUse) while the caller's text is still alive.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty view is the empty text.
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    BindText(statement, 1, key);
}

// Resets a statement after use so that it releases its read lock and its bound values.
struct StatementUse {
    sqlite3_stmt* statement;
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

Prefs::Prefs(const std::filesystem::path& dataFolder, Durability durability, int checkpointPages)
    : path_(dataFolder / kFileName), durability_(durability), checkpointPages_(std::max(1, checkpointPages)) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    if (ec) throw Error("prefs: cannot create the data folder " + dataFolder.string() + ": " + ec.message());

    CheckPermissions();
    std::string error;
    int code = TryOpen(error);
    if (code == SQLITE_OK) {
        StartCheckpointer();
        return;
    }
    Close();
    if (!IsBadFile(code) || !std::filesystem::exists(std::filesystem::symlink_status(path_)))
        throw Error("prefs: cannot open " + path_.string() + ": " + error + "; the store is left as it is");

    std::filesystem::path aside = MoveAside();
    Log::Error("prefs: the saved game " + path_.string() + " cannot be used (" + error +
               "); the old file is kept as " + aside.string() + " and a new store is started");
    code = TryOpen(error);
    if (code != SQLITE_OK) {
        Close();
        throw Error("prefs: cannot start a new store at " + path_.string() + ": " + error);
    }
    StartCheckpointer();
}

Prefs::~Prefs() {
    Close();
}

void Prefs::CheckPermissions() const {
    std::filesystem::path folder = path_.parent_path();
    auto denied = [&](const std::filesystem::path& what, const char* needs) {
        int err = errno;
        throw Error("prefs: " + what.string() + " " + needs + " (" + std::strerror(err) +
                    "); the store is left as it is; give it back its permissions, or start with another "
                    "data folder");
    };
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) denied(folder, "cannot be read and written");
    std::error_code ec;
    auto status = std::filesystem::status(path_, ec);
    if (status.type() == std::filesystem::file_type::regular && ::access(path_.c_str(), R_OK | W_OK) != 0)
        denied(path_, "cannot be read and written");
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = WithSuffix(path_, suffix);
        if (std::filesystem::status(side, ec).type() == std::filesystem::file_type::regular &&
            ::access(side.c_str(), R_OK | W_OK) != 0)
            denied(side, "cannot be read and written");
    }
}

int Prefs::TryOpen(std::string& error) {
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int rc, const std::string& step) {
        error = step + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    };
    if (code != SQLITE_OK) return fail(code, "open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The file may come from anywhere: refuse schema tricks that could write behind our back.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    // A new file gets pages of 16 KiB (SQLite's default is 4 KiB): a save entry of some kilobytes
    // then fits one page instead of a chain of overflow pages, which every commit rewrote to the
    // log. A file that exists keeps its page size; the pragma changes nothing there.
    code = sqlite3_exec(db_, "PRAGMA page_size = 16384", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, "page size");
    // The first statement that reads the header: a file that is no database fails here.
    code = sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, "journal mode");
    const char* sync =
        durability_ == Durability::PowerLoss ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
    code = sqlite3_exec(db_, sync, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, "synchronous mode");
    // The hook takes the place of SQLite's automatic checkpoint, which would run inside the
    // commit that crosses its page count.
    sqlite3_wal_hook(db_, &Prefs::OnCommit, this);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file can only be read";
        return SQLITE_READONLY;
    }

    // A damaged page does not always show on opening; check the whole file once.
    std::string check;
    auto collect = [](void* out, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (columns > 0 && values[0]) {
            if (!text.empty()) text += "; ";
            text += values[0];
        }
        return 0;
    };
    code = sqlite3_exec(db_, "PRAGMA quick_check", collect, &check, nullptr);
    if (code != SQLITE_OK) return fail(code, "integrity check");
    if (check != "ok") {
        error = "integrity check: " + check;
        return SQLITE_CORRUPT;
    }

    code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, "schema");

    struct {
        sqlite3_stmt** target;
        const char* sql;
    } statements[] = {
        {&select_, "SELECT kind, value FROM entries WHERE key = ?1"},
        // An entry written again with what it holds changes no page, so the commit writes nothing.
        {&upsert_,
         "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value "
         "WHERE kind IS NOT excluded.kind OR value IS NOT excluded.value"},
        {&delete_, "DELETE FROM entries WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM entries"},
    };
    for (auto& s : statements) {
        code = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr);
        if (code != SQLITE_OK) return fail(code, "schema");
    }
    return SQLITE_OK;
}

void Prefs::Close() {
    // Only a store that opened has its thread; its last commits are checkpointed here.
    if (checkpointer_.joinable()) {
        StopCheckpointer();
        std::lock_guard lock(mutex_);
        Checkpoint(db_);
    }
    for (sqlite3_stmt** s : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::filesystem::path Prefs::MoveAside() {
    std::filesystem::path base = WithSuffix(path_, ".corrupt-" + Timestamp());
    std::filesystem::path aside = base;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++n)
        aside = WithSuffix(base, "-" + std::to_string(n));

    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec)
        throw Error("prefs: cannot move the unusable database " + path_.string() + " to " + aside.string() +
                    ": " + ec.message());
    // The log and shared-memory files belong to the old database; left behind, SQLite would try to
    // apply the old log to the new file. They keep SQLite's naming next to the moved file.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = WithSuffix(path_, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(from))) continue;
        std::filesystem::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) std::filesystem::remove(from, ec);
        if (ec) throw Error("prefs: cannot move " + from.string() + " aside: " + ec.message());
    }
    return aside;
}

void Prefs::LogFailure(const char* what, std::string_view key) const {
    std::string subject = key.data() ? " \"" + std::string(key) + "\"" : std::string();
    Log::Error(std::string("prefs: cannot ") + what + subject + " in " + path_.string() + ": " +
               sqlite3_errmsg(db_));
}

int Prefs::OnCommit(void* self, sqlite3*, const char*, int pages) {
    auto& prefs = *static_cast<Prefs*>(self);
    prefs.logPages_ = pages;
    if (pages >= prefs.checkpointPages_) {
        std::lock_guard lock(prefs.checkpointMutex_);
        prefs.checkpointWanted_ = true;
        prefs.checkpointChanged_.notify_all();
    }
    return SQLITE_OK;
}

void Prefs::StartCheckpointer() {
    try {
        checkpointer_ = std::thread([this] { RunCheckpointer(); });
    } catch (const std::system_error& e) {
        Log::Error("prefs: no thread for the checkpoints of " + path_.string() + " (" + e.what() +
                   "); the saves make them");
    }
}

void Prefs::StopCheckpointer() {
    if (!checkpointer_.joinable()) return;
    {
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
        checkpointChanged_.notify_all();
    }
    checkpointer_.join();
}

void Prefs::RunCheckpointer() {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        // The saves still bound the log themselves.
        Log::Error("prefs: cannot open " + path_.string() + " for its checkpoints: " +
                   (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + "; the saves make them");
        sqlite3_close(db);
        return;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    for (;;) {
        {
            std::unique_lock lock(checkpointMutex_);
            checkpointChanged_.wait(lock,
                                    [&] { return stopping_ || (checkpointWanted_ && !checkpointRunning_); });
            if (stopping_) break;
            checkpointWanted_ = false;
        }
        Checkpoint(db);
    }
    sqlite3_close(db);
}

void Prefs::Checkpoint(sqlite3* db) {
    {
        std::unique_lock lock(checkpointMutex_);
        checkpointChanged_.wait(lock, [&] { return !checkpointRunning_; });
        checkpointRunning_ = true;
    }
    int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy: another process is checkpointing the same log.
    bool failed = code != SQLITE_OK && (code & 0xff) != SQLITE_BUSY;
    std::string problem = failed ? sqlite3_errmsg(db) : "";
    long failedBefore = 0;
    {
        std::lock_guard lock(checkpointMutex_);
        checkpointRunning_ = false;
        failedBefore = failedCheckpoints_;
        if (failed)
            ++failedCheckpoints_;
        else if (code == SQLITE_OK)
            failedCheckpoints_ = 0;
        checkpointChanged_.notify_all();
    }
    if (failed && failedBefore == 0)
        Log::Error("prefs: cannot copy the log of " + path_.string() + " back into it: " + problem +
                   "; further failed checkpoints are counted, not logged, until one works again");
    else if (code == SQLITE_OK && failedBefore > 0)
        Log::Info("prefs: checkpoints of " + path_.string() + " work again after " +
                  std::to_string(failedBefore) + " failed");
}

bool Prefs::Write(sqlite3_stmt* statement, std::string_view key, const char* what) {
    int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) {
        if (failedWrites_ > 0)
            Log::Info("prefs: writes to " + path_.string() + " work again after " +
                      std::to_string(failedWrites_) + " failed");
        failedWrites_ = 0;
        // Saves that never pause give the log no moment to start again: past four times the
        // thread's count this save copies the log back itself, with the store held, so that the
        // next commit starts the log from its beginning.
        if (logPages_ >= 4 * checkpointPages_) {
            logPages_ = 0;
            Checkpoint(db_);
        }
        return true;
    }
    // A full disk fails every save of every tick: one line says so, not one per save.
    if (failedWrites_++ == 0) {
        LogFailure(what, key);
        Log::Error("prefs: further failed writes to " + path_.string() +
                   " are counted, not logged, until one works again");
    }
    return false;
}

bool Prefs::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    StatementUse use{upsert_};
    BindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, kKindInt);
    sqlite3_bind_int64(upsert_, 3, value);
    return Write(upsert_, key, "write");
}

bool Prefs::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    StatementUse use{upsert_};
    BindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, kKindFloat);
    // SQLite keeps no NaN: it is stored as NULL and read back as NaN.
    if (std::isnan(value))
        sqlite3_bind_null(upsert_, 3);
    else
        sqlite3_bind_double(upsert_, 3, static_cast<double>(value));
    return Write(upsert_, key, "write");
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    StatementUse use{upsert_};
    BindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, kKindString);
    BindText(upsert_, 3, value);
    return Write(upsert_, key, "write");
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    StatementUse use{select_};
    BindKey(select_, key);
    int code = sqlite3_step(select_);
    if (code == SQLITE_DONE) return defaultValue;
    if (code != SQLITE_ROW) {
        LogFailure("read", key);
        return defaultValue;
    }
    if (sqlite3_column_int(select_, 0) != kKindInt || sqlite3_column_type(select_, 1) != SQLITE_INTEGER)
        return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(select_, 1);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return defaultValue;
    return static_cast<std::int32_t>(value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    StatementUse use{select_};
    BindKey(select_, key);
    int code = sqlite3_step(select_);
    if (code == SQLITE_DONE) return defaultValue;
    if (code != SQLITE_ROW) {
        LogFailure("read", key);
        return defaultValue;
    }
    if (sqlite3_column_int(select_, 0) != kKindFloat) return defaultValue;
    switch (sqlite3_column_type(select_, 1)) {
        case SQLITE_NULL:
            return std::numeric_limits<float>::quiet_NaN();
        case SQLITE_FLOAT:
        case SQLITE_INTEGER:
            return static_cast<float>(sqlite3_column_double(select_, 1));
        default:
            return defaultValue;
    }
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    StatementUse use{select_};
    BindKey(select_, key);
    int code = sqlite3_step(select_);
    if (code == SQLITE_DONE) return std::string(defaultValue);
    if (code != SQLITE_ROW) {
        LogFailure("read", key);
        return std::string(defaultValue);
    }
    if (sqlite3_column_int(select_, 0) != kKindString || sqlite3_column_type(select_, 1) != SQLITE_TEXT)
        return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
    int size = sqlite3_column_bytes(select_, 1);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

Prefs::Kind Prefs::KindOf(std::string_view key) const {
    std::lock_guard lock(mutex_);
    StatementUse use{select_};
    BindKey(select_, key);
    int code = sqlite3_step(select_);
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) LogFailure("read", key);
        return Kind::None;
    }
    int type = sqlite3_column_type(select_, 1);
    switch (sqlite3_column_int(select_, 0)) {
        case kKindInt:
            return type == SQLITE_INTEGER ? Kind::Int : Kind::Other;
        case kKindFloat:
            return type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL ? Kind::Float
                                                                                         : Kind::Other;
        case kKindString:
            return type == SQLITE_TEXT ? Kind::String : Kind::Other;
        default:
            return Kind::Other;
    }
}

std::string Prefs::GetRaw(std::string_view key) const {
    std::lock_guard lock(mutex_);
    StatementUse use{select_};
    BindKey(select_, key);
    int code = sqlite3_step(select_);
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) LogFailure("read", key);
        return {};
    }
    if (sqlite3_column_type(select_, 1) == SQLITE_NULL) return {};
    // Blob access first, so that a text comes out as its bytes too.
    const void* bytes = sqlite3_column_blob(select_, 1);
    int size = sqlite3_column_bytes(select_, 1);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

bool Prefs::HasKey(std::string_view key) const {
    return KindOf(key) != Kind::None;
}

bool Prefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    StatementUse use{delete_};
    BindKey(delete_, key);
    return Write(delete_, key, "delete");
}

bool Prefs::DeleteAll() {
    std::lock_guard lock(mutex_);
    StatementUse use{deleteAll_};
    return Write(deleteAll_, std::string_view(), "delete every entry");
}

}  // namespace engine
