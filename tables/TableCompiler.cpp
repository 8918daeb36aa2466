/*
 * Turns a folder of CSV sources into blobs, checks the sources, and turns a blob back into CSV
 * text. Compile and Check both start with ReadFolder, which fills one TableSet and gathers
 * problems as text; Compile then writes the set out, while Check hands it to the validator and
 * looks up where each finding stands. Work for a single table sits in templates, and the table
 * list macro expands to one call or one name test per table.
 */
#include "tables/TableCompiler.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/Error.h"
#include "tables/AllTables.h"
#include "tables/TableBlobs.h"
#include "tables/TableCsv.h"
#include "tables/TableSource.h"
#include "tables/TableValidator.h"

namespace tables {

// Each table's source operations are compiled in the table's own source file.
SNOUT_ALL_TABLES(SNOUT_EXTERN_TABLE_SOURCE)

namespace {

bool ReadText(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

template <TableRecord Rec>
void ReadOne(const std::filesystem::path& folder, TableSet& set, std::vector<std::string>& problems,
             bool requireAll) {
    std::filesystem::path file = folder / (std::string(SourceName<Rec>()) + ".csv");
    // With the error code, exists does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (requireAll)
            problems.push_back(file.string() + ": the source of table " + std::string(Rec::kClassName) +
                               " is missing");
        return;
    }
    std::string text;
    if (!ReadText(file, text)) {
        problems.push_back(file.string() + ": cannot be read");
        return;
    }
    std::vector<CsvProblem> found;
    TableSource<Rec>::Read(text, file.string(), set, found);
    for (const auto& p : found)
        problems.push_back(p.Text());
}

// Where a finding stands in its table's source: "file:line:column: ". The row is the one whose
// key cell holds the finding's key (the header row for a finding about the whole table); the
// column is the finding's column, or the key column.
template <TableRecord Rec>
std::string LocateIn(const std::filesystem::path& folder, const TableFinding& finding) {
    std::filesystem::path file = folder / (std::string(SourceName<Rec>()) + ".csv");
    std::string text;
    if (!ReadText(file, text)) return "";
    // Only positions are wanted here, so problems from this second split are dropped.
    std::vector<CsvProblem> ignored;
    auto lines = TableCsv::Split(text, file.string(), ignored);
    if (lines.empty()) return file.string() + ": ";
    const auto& header = lines.front();
    std::string_view keyName = std::get<0>(Rec::Columns()).name;
    std::string_view columnName = finding.column.empty() ? keyName : std::string_view(finding.column);
    // A name that is not in the header leaves its position at the first cell.
    std::size_t keyAt = 0, columnAt = 0;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i].text == keyName) keyAt = i;
        if (header[i].text == columnName) columnAt = i;
    }
    // Keys are compared as text. When several rows hold the key, the last one is taken; when none
    // does, the header row stands in.
    const std::vector<CsvCell>* row = &header;
    if (!finding.key.empty())
        for (const auto& line : lines)
            if (keyAt < line.size() && line[keyAt].text == finding.key) row = &line;
    // A row may be shorter than the header, so its first cell is the fallback. Split returns no
    // row without cells, which keeps front() valid.
    const CsvCell& cell = columnAt < row->size() ? (*row)[columnAt] : row->front();
    return file.string() + ":" + std::to_string(cell.line) + ":" + std::to_string(cell.column) + ": ";
}

std::string Locate(const std::filesystem::path& folder, const TableFinding& finding) {
#define SNOUT_LOCATE_TABLE(Name) \
    if (finding.table == Name::kClassName) return LocateIn<Name>(folder, finding);
    SNOUT_ALL_TABLES(SNOUT_LOCATE_TABLE)
#undef SNOUT_LOCATE_TABLE
    return "";
}

}  // namespace

bool TableCompiler::ReadFolder(const std::filesystem::path& folder, TableSet& set,
                               std::vector<std::string>& problems, bool requireAll) {
    // The list may already hold problems from the caller, so success means that none were added.
    // Reading goes on after a bad table, so one run reports the problems of all of them.
    std::size_t before = problems.size();
#define SNOUT_READ_TABLE(Name) ReadOne<Name>(folder, set, problems, requireAll);
    SNOUT_ALL_TABLES(SNOUT_READ_TABLE)
#undef SNOUT_READ_TABLE
    return problems.size() == before;
}

bool TableCompiler::Compile(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                            std::vector<std::string>& problems) {
    TableSet set;
    // The whole set is read before the first write, because a problem in the last source must also
    // keep the first blob from being written.
    if (!ReadFolder(sourceFolder, set, problems, true)) return false;
    // A failed write ends the loop at that table; the blobs written before it stay in the folder.
    try {
#define SNOUT_WRITE_TABLE(Name) TableSource<Name>::Write(set, outFolder / std::string(Name::kClassName));
        SNOUT_ALL_TABLES(SNOUT_WRITE_TABLE)
#undef SNOUT_WRITE_TABLE
    } catch (const engine::Error& e) {
        problems.push_back(e.what());
        return false;
    }
    return true;
}

bool TableCompiler::Check(const std::filesystem::path& sourceFolder, std::vector<std::string>& problems,
                          bool requireAll) {
    TableSet set;
    bool ok = ReadFolder(sourceFolder, set, problems, requireAll);
    // Validation runs even after reading problems, so both kinds are reported together; the result
    // is then false whatever the validator finds.
    for (const auto& finding : TableValidator::Validate(set)) {
        problems.push_back(Locate(sourceFolder, finding) + finding.Text());
        ok = false;
    }
    return ok;
}

std::string TableCompiler::Decompile(const std::string& tableName, const std::filesystem::path& blobFile) {
    std::string text;
    if (!ReadText(blobFile, text)) throw engine::Error(blobFile.string() + ": cannot be read");
    // The conversion from char keeps each bit pattern: a char of -17 becomes the byte 239.
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
#define SNOUT_DECOMPILE_TABLE(Name) \
    if (tableName == Name::kClassName) return TableSource<Name>::Decompile(bytes, blobFile.string());
    SNOUT_ALL_TABLES(SNOUT_DECOMPILE_TABLE)
#undef SNOUT_DECOMPILE_TABLE
    throw engine::Error("no table named " + tableName);
}

}  // namespace tables
