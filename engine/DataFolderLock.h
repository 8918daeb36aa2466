#pragma once
#include <filesystem>

namespace engine {

// Keeps a data folder to one running game: two games writing one preferences store would end
// with a mix of both. The lock is an advisory lock (flock) on "<folder>/snoutfield.lock"; the
// system drops it when the process ends, however it ends, so a crash never leaves the folder
// locked. The file holds the process id of the holder, for the message of the one refused.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "snoutfield.lock";

    // Takes the lock. Throws engine::Error naming the folder when another process holds it, or
    // when the lock file cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace engine
