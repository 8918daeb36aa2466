#pragma once
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Where log lines go: stderr, a file in the data folder, or a test capture.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();

    // Lines below this level are dropped before they reach any sink.
    static void SetMinimumLevel(LogLevel level);

  private:
    static std::mutex& Mutex();
    static std::vector<std::shared_ptr<LogSink>>& Sinks();
    static LogLevel& Minimum();
};

// Writes "[level] text" lines to stderr.
class StderrLogSink : public LogSink {
  public:
    void Write(const LogEntry& entry) override;
};

// Appends "[level] text" lines to a file, flushed after each line. The file is the data
// folder's own: a symbolic link, a FIFO or a device in its place is refused (never followed or
// appended to), and a new file is readable by its owner only.
class FileLogSink : public LogSink {
  public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool IsOpen() const { return file_ != nullptr; }
    // Why the file could not be opened; empty when it is open.
    const std::string& Problem() const { return problem_; }
    void Write(const LogEntry& entry) override;

  private:
    std::FILE* file_ = nullptr;
    std::string problem_;
};

// Keeps every line while it lives; for tests.
class LogCapture : public LogSink, public std::enable_shared_from_this<LogCapture> {
  public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    // Whether some line of the level contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
