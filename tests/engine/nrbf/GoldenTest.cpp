// Each golden stream was written by a real .NET binary formatter (MakeGolden.cs). It must
// decode to the value MakeGolden.cs built, and that value must encode to the same bytes.
#include <gtest/gtest.h>

#include "tests/engine/nrbf/GoldenTypes.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::OrderedDict;
using namespace golden;
namespace nrbf = engine::nrbf;

// Used only in failure messages, where it is far more useful than two printed byte vectors. If one
// side is a prefix of the other, the offset is the length of the shorter: 3 equal bytes against 5
// give "first difference at offset 3 (3 bytes, expected 5)".
std::string FirstDifference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    if (i == got.size() && i == want.size()) return "equal";
    return "first difference at offset " + std::to_string(i) + " (" + std::to_string(got.size()) +
           " bytes, expected " + std::to_string(want.size()) + ")";
}

// Decodes the golden stream as T, checks the value, and checks that both the expected value
// and the decoded one encode to the stream's bytes.
template <class T, class Check>
void ExpectGolden(const std::string& name, const T& expected, Check check) {
    // All streams pass through this one helper, so the trace is what tells which of them failed.
    SCOPED_TRACE(name);
    auto bytes = ReadGolden(name);
    // ReadGolden returns no bytes for a file it cannot open, so a missing golden stops here with a
    // plain cause.
    ASSERT_FALSE(bytes.empty());
    auto decoded = nrbf::Decode<T>(bytes);
    // The checks below dereference the result, so a failed decode has to leave the helper. It
    // leaves only the helper: the calling test goes on to its next stream.
    ASSERT_TRUE(decoded) << decoded.Error();
    check(*decoded);
    // Encoding the expected value proves that a value built in C++ gives the .NET bytes. Encoding
    // the decoded one proves that decoding lost nothing, even in parts that the check does not
    // compare.
    auto written = nrbf::Encode(expected);
    EXPECT_EQ(written, bytes) << FirstDifference(written, bytes);
    auto rewritten = nrbf::Encode(*decoded);
    EXPECT_EQ(rewritten, bytes) << FirstDifference(rewritten, bytes);
}

// For types whose == says enough. Others pass their own check, such as shared pointers, where ==
// compares only addresses.
template <class T>
void ExpectGolden(const std::string& name, const T& expected) {
    ExpectGolden(name, expected, [&](const T& got) { EXPECT_EQ(got, expected); });
}

// Equal contents are not enough for a dictionary to encode to the same bytes. Its key order,
// version and bucket count are compared one by one, so a failure names the part that differs.
template <class K, class V>
void ExpectSameDict(const OrderedDict<K, V>& got, const OrderedDict<K, V>& want) {
    EXPECT_EQ(got.Keys(), want.Keys());
    EXPECT_TRUE(got == want);
    EXPECT_EQ(got.Version(), want.Version());
    EXPECT_EQ(got.BucketCount(), want.BucketCount());
}

TEST(NrbfGolden, RootValues) {
    ExpectGolden("root_int", std::int32_t{-123456});
    ExpectGolden("root_bool", true);
    ExpectGolden("root_float", 2.5f);
    // Values are picked to fail in too narrow a type: -1e-300 would become zero as a float, and
    // -5,000,000,000 does not fit in 32 bits.
    ExpectGolden("root_double", -1e-300);
    ExpectGolden("root_long", std::int64_t{-5000000000LL});
    // The escapes are UTF-8 sequences of two and three bytes, so the length in bytes differs from
    // the number of characters.
    ExpectGolden("root_string", std::string("h\xc3\xa9llo w\xc3\xb6rld \xe7\x8c\xaa"));
    ExpectGolden("root_enum", RoleState::giftGiving);
    ExpectGolden("root_nested_enum", Outer::Inner::Third);

    DateTime when = *DateTime::FromCivil(2026, 3, 14, 10, 0, 0, DateTimeKind::Local);
    // FromCivil is given whole seconds, so the 123 milliseconds are added as ticks. A tick is 100
    // ns, so 10,000 of them make a millisecond.
    when.ticks += 123 * 10'000;
    ExpectGolden("root_datetime", when, [&](const DateTime& got) {
        EXPECT_EQ(got.ticks, when.ticks);
        EXPECT_EQ(got.kind, DateTimeKind::Local);
    });
}

// A std::vector has no place for the capacity or version of a .NET list, so the byte comparison in
// ExpectGolden does the real checking. In list_int, for example, five elements lie in an array of
// 8.
TEST(NrbfGolden, ListsKeepTheirCapacityAndVersion) {
    ExpectGolden("list_int", std::vector<std::int32_t>{11, 22, 33, 44, 55});
    ExpectGolden("list_string", std::vector<std::string>{"alpha", "", "gamma"});
}

TEST(NrbfGolden, DictionaryWithRemovalsAndReAdds) {
    // Keys 1 to 6 fill slots 0 to 5, and the removals free slot 1 and then slot 4.
    OrderedDict<std::int32_t, std::int32_t> dic;
    for (int i = 1; i <= 6; ++i)
        dic.Set(i, i * 10);
    dic.Remove(2);
    dic.Remove(5);
    // Key 3 is present, so its value changes in place and no slot is taken.
    dic.Set(3, 33);
    dic.Set(7, 70);
    dic.Set(8, 80);
    // Both freed slots are in use again by now, so 9 goes to the end.
    dic.Set(9, 90);
    // 7 and 8 take the slots of 5 and 2, the most recently freed first.
    EXPECT_EQ(dic.Keys(), (std::vector<std::int32_t>{1, 8, 3, 4, 7, 6, 9}));
    ExpectGolden("dict_int_int", dic, [&](const auto& got) { ExpectSameDict(got, dic); });
}

