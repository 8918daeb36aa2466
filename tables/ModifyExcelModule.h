#pragma once
#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/OrderedDict.h"
#include "tables/Module.h"

namespace KoroFramework {

// The override layer of the data tables: modified copies of whole rows that stand in front of
// the loaded ones. Every lookup by an int key asks it first. Nothing in the game fills it;
// SetModifyList would, from the rows of ModifyExcelData. Creating it loads ModifyExcelData.
class ModifyExcelModule : public Module<ModifyExcelModule> {
  public:
    // Loads the ModifyExcelData table (its keys are read and dropped).
    void Init() override;

    // The overriding row of table `excel` (its record class name) under `key`, as a
    // std::shared_ptr<const Record> in the any; empty when there is none.
    std::any GetModifyedData(std::string_view excel, int key) const;
    // Tables keyed by an enumeration, a text or a float never have overrides.
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    std::any GetModifyedData(std::string_view, E) const {
        return {};
    }
    std::any GetModifyedData(std::string_view, const std::string&) const { return {}; }
    std::any GetModifyedData(std::string_view, float) const { return {}; }

    // Refills the layer from the ModifyExcelData rows of the ids, in list order: each row copies
    // the named table row on first change and sets one cell of the copy (an element of a list
    // cell at ArrayIndex). A cell of a kind that cannot be set from text logs
    // "<Class>.<Field>不支持的类型" and becomes empty. An id without a row, an unknown table or
    // field, a table not keyed by int, a text that does not parse and an index outside the list
    // are logged as errors and change nothing. Nothing is saved.
    void SetModifyList(const std::vector<int>& modifylist);

  private:
    // Table name to row id to overriding row (std::shared_ptr<const Record>).
    engine::OrderedDict<std::string, engine::OrderedDict<int, std::any>> exceldict;
};

}  // namespace KoroFramework
