// Branch adventures, and "BRANCHADVENTUREDIC" read back equal (entry order included) by a new
// start of the game and against a stream written by a real .NET binary formatter
// (tests/golden/state/stock_MakeGolden.cs).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/BranchAdventureModule.h"
#include "tests/adventure/AdventureTest.h"

namespace {

using KoroGame::BranchAdventureModule;
using snout::test::Ids;
using Records = std::vector<BranchAdventureSeri>;
using BranchDic = engine::OrderedDict<std::int32_t, Records>;

// Reads the whole file as raw bytes. A missing file gives an empty vector and no error, so a
// caller has to check for empty before it decodes.
std::vector<std::uint8_t> ReadGolden() {
    // Binary mode matters because the bytes are compared one for one, and text mode may translate
    // line ends on some platforms.
    std::ifstream in(
        std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state/stock_branchadventuredic.bin",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tests share one script of calls, Play, whose end state has to equal the golden stream.
class BranchAdventureModuleTest : public snout::test::AdventureTest {
  protected:
    // The instance is asked for at each use, so no test keeps a reference to the module across a
    // Restart.
    static BranchAdventureModule& Branch() { return BranchAdventureModule::Instance(); }
    // The steps of the C# program.
    static void Play() {
        // One call opens one type, so the pig is sent twice: the first call adds type 1, the
        // second type 2. That order is also the entry order of the dictionary, which the golden
        // bytes fix.
        Branch().TryActiveBranch(4005);
        Branch().TryActiveBranch(4005);
        // The first win appends 17002 to type 1, which the second win then needs to find. Type 1
        // ends as {17001, 1}, {17002, 1}, while type 2 stays at its unplayed 17003.
        Branch().CompleteAdventure(1, 17001);
        Branch().CompleteAdventure(1, 17002);
    }
};

TEST_F(BranchAdventureModuleTest, APigOpensOneTypeACallAndWinsOpenTheNextAdventure) {
    EXPECT_FALSE(Branch().BranchIsUnlock());
    EXPECT_FALSE(Branch().HaveBranchToDo());
    EXPECT_TRUE(Branch().TryActiveBranch(4005));
    EXPECT_EQ(Branch().GetKeys(), (Ids{1}));
    EXPECT_EQ(Branch().GetAdventureIDNow(1), 17001);
    const auto frames = Windows();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(WindowOf(frames[0]), FrameData::FrameEnum::UI_BranchAdventureEvent);
    // The type that was just opened travels as argument 1 of the window request.
    EXPECT_EQ(engine::Arg<int>(frames[0], 1), 1);
    EXPECT_TRUE(Branch().HaveBranchToDo());

    EXPECT_TRUE(Branch().TryActiveBranch(4005)) << "the pig's second type opens on the next call";
    EXPECT_EQ(Branch().GetKeys(), (Ids{1, 2}));
    // The pig's two types are both held by now, so a third call finds nothing to open and reports
    // false.
    EXPECT_FALSE(Branch().TryActiveBranch(4005));
    EXPECT_FALSE(Branch().TryActiveBranch(4001)) << "no branch waits for this pig";

    Branch().CompleteAdventure(1, 17001);
    EXPECT_TRUE(Branch().IsCompleted(1, 17001));
    // The win marks 17001 and adds 17002 as an open record, so the current id moves on while 17002
    // itself is not yet completed.
    EXPECT_EQ(Branch().GetAdventureIDNow(1), 17002);
    EXPECT_FALSE(Branch().IsCompleted(1, 17002));
    Branch().CompleteAdventure(1, 17002);
    EXPECT_EQ(Branch().GetAdventureIDNow(1), 17002) << "the last adventure stays current";
    EXPECT_TRUE(Branch().IsCompleted(1, 17002));
    // Type 1 is refused because it is already held, even though it is finished; type 3 has rows
    // but has not been opened.
    EXPECT_FALSE(Branch().CanAddBranch(1));
    EXPECT_TRUE(Branch().CanAddBranch(3));
    // These answers come from the table and not from the progress: type 3 counts although it was
    // never opened, and 4 has no rows.
    EXPECT_EQ(Branch().GetAllTypeFromData(), (Ids{1, 2, 3}));
    EXPECT_TRUE(Branch().IsRightBranchID(3));
    EXPECT_FALSE(Branch().IsRightBranchID(4));
}

TEST_F(BranchAdventureModuleTest, UnknownTypesAndAdventuresChangeNothing) {
    Branch().TryActiveBranch(4005);
    // Opening the branch has saved the progress, so that mark is dropped here and the IsSaved
    // checks below speak of the later calls alone.
    Unsave("BRANCHADVENTUREDIC");
    // A new type starts with its adventure at index 0. Type 9 has none, so the call logs, returns
    // false and must leave neither a key nor a save behind.
    EXPECT_FALSE(Branch().AddAdventure(9));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "branch type 9 has no adventure at index 0"));
    EXPECT_FALSE(Branch().HaveKey(9));
    EXPECT_FALSE(IsSaved("BRANCHADVENTUREDIC"));

    // Type 1 holds just 17001 at this point, so 17003 cannot be marked. Type 7 is not held at all,
    // and a win there must not create it.
    Branch().CompleteAdventure(1, 17003);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "branch type 1 holds no adventure 17003"));
    Branch().CompleteAdventure(7, 17001);
    EXPECT_FALSE(Branch().IsCompleted(1, 17001));
    EXPECT_FALSE(Branch().IsCompleted(7, 17001));
    // Zero is the answer for a type that is not held.
    EXPECT_EQ(Branch().GetAdventureIDNow(7), 0);
    EXPECT_TRUE(IsSaved("BRANCHADVENTUREDIC")) << "a win of an unknown adventure still saves";
    EXPECT_EQ(Branch().GetKeys(), (Ids{1}));
}

