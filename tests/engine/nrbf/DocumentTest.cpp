// The untyped form: any stream reads into a document that prints as a tree and writes back
// to the same bytes, which is what nrbfdump does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/Base64.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Dump.h"
#include "tests/engine/nrbf/GoldenTypes.h"
#include "tests/engine/nrbf/StreamBuilder.h"

namespace {

using testing::HasSubstr;
namespace nrbf = engine::nrbf;

// The size check comes first because the loop passes without testing a thing when the golden
// directory is empty or mostly absent. Each stream is parsed and written again with no C++ type
// involved, so this covers the document reader and writer alone.
TEST(NrbfDocument, EveryGoldenStreamWritesBackByteForByte) {
    auto names = golden::GoldenNames();
    ASSERT_GE(names.size(), 16u);
    for (const auto& name : names) {
        auto bytes = golden::ReadGolden(name);
        auto doc = nrbf::ParseDocument(bytes);
        ASSERT_TRUE(doc) << name << ": " << doc.Error();
        // The parser must account for the whole stream, MessageEnd included.
        EXPECT_EQ(doc->size, bytes.size()) << name;
        EXPECT_EQ(nrbf::WriteDocument(*doc), bytes) << name;
    }
}

// Ids are looked up by table for the small ones of either sign (objects count up from 1, the
// value types written in place down from -1) and by map for any other: each finds its own
// record, and an id that no record took finds none.
TEST(NrbfDocument, FindsRecordsByIdsOfEitherSignAndAnySize) {
    // The values mix both lookups: -2 and 3 are small, while the two limits and -1,000,000 are far
    // too large to index a table.
    const std::int32_t ids[] = {-2, 3, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max(), -1'000'000};
    golden::StreamBuilder s;
    // Five ids make ten elements: first each string written in place, then one reference to each.
    s.ObjectArray(1, 2 * static_cast<std::int32_t>(std::size(ids)));
    for (std::int32_t id : ids)
        s.String(id, "s" + std::to_string(id));
    for (std::int32_t id : ids)
        s.Ref(id);
    auto bytes = s.End().Bytes();
    auto doc = nrbf::ParseDocument(bytes);
    ASSERT_TRUE(doc) << doc.Error();
    for (std::int32_t id : ids) {
        const nrbf::Node* node = doc->Find(id);
        ASSERT_TRUE(node) << id;
        EXPECT_EQ(node->text, "s" + std::to_string(id));
    }
    // These sit beside ids that are taken: -3 next to -2, 2 between the array's own 1 and the
    // string's 3, and -1,000,001 next to -1,000,000. A lookup that is off by one, or that returns
    // an empty table slot as a record, fails here.
    for (std::int32_t id : {-3, 2, 0, -1'000'001})
        EXPECT_FALSE(doc->Find(id)) << id;
    // Strings in place and references each keep a value of their own, so the root holds ten.
    EXPECT_EQ(doc->Root().values.size(), 2 * std::size(ids));
    EXPECT_EQ(nrbf::WriteDocument(*doc), bytes);
}

TEST(NrbfDocument, DumpShowsRecordsMembersAndValues) {
    auto doc = nrbf::ParseDocument(golden::ReadGolden("root_int"));
    ASSERT_TRUE(doc);
    // The smallest stream is compared whole, which pins the header line, the indentation and the
    // closing line. The larger dumps below are only searched for telling fragments.
    EXPECT_EQ(nrbf::DumpDocument(*doc),
              "SerializationHeader root #1, header -1, version 1.0\n"
              "#1 SystemClassWithMembersAndTypes System.Int32\n"
              "  m_value: Int32 = -123456\n"
              "MessageEnd\n");

    doc = nrbf::ParseDocument(golden::ReadGolden("dict_int_roles"));
    ASSERT_TRUE(doc);
    std::string dump = nrbf::DumpDocument(*doc);
    EXPECT_THAT(
        dump,
        HasSubstr("  KeyValuePairs: SystemClass System.Collections.Generic.KeyValuePair`2[[System.Int32, "));
    EXPECT_THAT(
        dump,
        HasSubstr("BinaryLibrary #5 \"Snoutfield, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\""));
    // A class instance is shown as a reference, and its record follows later at the top level
    // under the same id. Enums differ: they are written in place with a negative id, so their
    // members are indented below the member that holds them.
    EXPECT_THAT(dump, HasSubstr("      value: Class KoroGame.RoleSeri (library #5) = -> #6\n"));
    EXPECT_THAT(
        dump,
        HasSubstr("#6 ClassWithMembersAndTypes KoroGame.RoleSeri (library #5)\n  roleID: Int32 = 4001\n"));
    EXPECT_THAT(dump, HasSubstr("  state: Class RoleState (library #5) =\n    #-"));
    // This is Pig(1), whose state is 1 % 15 = 1.
    EXPECT_THAT(dump, HasSubstr("      value__: Int32 = 1\n"));

    doc = nrbf::ParseDocument(golden::ReadGolden("nulls"));
    ASSERT_TRUE(doc);
    dump = nrbf::DumpDocument(*doc);
    // Only elements 1 and 5 of the 300 are set. The nulls therefore fall into a single one at 0, a
    // run of 3 at 2 to 4, and a run of 299 - 6 + 1 = 294 at the end.
    EXPECT_THAT(dump, HasSubstr("ArraySingleString [300]\n  [0] = null\n  [1] = #"));
    EXPECT_THAT(dump, HasSubstr("  [2..4] = null x3\n"));
    EXPECT_THAT(dump, HasSubstr("  [6..299] = null x294\n"));

    doc = nrbf::ParseDocument(golden::ReadGolden("mixed"));
    ASSERT_TRUE(doc);
    dump = nrbf::DumpDocument(*doc);
    EXPECT_THAT(dump, HasSubstr("  f: Single = 1.25\n  d: Double = -0.0025\n  l: Int64 = -9000000000\n"));
    EXPECT_THAT(dump, HasSubstr("  flag: Boolean = true\n"));
    EXPECT_THAT(dump, HasSubstr("  when: DateTime = ticks 639028223980000000 Utc\n"));
    // Primitive arrays are shown as one line for a range of indexes instead of one line per
    // element.
    EXPECT_THAT(dump, HasSubstr("ArraySinglePrimitive Int32 [3]\n  [0..2] = 3, -4, 5\n"));
}

// Runs the built nrbfdump on a golden stream, raw and as Base64 text.
TEST(NrbfDocument, NrbfdumpReencodesEveryGoldenStream) {
    // The tool may lie in either of two places in the build tree. If neither has it the test is
    // skipped, not failed, so that the tests can run without the tools being built.
    std::filesystem::path tool = std::filesystem::path(SNOUT_BINARY_DIR) / "tools" / "nrbfdump";
    if (!std::filesystem::exists(tool)) tool = std::filesystem::path(SNOUT_BINARY_DIR) / "nrbfdump";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "nrbfdump is not built";
    // The process id keeps test runs that go on at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("nrbfdump-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& name : golden::GoldenNames()) {
        auto bytes = golden::ReadGolden(name);
        auto in = golden::GoldenDir() / (name + ".bin");
        auto out = dir / (name + ".bin");
        std::string cmd = tool.string() + " " + in.string() + " --reencode " + out.string() + " > " +
                          (dir / "dump.txt").string();
        // A non-zero status means that the tool failed or could not be started. The output file is
        // read only after this check.
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream again(out, std::ios::binary);
        std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(again)),
                                          std::istreambuf_iterator<char>());
        EXPECT_EQ(written, bytes) << name;

        auto text = dir / (name + ".txt");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool opens it.
        std::ofstream(text) << engine::Base64Encode(bytes);
        auto textOut = dir / (name + ".out.txt");
        cmd =
            tool.string() + " --base64 " + text.string() + " --reencode " + textOut.string() + " > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream base64(textOut);
        std::string encoded((std::istreambuf_iterator<char>(base64)), std::istreambuf_iterator<char>());
        // With --base64 the output is text as well, and it must equal the encoder's result
        // exactly, down to any trailing newline.
        EXPECT_EQ(encoded, engine::Base64Encode(bytes)) << name;
    }
    // A C# source file is no stream, so the tool must report failure through its exit status. Its
    // output is discarded because this error is expected.
    std::string bad =
        tool.string() + " " + (golden::GoldenDir() / "MakeGolden.cs").string() + " > /dev/null 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