// Both dictionaries are empty, but one was filled before. The two must still encode differently,
// and so ExpectSameDict compares version and bucket count as well.
TEST(NrbfGolden, ClearedAndNeverFilledDictionaries) {
    OrderedDict<std::int32_t, std::int32_t> cleared;
    cleared.Set(1, 1);
    cleared.Set(2, 2);
    cleared.Clear();
    ExpectGolden("dict_int_int_cleared", cleared, [&](const auto& got) { ExpectSameDict(got, cleared); });

    OrderedDict<std::int32_t, std::int32_t> never;
    ExpectGolden("dict_int_int_never", never, [&](const auto& got) { ExpectSameDict(got, never); });
}

TEST(NrbfGolden, DictionaryOfPigs) {
    OrderedDict<std::int32_t, KoroGame::RoleSeri> pigs;
    for (int n = 1; n <= 4; ++n)
        pigs.Set(4000 + n, Pig(n));
    pigs.Remove(4002);
    // 4005 takes the slot that 4002 left, which gives the order 4001, 4005, 4003, 4004.
    pigs.Set(4005, Pig(5));
    ExpectGolden("dict_int_roles", pigs, [&](const auto& got) {
        ExpectSameDict(got, pigs);
        // Pig(5) has -(5 * 100 + 10) = -510, a negative value among positive ones.
        EXPECT_EQ(got.At(4005).luck_Extra, -510);
        EXPECT_EQ(got.At(4004).state, RoleState::trading);
    });
}

TEST(NrbfGolden, ClassWithAGenericBase) {
    Row row;
    row.id = 7;
    row.cell.internalData = "NDI=";
    // The middle element checks a null inside an array of class instances.
    row.cells = {IntCell{"MQ=="}, std::nullopt, IntCell{"Mg=="}};
    row.names = {"a", "b"};
    row.states = {RoleState::mining, RoleState::fighting};
    ExpectGolden("generic_base", row);
}

TEST(NrbfGolden, SharedObjectsAreWrittenOnceAndComeBackShared) {
    // Built from the leaf up, because each node needs pointers to nodes that already exist. Both b
    // and c are reachable by two paths.
    auto c = std::make_shared<Node>(Node{"c", nullptr, nullptr, nullptr});
    auto b = std::make_shared<Node>(Node{"b", c, nullptr, nullptr});
    auto a = std::make_shared<Node>(Node{"a", b, c, b});
    ExpectGolden("shared_ref", a, [](const std::shared_ptr<Node>& got) {
        ASSERT_TRUE(got && got->left && got->right);
        EXPECT_EQ(got->name, "a");
        EXPECT_EQ(got->left->name, "b");
        EXPECT_EQ(got->right->name, "c");
        // These compare addresses, not contents: two equal copies of b would fail. The same holds
        // for c, reached from a and from b.
        EXPECT_EQ(got->extra, got->left);
        EXPECT_EQ(got->left->left, got->right);
        EXPECT_EQ(got->right->left, nullptr);
    });
}

TEST(NrbfGolden, NullsInARow) {
    Sparse sparse;
    // This makes 300 nulls, of which two are then replaced. The last run of 294 is too long for
    // the null record with a one-byte count and needs the one with a 32-bit count.
    sparse.texts.resize(300);
    sparse.texts[1] = "one";
    sparse.texts[5] = "five";
    sparse.words = {"x", std::nullopt, "y"};
    ExpectGolden("nulls", sparse);
}

TEST(NrbfGolden, MixedMembers) {
    Mixed m;
    m.f = 1.25f;
    m.d = -2.5e-3;
    m.l = -9000000000LL;
    // Above the largest signed 64-bit value, about 9.22e18, just as the 200 below is above the
    // largest signed byte.
    m.u = 18000000000000000000ULL;
    m.b = 200;
    m.flag = true;
    m.when = *DateTime::FromCivil(2025, 12, 31, 23, 59, 58, DateTimeKind::Utc);
    m.ints = {3, -4, 5};
    m.byState.Set(RoleState::fishing, 3);
    m.byState.Set(RoleState::idle, 9);
    m.byName.Set("wood", 12);
    m.byName.Set("stone", 0);
    // Filled and then cleared, unlike the member never, which stays untouched and so keeps no
    // trace of earlier use.
    m.cleared1.Set(5, 5);
    m.cleared1.Clear();
    m.cleared2.Set(6, 6);
    m.cleared2.Clear();
    m.pigs = {Pig(6), Pig(7)};
    ExpectGolden("mixed", m, [&](const Mixed& got) {
        EXPECT_EQ(got, m);
        EXPECT_EQ(got.when.kind, DateTimeKind::Utc);
        // Insertion order, not alphabetical order, which would put stone first.
        EXPECT_EQ(got.byName.Keys(), (std::vector<std::string>{"wood", "stone"}));
        // One Set and one Clear count as two changes, and the buckets made for the single entry
        // outlast the Clear.
        EXPECT_EQ(got.cleared1.Version(), 2);
        EXPECT_EQ(got.cleared1.BucketCount(), 3);
    });
}

}  // namespace
