#include "engine/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Error.h"

namespace engine {

namespace {

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string TooLarge(const std::string& path, std::string_view what, std::size_t max_bytes) {
    return path + ": " + std::string(what) + " may hold at most " + std::to_string(max_bytes) +
           " bytes; this one is larger";
}

// Reads the open file into `out` from its start, up to the bound; answers the bytes read. `out`
// keeps its size when it is larger already (only a buffer that grows is filled).
template <class Buffer>
std::size_t ReadOpen(const Descriptor& file, std::size_t size, const std::string& path, std::size_t max_bytes,
                     std::string_view what, Buffer& out) {
    if (size > max_bytes) throw Error(TooLarge(path, what, max_bytes));
    // Room for one byte more than the file holds: a read that returns the whole size and leaves
    // that byte has met the end, so the usual file is read in one call.
    if (out.size() < size + 1) out.resize(size + 1);
    std::size_t used = 0;
    // A file that grows while it is read is read up to one byte past the bound, then refused.
    for (;;) {
        if (used == out.size()) {
            if (out.size() > max_bytes) throw Error(TooLarge(path, what, max_bytes));
            out.resize(std::min(max_bytes + 1, std::max<std::size_t>(out.size() * 2, 4096)));
        }
        ssize_t n = ::read(file.fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Error("cannot read " + path + ": " + std::strerror(errno));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
        if (used == size && used < out.size()) break;
    }
    if (used > max_bytes) throw Error(TooLarge(path, what, max_bytes));
    return used;
}

// Non-blocking, so that opening a FIFO without a writer returns at once; the flag does not
// matter for the regular file that is then read.
Descriptor Open(const std::string& path) {
    return Descriptor{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
}

template <class Buffer>
Buffer ReadFile(const std::filesystem::path& file_path, std::size_t max_bytes, std::string_view what) {
    const std::string path = file_path.string();
    Descriptor file = Open(path);
    if (file.fd < 0) throw Error("cannot read " + path + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) throw Error("cannot read " + path + ": " + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw Error("cannot read " + path + ": it is a folder");
    if (!S_ISREG(info.st_mode))
        throw Error("cannot read " + path + ": it is not a regular file (a pipe or a device)");
    Buffer out;
    out.resize(ReadOpen(file, static_cast<std::size_t>(info.st_size), path, max_bytes, what, out));
    return out;
}

}  // namespace

std::string BoundedFile::Read(const std::filesystem::path& path, std::size_t max_bytes,
                              std::string_view what) {
    return ReadFile<std::string>(path, max_bytes, what);
}

std::vector<std::uint8_t> BoundedFile::ReadBytes(const std::filesystem::path& path, std::size_t max_bytes,
                                                 std::string_view what) {
    return ReadFile<std::vector<std::uint8_t>>(path, max_bytes, what);
}

std::optional<std::size_t> BoundedFile::ReadRegularInto(const std::string& path, std::size_t max_bytes,
                                                        std::string_view what, AlignedBytes& buffer) {
    Descriptor file = Open(path);
    if (file.fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return ReadOpen(file, static_cast<std::size_t>(info.st_size), path, max_bytes, what, buffer);
}

}  // namespace engine
