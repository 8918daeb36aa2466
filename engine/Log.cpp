/*
 * Hands log lines to a process-wide list of sinks and implements the sinks for stderr, a file and
 * an in-memory capture. Log::Write drops lines below the minimum level, copies the sink list under
 * Log's mutex and calls the sinks after releasing it. That mutex therefore guards just the list
 * and the level; a sink with state of its own to protect needs its own lock, as LogCapture has.
 */
#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

std::mutex& Log::Mutex() {
    // A function-local static is built on first use, so logging from another file's static
    // initialiser works whatever the initialisation order.
    static std::mutex m;
    return m;
}

std::vector<std::shared_ptr<LogSink>>& Log::Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}

LogLevel& Log::Minimum() {
    static LogLevel level = LogLevel::Info;
    return level;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(Mutex());
        if (static_cast<int>(level) < static_cast<int>(Minimum())) return;
        // The copied shared_ptrs keep the sinks alive while they are called unlocked, so a sink
        // may itself log or change the list without deadlocking. A sink removed meanwhile can
        // still receive this line.
        sinks = Sinks();
    }
    LogEntry entry{level, std::string(text)};
    for (auto& sink : sinks)
        sink->Write(entry);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(Mutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    // Takes out each entry with this pointer, so a sink added twice goes in one call; an unknown
    // one changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    std::lock_guard lock(Mutex());
    Sinks().clear();
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(Mutex());
    Minimum() = level;
}

void StderrLogSink::Write(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(entry.level), entry.text.c_str());
}

FileLogSink::FileLogSink(const std::string& path) {
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps the open from waiting
    // for a FIFO's reader.
    int fd = ::open(path.c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        problem_ = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return;
    }
    struct stat info {};
    // Tests the open descriptor, not the path, so the file checked is the file written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem_ = "it is not a regular file";
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);  // blocking writes again, as for any file
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        // Read before close, which may overwrite errno.
        problem_ = std::strerror(errno);
        ::close(fd);
    }
}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogEntry& entry) {
    if (!file_) return;
    std::fprintf(file_, "[%s] %s\n", LogLevelName(entry.level), entry.text.c_str());
    std::fflush(file_);
}

void LogCapture::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
