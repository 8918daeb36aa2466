// "ROLEDIC" against streams written by a real .NET binary formatter
// (tests/golden/state/roles_MakeGolden.cs): the decoder reads them into shared records, the
// encoder writes the same bytes back, and RoleModule saves exactly those bytes after the same
// steps and loads them unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/RoleSeri.h"
#include "tests/state/roles/RolesTest.h"

namespace {

using KoroGame::RoleSeri;
using snout::test::Ids;
using RoleDic = engine::OrderedDict<std::int32_t, std::shared_ptr<RoleSeri>>;

// A file that can't be opened gives an empty vector instead of an error, so callers check for
// emptiness before they compare.
std::vector<std::uint8_t> ReadGolden(const std::string& name) {
    std::ifstream in(std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Finds the first byte where the two streams part. When one is a prefix of the other, the offset
// is the length of the shorter one.
std::string FirstDifference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    return "first difference at offset " + std::to_string(i) + " of " + std::to_string(want.size());
}

// Reads the golden stream anew for each test. The assertion in SetUp stops a test before its body
// when the file is missing, so an empty save can't match an empty golden.
class RolesGoldenTest : public snout::test::RolesTest {
  protected:
    void SetUp() override {
        RolesTest::SetUp();
        golden_ = ReadGolden("roles_roledic.bin");
        ASSERT_FALSE(golden_.empty()) << "tests/golden/state/roles_roledic.bin is missing";
    }

    // The steps of the C# program, on the modules.
    static void RunSteps() {
        // The order of these steps is part of the result, because the stream holds the dictionary
        // in its own order.
        Join(4001, 17, 14, 18, 22);
        Join(4003, 20, 12, 16, 11);
        Join(4005, 24, 21, 22, 22);
        Join(4008, 30, 36, 27, 38);
        // Removing 4003 frees the second place, and 4010 takes it on joining. The keys therefore
        // run 4001, 4010, 4005, 4008 and not in order of joining.
        Roles().RemoveRole(4003);
        Join(4010, 29, 33, 28, 37);
        // The items go into stock first, so that the pigs below have something to equip.
        for (int item : {1003, 1101, 1201})
            Stock().AddWeapon(item, 1);
        Roles().SetWeapon(4001, 1003);
        Roles().SetShild(4001, 1101);
        Roles().SetWorkingPlace(4005, 231, RoleState::fighting);
        Roles().UsePP(4008, PPData::PPEnum::Farm);
        Roles().UpgradePower(4010, 3);
        Roles().SetRing(4010, 1201);
    }

    // The save holds the stream as Base64 text. Text that doesn't decode gives an empty vector,
    // which then fails the comparison with the golden bytes.
    std::vector<std::uint8_t> SavedBytes() {
        auto bytes = engine::Base64Decode(Saved("ROLEDIC"));
        return bytes ? *bytes : std::vector<std::uint8_t>{};
    }

    std::vector<std::uint8_t> golden_;
};

TEST_F(RolesGoldenTest, TheModuleSavesTheBytesDotNetWrites) {
    RunSteps();
    const auto saved = SavedBytes();
    EXPECT_EQ(saved, golden_) << FirstDifference(saved, golden_);
}

TEST_F(RolesGoldenTest, TheStreamDecodesAndEncodesBackToTheSameBytes) {
    auto decoded = engine::nrbf::Decode<RoleDic>(golden_);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->Keys(), (Ids{4001, 4010, 4005, 4008}));
    // 4001 carries weapon 1003 and shield 1101, whose bonuses sit in the Extra fields and leave
    // the base attributes alone.
    const RoleSeri& p4001 = *decoded->At(4001);
    EXPECT_EQ((Ids{p4001.weaponID, p4001.shieldID, p4001.power_Extra, p4001.intelligence_Extra,
                   p4001.diligent_Extra, p4001.luck_Extra, p4001.pp, p4001.luck_Max}),
              (Ids{1003, 1101, 15, 5, 4, 3, 70, 58}));
    EXPECT_EQ(decoded->At(4005)->state, RoleState::fighting);
    EXPECT_EQ(decoded->At(4005)->woringPlaceID, 231);
    EXPECT_EQ(decoded->At(4008)->pp, 85);
    // 4010 joined with power 29 and was upgraded by 3, which makes 32.
    EXPECT_EQ(decoded->At(4010)->power, 32);
    const auto rewritten = engine::nrbf::Encode(*decoded);
    EXPECT_EQ(rewritten, golden_) << FirstDifference(rewritten, golden_);
}

TEST_F(RolesGoldenTest, TheModuleLoadsTheDotNetStreamAndSavesItUnchanged) {
    // The stream goes straight into the store under the save name followed by the account "u1".
    // The restart is what makes the modules read it.
    Store().SetString("ROLEDICu1", engine::Base64Encode(golden_));
    Restart();
    EXPECT_EQ(Roles().GetKeys(), (Ids{4001, 4010, 4005, 4008}));
    EXPECT_EQ(Roles().GetWokringRole(231), (Ids{4005}));
    EXPECT_EQ(Roles().GetRole(4010)->ringID, 1201);
    // Saving without any change in between shows that loading loses nothing, neither fields nor
    // the order of the entries.
    Roles().SaveMessage();
    const auto saved = SavedBytes();
    EXPECT_EQ(saved, golden_) << FirstDifference(saved, golden_);
}

// One record object under two keys: read back as one object, written once again.
TEST_F(RolesGoldenTest, ARecordHeldTwiceInOneStreamStaysOneObject) {
    const auto aliased = ReadGolden("roles_aliased.bin");
    ASSERT_FALSE(aliased.empty());
    auto decoded = engine::nrbf::Decode<RoleDic>(aliased);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->Keys(), (Ids{4012, 4013, 4014}));
    // Comparing shared pointers compares identity, so this holds only if both keys lead to the
    // same object. Two records with equal fields would fail here.
    EXPECT_EQ(decoded->At(4012), decoded->At(4014));
    EXPECT_NE(decoded->At(4012), decoded->At(4013));
    EXPECT_EQ(decoded->At(4014)->power, 41);
    const auto rewritten = engine::nrbf::Encode(*decoded);
    EXPECT_EQ(rewritten, aliased) << FirstDifference(rewritten, aliased);

    // The same dictionary built here encodes to the .NET bytes.
    RoleDic built;
    // The same pointer goes in under 4012 and 4014. A copy for 4014 would be a second object and
    // no longer the case the golden file holds.
    auto shared = std::make_shared<RoleSeri>(4012, 41, 38, 43, 42);
    built.Add(4012, shared);
    built.Add(4013, std::make_shared<RoleSeri>(4013, 52, 53, 49, 49));
    built.Add(4014, shared);
    const auto encoded = engine::nrbf::Encode(built);
    EXPECT_EQ(encoded, aliased) << FirstDifference(encoded, aliased);
}

}  // namespace
