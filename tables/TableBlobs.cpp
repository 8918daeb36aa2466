#include "tables/TableBlobs.h"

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

std::vector<std::uint8_t> TableBlobs::ReadAsset(std::string_view fileout) {
    std::string path = "data/" + std::string(fileout);
    std::optional<std::filesystem::path> file;
    if (engine::Engine::CurrentOrNull()) {
        file = engine::Assets::Current().Resolve(path);
    } else if (ToolRoot()) {
        std::string why;
        if (!engine::Assets::IsSafePath(path, &why))
            throw engine::Error("asset path " + path + " refused: " + why);
        std::error_code ec;
        if (std::filesystem::is_regular_file(*ToolRoot() / path, ec)) file = *ToolRoot() / path;
    }
    if (!file) throw engine::Error("no data asset " + path);
    try {
        return ReadBlob(*file);
    } catch (const engine::Error& e) {
        throw engine::Error("data asset " + path + " cannot be read: " + e.what());
    }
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
