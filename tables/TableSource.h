#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBlobs.h"
#include "tables/TableCsv.h"
#include "tables/TableNrbf.h"
#include "tables/TableSet.h"

namespace tables {

// The table compiler's work on one table: its CSV source into rows, its rows into a blob, and a
// blob back into CSV text. Each table's source file instantiates it once
// (SNOUT_TABLE_SOURCE), so that the 56 instantiations compile in parallel rather than in the
// compiler's one file.
template <TableRecord Rec>
class TableSource {
  public:
    // Reads the CSV text into the set's rows of the table and marks the table present.
    static void Read(std::string_view text, const std::string& file, TableSet& set,
                     std::vector<CsvProblem>& found);

    // Writes the set's rows of the table as the blob `file`; throws engine::Error when it cannot.
    static void Write(TableSet& set, const std::filesystem::path& file);

    // The CSV text of a blob's rows; throws engine::Error for a blob that does not read.
    static std::string Decompile(const std::vector<std::uint8_t>& bytes, const std::string& file);

    // The CSV text that the rows of a source write back as (columns in table order, cells in
    // their one printed form): what Decompile gives for the blob compiled from that source.
    static std::string Rewrite(std::string_view text, const std::string& file,
                               std::vector<CsvProblem>& found);
};

// Defined outside the class so that they are not inline: a file that declares the instantiation
// extern then compiles none of this.
template <TableRecord Rec>
void TableSource<Rec>::Read(std::string_view text, const std::string& file, TableSet& set,
                            std::vector<CsvProblem>& found) {
    set.Rows<Rec>() = TableCsv::Read<Rec>(text, file, found);
    set.MarkPresent(Rec::kClassName);
}

template <TableRecord Rec>
void TableSource<Rec>::Write(TableSet& set, const std::filesystem::path& file) {
    TableBlobs::SaveToFile<Rec>(set.Rows<Rec>(), file);
}

template <TableRecord Rec>
std::string TableSource<Rec>::Decompile(const std::vector<std::uint8_t>& bytes, const std::string& file) {
    std::vector<Rec> rows;
    for (auto& [key, row] : DecodeTable<Rec>(bytes, file))
        if (row) rows.push_back(*row);
    return TableCsv::Write<Rec>(rows);
}

template <TableRecord Rec>
std::string TableSource<Rec>::Rewrite(std::string_view text, const std::string& file,
                                      std::vector<CsvProblem>& found) {
    return TableCsv::Write<Rec>(TableCsv::Read<Rec>(text, file, found));
}

}  // namespace tables

// In a table's source file: compiles the table's source operations there.
#define SNOUT_TABLE_SOURCE(Name) template class ::tables::TableSource<Name>;
// Elsewhere (with SNOUT_ALL_TABLES): uses them without compiling them again.
#define SNOUT_EXTERN_TABLE_SOURCE(Name) extern template class ::tables::TableSource<Name>;
