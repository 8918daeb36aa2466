#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads files that come from outside the program (settings, content, saved side files) with a
// bound on their size. Only a regular file is read: a FIFO, a device or a folder in its place is
// refused at once instead of blocking the start or reading without end.
class BoundedFile {
  public:
    // The whole file. Throws engine::Error naming the path when it is missing, not a regular
    // file, larger than `max_bytes` ("<what> may hold at most N bytes") or cannot be read.
    // A regular file that does not change while it is read takes one read call.
    static std::string Read(const std::filesystem::path& path, std::size_t max_bytes, std::string_view what);
    // The same as bytes.
    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path, std::size_t max_bytes,
                                               std::string_view what);
    // The file's bytes at the start of `buffer`, which is kept from one read to the next: it
    // grows when a file needs more room and never shrinks, so a reused buffer is neither
    // allocated nor cleared again. Answers the count of bytes read; nothing, with nothing read,
    // when the file cannot be opened or is not a regular file; other failures throw as Read.
    static std::optional<std::size_t> ReadRegularInto(const std::filesystem::path& path,
                                                      std::size_t max_bytes, std::string_view what,
                                                      std::vector<std::uint8_t>& buffer);
};

}  // namespace engine
