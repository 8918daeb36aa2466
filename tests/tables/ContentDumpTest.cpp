// The built nrbfdump over the built content set: every blob that tablec wrote into the build's
// assets/data prints without error, and writes back from its decoded form to the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tables/TableCatalog.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged, so this serves for blobs as well as text. A file that
// cannot be opened reads as "".
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path as one shell word.
std::string Quoted(const fs::path& path) {
    // Inside single quotes the shell takes everything literally except the quote itself, so a
    // quote closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string out = "'";
    for (char c : path.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TEST(ContentDumpTest, NrbfdumpPrintsEveryBlobOfTheContentSet) {
    fs::path tool = fs::path(SNOUT_BINARY_DIR) / "tools" / "nrbfdump";
    // The tool is a separate program that a build may leave out, so its absence skips the test and
    // does not fail it.
    if (!fs::exists(tool)) GTEST_SKIP() << "nrbfdump is not built";
    const fs::path data = fs::path(SNOUT_BINARY_DIR) / "assets" / "data";

    std::set<std::string> blobs;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.is_regular_file()) blobs.insert(entry.path().filename().string());
    std::set<std::string> tables;
    for (const auto& table : tables::AllTableEntries())
        tables.insert(std::string(table.name));
    // Comparing sets catches both a table without a blob and a stray file, whatever order the
    // folder lists them in. The check is not fatal, so the blobs that are there still get dumped.
    EXPECT_EQ(blobs, tables) << "the content set holds one blob per table";

    const fs::path dir = fs::temp_directory_path() / ("content-dump-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& name : blobs) {
        // Names the blob in the message of any failure in this pass of the loop.
        SCOPED_TRACE(name);
        // The rewritten blob has a file per table, while the dump and the error text are
        // overwritten on each pass.
        const fs::path out = dir / (name + ".bin"), dump = dir / "dump.txt", errors = dir / "errors.txt";
        std::string cmd = Quoted(tool) + " " + Quoted(data / name) + " --reencode " + Quoted(out) + " > " +
                          Quoted(dump) + " 2> " + Quoted(errors);
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd << "\n" << ReadText(errors);
        // The tool may exit with 0 and still have complained, so its error output must be empty as
        // well.
        EXPECT_EQ(ReadText(errors), "");
        std::string text = ReadText(dump);
        EXPECT_NE(text.find("System.Collections.Generic.Dictionary`2"), std::string::npos) << text;
        // Equal bytes show that decoding lost nothing the encoder needs, which the printed text
        // alone could not show.
        EXPECT_EQ(ReadText(out), ReadText(data / name)) << "written back from the decoded form";
    }
    fs::remove_all(dir);
}

}  // namespace
