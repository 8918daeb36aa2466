#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tables/TableSet.h"

namespace tables {

// The table compiler behind tablec: reads the sources assets/tables/<source name>.csv of every table,
// writes the blobs data/<Name>, and checks the content with the validator. Every problem is one
// line of text: a bad cell as "file:line:column: column 'Name': reason", a broken rule as the
// validator's finding.
class TableCompiler {
  public:
    // Reads the source of every table found in `folder` into `set`. A missing source is a
    // problem when `requireAll` (the shipped content must have all of them); otherwise that
    // table stays empty.
    static bool ReadFolder(const std::filesystem::path& folder, TableSet& set,
                           std::vector<std::string>& problems, bool requireAll = true);

    // Reads every source and writes every blob into `outFolder` (a blob whose bytes do not
    // change is left as it is). Nothing is written when a source has a problem.
    static bool Compile(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                        std::vector<std::string>& problems);

    // Reads every source and runs the validator; each finding is a problem, led by the file,
    // line and column of the cell at fault ("file:line:column: [rule] Table key: message").
    static bool Check(const std::filesystem::path& sourceFolder, std::vector<std::string>& problems,
                      bool requireAll = true);

    // The source text of one table's blob (the CSV that would compile to it); throws
    // engine::Error for a blob that does not read or an unknown table name.
    static std::string Decompile(const std::string& tableName, const std::filesystem::path& blobFile);
};

}  // namespace tables
