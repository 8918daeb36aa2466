#pragma once
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tables/TableSchema.h"

namespace tables {

// The rows of some tables, in row order, held by value: what the table compiler reads from the
// sources and what the validator checks. A table that was never filled reads as empty.
class TableSet {
  public:
    template <TableRecord Rec>
    std::vector<Rec>& Rows() {
        auto& slot = tables_[std::type_index(typeid(Rec))];
        if (!slot) slot = std::make_shared<std::vector<Rec>>();
        return *std::static_pointer_cast<std::vector<Rec>>(slot);
    }
    template <TableRecord Rec>
    const std::vector<Rec>& Rows() const {
        static const std::vector<Rec> kEmpty;
        auto it = tables_.find(std::type_index(typeid(Rec)));
        return it == tables_.end() ? kEmpty : *std::static_pointer_cast<std::vector<Rec>>(it->second);
    }
    // The row of the key; null when there is none.
    template <TableRecord Rec>
    const Rec* Find(const typename Rec::TableKey& key) const {
        for (const Rec& row : Rows<Rec>())
            if (KeyOf(row) == key) return &row;
        return nullptr;
    }

    // Whether the table's source was present (a table may be present and empty).
    void MarkPresent(std::string_view name) { present_.insert(std::string(name)); }
    bool IsPresent(std::string_view name) const { return present_.count(std::string(name)) > 0; }

  private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> tables_;
    std::unordered_set<std::string> present_;
};

}  // namespace tables
