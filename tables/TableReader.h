#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Error.h"
#include "engine/Log.h"
#include "tables/ModifyExcelModule.h"
#include "tables/TableBlobs.h"
#include "tables/TableCells.h"
#include "tables/TableRows.h"
#include "tables/TableSchema.h"

namespace tables {

// The reader of one table: loads the blob "data/<ClassName>" once, on the first use of any of
// the table's operations, into its rows in blob order, and answers lookups. It is created under
// the table's own lock and stored before its blob is read, so a failed load leaves an empty
// reader in place: the error reaches the caller of that first access, and later lookups answer
// with the missing-key log (the blob is not read again in that run). Readers live until the
// process ends; a game reload does not touch them.
template <typename Rec>
class TableReader {
  public:
    using Key = typename Rec::TableKey;
    using Row = std::shared_ptr<const Rec>;

    static TableReader& Instance() {
        if (TableReader* ready = instance_.load(std::memory_order_acquire)) return *ready;
        std::lock_guard lock(syncRoot_);
        if (!instance_.load(std::memory_order_relaxed)) {
            owner_.reset(new TableReader());
            instance_.store(owner_.get(), std::memory_order_release);
            owner_->Load();
        }
        return *owner_;
    }

    // The row of the key: the override layer's row when it holds one (null when that is not a
    // row of this table), else the loaded row, else null after the missing-key log.
    Row GetReadData(const Key& id) const {
        auto& layer = KoroFramework::ModifyExcelModule::Instance();
        std::any overriding = layer.GetModifyedData(Rec::kClassName, id);
        if (overriding.has_value()) {
            if (auto* row = std::any_cast<Row>(&overriding)) return *row;
            return nullptr;
        }
        if (auto at = index_.Find(keys_, id)) return rows_[*at];
        engine::Log::Error("在表格 " + std::string(Rec::kClassName) + "中没有找到ID" + KeyText(id));
        return nullptr;
    }

    // Field name to the text of its cell for the row of the key; empty when there is no row.
    TableDictionary GetReadDictionary(const Key& key) const {
        TableDictionary out;
        Row row = GetReadData(key);
        if (!row) return out;
        ForEachColumn<Rec>([&](const auto& column) {
            out.emplace_back(std::string(column.name), CellText((*row).*(column.member)));
        });
        return out;
    }

    int GetCount() const { return static_cast<int>(rows_.size()); }

    std::vector<Key> GetDataKeys() const { return keys_; }

    // Does nothing; nothing calls it.
    void WriteToFile(const std::string&) const {}

    // The loaded keys and rows in blob order, without the override layer (for the validator
    // and tools); a row may be null when the blob holds null.
    const std::vector<Key>& Keys() const { return keys_; }
    const std::vector<Row>& Rows() const { return rows_; }

    // Forgets the reader, so that the next access creates and loads a new one. Only for tests,
    // which switch between blob folders; the game never unloads a table.
    static void ResetForTests() {
        std::lock_guard lock(syncRoot_);
        instance_.store(nullptr, std::memory_order_release);
        owner_.reset();
    }

  private:
    TableReader() = default;

    void Load() {
        TableRows<Rec> loaded = TableBlobs::LoadRows<Rec>(Rec::kClassName);
        keys_ = std::move(loaded.keys);
        rows_ = std::move(loaded.rows);
        index_ = std::move(loaded.index);
    }

    static inline std::atomic<TableReader*> instance_{nullptr};
    static inline std::unique_ptr<TableReader> owner_;
    static inline std::mutex syncRoot_;

    std::vector<Key> keys_;
    std::vector<Row> rows_;
    KeyIndex<Key> index_;  // positions in keys_, which never change once loaded
};

}  // namespace tables

// Defines the static operations that SNOUT_TABLE declared, in the table's source file.
#define SNOUT_TABLE_DEFINE(Name)                                         \
    std::shared_ptr<const Name> Name::GetData(const TableKey& id) {      \
        return Name##Reader::Instance().GetReadData(id);                 \
    }                                                                    \
    std::vector<Name::TableKey> Name::GetKeys() {                        \
        return Name##Reader::Instance().GetDataKeys();                   \
    }                                                                    \
    int Name::GetNum() {                                                 \
        return Name##Reader::Instance().GetCount();                      \
    }                                                                    \
    ::tables::TableDictionary Name::GetDictionary(const TableKey& key) { \
        return Name##Reader::Instance().GetReadDictionary(key);          \
    }                                                                    \
    void Name::SaveToFile(const std::string&) {                          \
        Name##Reader::Instance();                                        \
    }                                                                    \
    template class ::tables::TableReader<Name>;
