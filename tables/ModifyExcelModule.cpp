/*
 * Builds and hands out replacement rows for the data tables. SetModifyList turns ModifyExcelData
 * rows into edited copies in exceldict, and GetModifyedData looks them up by table name, then row
 * id. Rows are copied and edited through the catalog's TableEntry functions, so no record type is
 * named here.
 */
#include "tables/ModifyExcelModule.h"

#include "engine/Log.h"
#include "tables/ModifyExcelData.h"
#include "tables/TableCatalog.h"

namespace KoroFramework {

void ModifyExcelModule::Init() {
    ModifyExcelData::GetKeys();
}

std::any ModifyExcelModule::GetModifyedData(std::string_view excel, int key) const {
    // Returns before a std::string is built for the lookup, which keeps the call cheap while no
    // change list has been applied.
    if (exceldict.Empty()) return {};
    if (const auto* rows = exceldict.Find(std::string(excel)))
        if (const std::any* row = rows->Find(key)) return *row;
    return {};
}

void ModifyExcelModule::SetModifyList(const std::vector<int>& modifylist) {
    using SetResult = tables::TableEntry::SetResult;
    // Only the inner dictionaries are emptied. The table names stay, so after a first fill
    // exceldict is no longer Empty and lookups search it.
    for (auto& [table, rows] : exceldict)
        rows.Clear();
    for (int id : modifylist) {
        auto change = ModifyExcelData::GetData(id);
        if (!change) continue;  // the table has logged the missing id
        const std::string& table = change->Data;
        int rowId = change->Key;
        const std::string& field = change->Name;
        if (!exceldict.Contains(table)) exceldict.Add(table, {});
        const tables::TableEntry* entry = tables::FindTable(table);
        if (!entry || !entry->intKeyed) {
            engine::Log::Error("ModifyExcelData " + std::to_string(id) + ": no table keyed by id named " +
                               table);
            continue;
        }
        auto& overrides = exceldict.At(table);
        if (!overrides.Contains(rowId)) {
            // Only the first change of a row makes a copy; later ids edit that same copy. Two ids
            // that set Time and MaxCount of row 3 leave one copy with both values, and for two
            // changes of one cell the later id wins.
            std::any copy = entry->copyRow(entry->getRow(rowId));
            if (!copy.has_value()) continue;  // the table has logged the missing row
            overrides.Add(rowId, std::move(copy));
        }
        switch (entry->setCell(overrides.At(rowId), field, change->ArrayIndex, change->Value)) {
            case SetResult::Done:
                break;
            case SetResult::UnsupportedType:
                engine::Log::Error(table + "." + field + "不支持的类型");
                break;
            case SetResult::UnknownField:
                engine::Log::Error("ModifyExcelData " + std::to_string(id) + ": " + table + " has no field " +
                                   field);
                break;
            case SetResult::BadText:
                engine::Log::Error("ModifyExcelData " + std::to_string(id) + ": \"" + change->Value +
                                   "\" is no value of " + table + "." + field);
                break;
            case SetResult::BadIndex:
                engine::Log::Error("ModifyExcelData " + std::to_string(id) + ": index " +
                                   std::to_string(static_cast<int>(change->ArrayIndex)) + " is outside " +
                                   table + "." + field);
                break;
        }
    }
}

}  // namespace KoroFramework
