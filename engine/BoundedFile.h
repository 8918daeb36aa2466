#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads files that come from outside the program (settings, content, saved side files) with a
// bound on their size. Only a regular file is read: a FIFO, a device or a folder in its place is
// refused at once instead of blocking the start or reading without end.
// Memory that starts on a cache line. The kernel copies a file into such a buffer about twice
// as fast as into one that starts inside a line, as a large heap block does (bench/README.md).
template <class T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlign{64};
    CacheLineAllocator() = default;
    template <class U>
    CacheLineAllocator(const CacheLineAllocator<U>&) {}  // NOLINT: as std::allocator converts
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlign)); }
    void deallocate(T* p, std::size_t) { ::operator delete(p, kAlign); }
    friend bool operator==(const CacheLineAllocator&, const CacheLineAllocator&) { return true; }
};
using AlignedBytes = std::vector<std::uint8_t, CacheLineAllocator<std::uint8_t>>;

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
    // The path is given as its text, which spares a caller that reads many files building a
    // path object for each.
    static std::optional<std::size_t> ReadRegularInto(const std::string& path, std::size_t max_bytes,
                                                      std::string_view what, AlignedBytes& buffer);
};

}  // namespace engine
