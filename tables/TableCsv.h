#pragma once
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/TableCells.h"
#include "tables/TableSchema.h"

namespace tables {

// A problem in a table source, with where it is: "file:line:column: column 'Name': reason"
// (line and column count from 1; the column is the cell's position in its row).
struct CsvProblem {
    std::string file;
    int line = 0;
    int column = 0;
    std::string columnName;  // empty when the problem is not about one column
    std::string reason;

    std::string Text() const;
};

// One cell of a CSV source and where it starts.
struct CsvCell {
    std::string text;
    int line = 0;
    int column = 0;
};

// The table sources: UTF-8 CSV (RFC 4180: cells separated by commas, a cell in double quotes may
// hold commas, line breaks and doubled quotes), a header row of column names in any order, then
// one row per record. Empty lines are skipped. A cell holds what ParseCell reads: numbers in the
// invariant culture, True or False, texts, enumeration members by name, lists as a|b|c, and an
// empty cell for an empty value.
class TableCsv {
  public:
    // The rows of the text, cell by cell; a quote left open, or a quote inside an unquoted
    // cell, is a problem.
    static std::vector<std::vector<CsvCell>> Split(std::string_view text, const std::string& file,
                                                   std::vector<CsvProblem>& problems);

    // The records of a source in row order. Every bad cell, an unknown, doubled or missing
    // column, a row with the wrong number of cells and a key that appears twice is a problem;
    // rows with problems are left out.
    template <TableRecord Rec>
    static std::vector<Rec> Read(std::string_view text, const std::string& file,
                                 std::vector<CsvProblem>& problems);

    // The source text of the records: the header row in column order, then one row each.
    template <TableRecord Rec>
    static std::string Write(std::span<const Rec> rows);

    // A cell as it stands in a source: quoted when it holds a comma, a quote, a line break or
    // white space at either end.
    static std::string Quote(std::string_view cell);
};

template <TableRecord Rec>
std::vector<Rec> TableCsv::Read(std::string_view text, const std::string& file,
                                std::vector<CsvProblem>& problems) {
    std::vector<Rec> rows;
    auto lines = Split(text, file, problems);
    if (lines.empty()) {
        problems.push_back({file, 1, 1, "", "the header row is missing"});
        return rows;
    }
    constexpr std::size_t kColumns = ColumnCount<Rec>();
    // For each column of the record, its position in the source; -1 while not seen.
    std::vector<int> position(kColumns, -1);
    std::vector<std::string_view> names;
    ForEachColumn<Rec>([&](const auto& column) { names.push_back(column.name); });
    const auto& header = lines.front();
    bool headerOk = true;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const CsvCell& cell = header[i];
        std::size_t index = kColumns;
        for (std::size_t k = 0; k < kColumns; ++k)
            if (names[k] == cell.text) index = k;
        if (index == kColumns) {
            problems.push_back({file, cell.line, cell.column, cell.text,
                                "no such column in " + std::string(Rec::kClassName)});
            headerOk = false;
        } else if (position[index] >= 0) {
            problems.push_back({file, cell.line, cell.column, cell.text, "the column appears twice"});
            headerOk = false;
        } else {
            position[index] = static_cast<int>(i);
        }
    }
    for (std::size_t k = 0; k < kColumns; ++k) {
        if (position[k] < 0) {
            problems.push_back({file, header.front().line, static_cast<int>(header.size()) + 1,
                                std::string(names[k]), "the column is missing from the header"});
            headerOk = false;
        }
    }
    if (!headerOk) return rows;

    std::unordered_map<typename Rec::TableKey, int> firstLine;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        const auto& line = lines[r];
        if (line.size() != header.size()) {
            problems.push_back({file, line.front().line, line.front().column, "",
                                "the row has " + std::to_string(line.size()) + " cells, the header " +
                                    std::to_string(header.size())});
            continue;
        }
        Rec row{};
        bool ok = true;
        std::size_t k = 0;
        ForEachColumn<Rec>([&](const auto& column) {
            const CsvCell& cell = line[static_cast<std::size_t>(position[k])];
            if (auto reason = ParseCell(cell.text, row.*(column.member), k == 0)) {
                problems.push_back({file, cell.line, cell.column, std::string(column.name), *reason});
                ok = false;
            }
            ++k;
        });
        if (!ok) continue;
        const CsvCell& keyCell = line[static_cast<std::size_t>(position[0])];
        auto [it, fresh] = firstLine.emplace(KeyOf(row), keyCell.line);
        if (!fresh) {
            problems.push_back({file, keyCell.line, keyCell.column, std::string(names[0]),
                                "the key " + KeyText(KeyOf(row)) + " appears twice (first on line " +
                                    std::to_string(it->second) + ")"});
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

template <TableRecord Rec>
std::string TableCsv::Write(std::span<const Rec> rows) {
    std::string out;
    bool first = true;
    ForEachColumn<Rec>([&](const auto& column) {
        if (!first) out += ',';
        first = false;
        out += column.name;
    });
    out += '\n';
    for (const Rec& row : rows) {
        first = true;
        ForEachColumn<Rec>([&](const auto& column) {
            if (!first) out += ',';
            first = false;
            out += Quote(FormatCell(row.*(column.member)));
        });
        out += '\n';
    }
    return out;
}

}  // namespace tables