TEST_F(BranchAdventureModuleTest, TheProgressIsReadBackEqualAfterARestart) {
    Play();
    // This has to be a copy: the live dictionary is emptied and loaded again below, and a
    // reference would be compared with itself.
    const BranchDic before = Branch().dic;
    Restart();
    EXPECT_TRUE(Branch().dic == before);
    EXPECT_EQ(Branch().GetKeys(), (Ids{1, 2}));
    // Each record is the adventure's id followed by its completed mark.
    EXPECT_EQ(Branch().dic.At(1), (Records{{17001, 1}, {17002, 1}}));
    // If ClearAll also saved, the restart would read back an empty dictionary.
    Branch().ClearAll();
    Restart();
    EXPECT_TRUE(Branch().dic == before) << "ClearAll empties memory only";
}

TEST_F(BranchAdventureModuleTest, TheModuleSavesTheBytesOfTheDotNetStreamAndLoadsThem) {
    const std::vector<std::uint8_t> golden = ReadGolden();
    ASSERT_FALSE(golden.empty()) << "tests/golden/state/stock_branchadventuredic.bin is missing";
    // The codec is checked first without the module: decoding and encoding again must give the
    // same bytes. A failure further down then points at the module's data or its saving.
    auto decoded = engine::nrbf::Decode<BranchDic>(golden);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(engine::nrbf::Encode(*decoded), golden);

    Play();
    EXPECT_TRUE(*decoded == Branch().dic);
    // The store holds text, so the stream is kept there as Base64.
    auto saved = engine::Base64Decode(Saved("BRANCHADVENTUREDIC"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden);

    // The raw store key is the name with the user id u1 appended, whereas Saved takes the bare
    // name.
    Store().SetString("BRANCHADVENTUREDICu1", engine::Base64Encode(golden));
    Restart();
    // Type 2 was opened but never won in the golden data, so its first adventure is still current
    // and there is a branch left to do.
    EXPECT_EQ(Branch().GetAdventureIDNow(2), 17003);
    EXPECT_TRUE(Branch().HaveBranchToDo());
}

// The fight background is the one on the type's first row; a type without rows takes the one on
// the row with id 0.
TEST_F(BranchAdventureModuleTest, TheFightBackgroundIsTheTypesFirstRowsElseRowZeros) {
    auto row = [](int id, int type, const char* bg) {
        BranchAdventureData r;
        r.BranchAdventureID = id;
        r.BranchTypeID = type;
        r.fightBG = bg;
        return r;
    };
    // Type 1 has two rows with different backgrounds, so the row order decides: 17001 comes first
    // and bg1 must win over bg2.
    WriteBlob<BranchAdventureData>(
        {row(0, 0, "branch/bg0"), row(17001, 1, "branch/bg1"), row(17002, 1, "branch/bg2")});
    // Drops the tables read so far, so that the next lookup sees the rows just written.
    tables::ResetAllTablesForTests();
    std::filesystem::create_directories(Root() / "templates/branch");
    // All three backgrounds exist as templates, so a wrong choice shows up as a wrong path and not
    // as a missing object.
    for (const char* name : {"bg0", "bg1", "bg2"})
        std::ofstream(Root() / "templates/branch" / (std::string(name) + ".json"))
            << R"({"objects": [{"name": ")" << name << R"("}]})";

    // Type 1 matches 17001 first and gives bg1; type 9 matches no row and falls back to row 0,
    // which is bg0.
    for (auto [type, bg] : {std::pair{1, "branch/bg1"}, std::pair{9, "branch/bg0"}}) {
        SCOPED_TRACE(type);
        auto background = BranchAdventureModule::GetBranchFightBG(type);
        ASSERT_TRUE(background);
        EXPECT_EQ(background->path, bg);
    }
}

}  // namespace
