#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoundedFile.h"
#include "tables/TableNrbf.h"
#include "tables/TableRows.h"
#include "tables/TableSchema.h"

namespace tables {

// The packaged data blobs: "data/<ClassName>" under the asset root, each one MS-NRBF stream of a
// Dictionary<key, record> in the table's row order. This is the table side of
// DataTools.LoadFromFile and DataTools.SaveToFile.
class TableBlobs {
  public:
    // The bytes of the raw-data asset "data/" + fileout: through the current engine's asset
    // loader, or, with no engine running (tools, benchmarks), under the folder set by
    // SetToolRoot. A missing or unreadable asset throws engine::Error naming the path.
    static std::vector<std::uint8_t> ReadAsset(std::string_view fileout);

    // The asset root used while no engine is current; none by default.
    static void SetToolRoot(std::optional<std::filesystem::path> root);

    // The key/row pairs of the blob "data/" + fileout in stored order (a row may be null). A
    // missing asset, a stream that is not MS-NRBF, and a root object that is not the table's
    // dictionary all throw engine::Error.
    template <TableRecord Rec>
    static std::vector<std::pair<typename Rec::TableKey, std::shared_ptr<Rec>>> LoadFromFile(
        std::string_view fileout) {
        return DecodeTable<Rec>(ReadAsset(fileout), "data/" + std::string(fileout));
    }

    // The rows of the blob "data/" + fileout as a table's reader keeps them; fails as
    // LoadFromFile. The blob is read into a buffer this thread keeps for the next blob (the rows
    // hold copies of what they read, never views into it).
    template <TableRecord Rec>
    static TableRows<Rec> LoadRows(std::string_view fileout) {
        const Blob blob(fileout);
        return DecodeTableRows<Rec>(blob.Bytes(), "data/" + std::string(fileout));
    }

    // Writes the rows as the table's blob into `file` (created when missing, its folder too).
    // When the file's bytes change, its name is logged as information.
    template <TableRecord Rec>
    static void SaveToFile(std::span<const Rec> rows, const std::filesystem::path& file) {
        WriteFile(EncodeTable<Rec>(rows), file);
    }

    // Writes bytes into `file` as SaveToFile does; throws engine::Error when it cannot.
    static void WriteFile(std::span<const std::uint8_t> bytes, const std::filesystem::path& file);

  private:
    // The bytes of a blob, read as ReadAsset reads them into the buffer of this thread, or into
    // one of its own while that buffer is lent to another blob.
    class Blob {
      public:
        explicit Blob(std::string_view fileout);
        ~Blob();
        Blob(const Blob&) = delete;
        Blob& operator=(const Blob&) = delete;
        std::span<const std::uint8_t> Bytes() const { return {buffer_->data(), size_}; }

      private:
        engine::AlignedBytes own_;
        engine::AlignedBytes* buffer_;  // the thread's buffer or own_
        bool borrowed_ = false;         // the thread's buffer, which it gives back
        std::size_t size_ = 0;
    };
};

}  // namespace tables
