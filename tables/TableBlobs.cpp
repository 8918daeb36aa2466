#include "tables/TableBlobs.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Assets.h"
#include "engine/BoundedFile.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/Log.h"

namespace tables {

namespace {

std::optional<std::filesystem::path>& ToolRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// A blob of the content set is far smaller; the bound keeps a wrong file from filling memory.
constexpr std::size_t kMaxBlobBytes = 4u << 20;

std::vector<std::uint8_t> ReadBlob(const std::filesystem::path& file) {
    return engine::BoundedFile::ReadBytes(file, kMaxBlobBytes, "a data table blob");
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

void TableBlobs::SetToolRoot(std::optional<std::filesystem::path> root) {
    ToolRoot() = std::move(root);
}

namespace {

// The file of the asset `path` ("data/<name>"), as its path text; throws engine::Error "no data
// asset" when there is none. With `buffer` and no engine running, a regular file under the tool
// root is read into it at once (its byte count set in `read`), which saves a separate look at
// the file.
std::string FindAsset(const std::string& path, engine::AlignedBytes* buffer,
                      std::optional<std::size_t>& read) {
    std::optional<std::string> file;
    if (engine::Engine::CurrentOrNull()) {
        if (auto found = engine::Assets::Current().Resolve(path)) file = found->string();
    } else if (ToolRoot()) {
        std::string why;
        if (!engine::Assets::IsSafePath(path, &why))
            throw engine::Error("asset path " + path + " refused: " + why);
        // The root and the relative path joined as text: the path is safe (relative, without
        // ".."), and a table load builds no path object.
        std::string candidate = ToolRoot()->native();
        if (!candidate.empty() && candidate.back() != '/') candidate += '/';
        candidate += path;
        if (buffer) {
            try {
                read = engine::BoundedFile::ReadRegularInto(candidate, kMaxBlobBytes, "a data table blob",
                                                            *buffer);
            } catch (const engine::Error& e) {
                throw engine::Error("data asset " + path + " cannot be read: " + e.what());
            }
            if (read) return candidate;
        }
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) file = std::move(candidate);
    }
    if (!file) throw engine::Error("no data asset " + path);
    return *file;
}

std::vector<std::uint8_t> ReadFound(const std::string& path, const std::filesystem::path& file) {
    try {
        return ReadBlob(file);
    } catch (const engine::Error& e) {
        throw engine::Error("data asset " + path + " cannot be read: " + e.what());
    }
}

// The buffer each thread reads its blobs into, kept from one blob to the next.
struct BlobBuffer {
    engine::AlignedBytes bytes;
    bool lent = false;
};
BlobBuffer& ThreadBlobBuffer() {
    thread_local BlobBuffer buffer;
    return buffer;
}

}  // namespace

std::vector<std::uint8_t> TableBlobs::ReadAsset(std::string_view fileout) {
    const std::string path = "data/" + std::string(fileout);
    std::optional<std::size_t> read;
    return ReadFound(path, FindAsset(path, nullptr, read));
}

TableBlobs::Blob::Blob(std::string_view fileout) {
    BlobBuffer& thread = ThreadBlobBuffer();
    borrowed_ = !thread.lent;
    buffer_ = borrowed_ ? &thread.bytes : &own_;
    thread.lent = true;
    try {
        const std::string path = "data/" + std::string(fileout);
        std::optional<std::size_t> read;
        const std::string file = FindAsset(path, buffer_, read);
        if (!read) {
            try {
                read =
                    engine::BoundedFile::ReadRegularInto(file, kMaxBlobBytes, "a data table blob", *buffer_);
            } catch (const engine::Error& e) {
                throw engine::Error("data asset " + path + " cannot be read: " + e.what());
            }
        }
        if (!read) {
            // No regular file any more where one was found: read as ReadAsset reads it, which
            // gives its error.
            std::vector<std::uint8_t> bytes = ReadFound(path, file);
            if (buffer_->size() < bytes.size()) buffer_->resize(bytes.size());
            std::copy(bytes.begin(), bytes.end(), buffer_->begin());
            read = bytes.size();
        }
        size_ = *read;
    } catch (...) {
        if (borrowed_) thread.lent = false;
        throw;
    }
}

TableBlobs::Blob::~Blob() {
    if (borrowed_) ThreadBlobBuffer().lent = false;
}

void TableBlobs::WriteFile(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
    auto before = ReadBytes(file);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) throw engine::Error("cannot write " + file.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw engine::Error("cannot write " + file.string());
    }
    auto after = ReadBytes(file);
    if (before != after) engine::Log::Info(file.filename().string());
}

}  // namespace tables
