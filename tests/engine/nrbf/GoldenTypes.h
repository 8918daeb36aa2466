/*
 * Binds C++ structs to .NET class and member names through NRBF_ENUM and NRBF_RECORD, which lets
 * Decode and Encode work on them directly. A std::vector stands for a .NET list,
 * engine::nrbf::Array for a plain array, std::optional for an element that may be null, and
 * std::shared_ptr for a reference whose identity matters. Tests take a name from GoldenNames, or
 * write it out, and pass it to ReadGolden, which loads the matching .bin file from GoldenDir. Pig
 * builds sample values that must agree with the stored streams field by field.
 */
#pragma once
// The C++ side of the types that tests/golden/nrbf/MakeGolden.cs writes, and helpers to read
// the golden streams.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/OrderedDict.h"
#include "engine/nrbf/Nrbf.h"
#include "state/RoleSeri.h"

namespace golden {

struct Outer {
    enum class Inner : std::int32_t { First, Second, Third };
};
// .NET joins a nested type to its outer type with a plus sign, not with the C++ double colon.
NRBF_ENUM(Outer::Inner, "Golden.Outer+Inner");

// Mirrors a class whose only field is a private one of its generic base class.
struct IntCell {
    std::string internalData;
    bool operator==(const IntCell&) const = default;
};
// The formatter puts the base class name and a plus sign before a private inherited field. That is
// no C++ identifier, so the stream name is given apart from the member's.
NRBF_RECORD(IntCell, "Golden.IntCell", NRBF_FIELD_AS("ValueBase`1+InternalData", internalData));

struct Row {
    std::int32_t id = 0;
    IntCell cell;
    // An array whose elements may be null, whereas states below is a list: the two have different
    // records in the stream.
    engine::nrbf::Array<std::optional<IntCell>> cells;
    engine::nrbf::Array<std::string> names;
    std::vector<RoleState> states;
    bool operator==(const Row&) const = default;
};
NRBF_RECORD(Row, "Golden.Row", NRBF_FIELD(id), NRBF_FIELD(cell), NRBF_FIELD(cells), NRBF_FIELD(names),
            NRBF_FIELD(states));

// It has no == of its own, so tests compare the pointers and thereby check which nodes are shared.
struct Node {
    std::string name;
    std::shared_ptr<Node> left;
    std::shared_ptr<Node> right;
    std::shared_ptr<Node> extra;
};
NRBF_RECORD(Node, "Golden.Node", NRBF_FIELD(name), NRBF_FIELD(left), NRBF_FIELD(right), NRBF_FIELD(extra));

struct Sparse {
    engine::nrbf::Array<std::optional<std::string>> texts;
    // Stays null in the test. The defaulted == compares this pointer by address, which is enough
    // for two nulls.
    std::shared_ptr<Node> missing;
    std::vector<std::optional<std::string>> words;
    bool operator==(const Sparse&) const = default;
};
NRBF_RECORD(Sparse, "Golden.Sparse", NRBF_FIELD(texts), NRBF_FIELD(missing), NRBF_FIELD(words));

struct Mixed {
    float f = 0;
    double d = 0;
    std::int64_t l = 0;
    std::uint64_t u = 0;
    std::uint8_t b = 0;
    bool flag = false;
    engine::DateTime when;
    engine::nrbf::Array<std::int32_t> ints;
    std::vector<std::int32_t> empty1;
    std::vector<std::int32_t> empty2;
    engine::OrderedDict<RoleState, std::int32_t> byState;
    engine::OrderedDict<std::string, std::int32_t> byName;
    engine::OrderedDict<std::int32_t, std::int32_t> cleared1;
    engine::OrderedDict<std::int32_t, std::int32_t> cleared2;
    engine::OrderedDict<std::int32_t, std::int32_t> never;
    std::vector<KoroGame::RoleSeri> pigs;
    // Compares member by member, so each member type needs an == too.
    bool operator==(const Mixed&) const = default;
};
NRBF_RECORD(Mixed, "Golden.Mixed", NRBF_FIELD(f), NRBF_FIELD(d), NRBF_FIELD(l), NRBF_FIELD(u), NRBF_FIELD(b),
            NRBF_FIELD(flag), NRBF_FIELD(when), NRBF_FIELD(ints), NRBF_FIELD(empty1), NRBF_FIELD(empty2),
            NRBF_FIELD(byState), NRBF_FIELD(byName), NRBF_FIELD(cleared1), NRBF_FIELD(cleared2),
            NRBF_FIELD(never), NRBF_FIELD(pigs));

// Pig n of MakeGolden.cs.
inline KoroGame::RoleSeri Pig(int n) {
    // A step of 100 leaves room for the offsets 1 to 15, so no two of these stats are alike within
    // a pig or between pigs. A swapped member or a mixed-up pig therefore shows: Pig(2) has 201 to
    // 215, Pig(3) starts at 301.
    int b = n * 100;
    KoroGame::RoleSeri p;
    p.roleID = 4000 + n;
    p.pp = b + 1;
    p.pp_Max = b + 2;
    p.power = b + 3;
    p.intelligence = b + 4;
    p.diligent = b + 5;
    p.luck = b + 6;
    p.power_Extra = b + 7;
    p.intelligence_Extra = b + 8;
    p.diligent_Extra = b + 9;
    p.luck_Extra = -(b + 10);
    p.goodwill = b + 11;
    p.power_Max = b + 12;
    p.intelligence_Max = b + 13;
    p.diligent_Max = b + 14;
    p.luck_Max = b + 15;
    p.weaponID = 1000 + n;
    p.shieldID = 1100 + n;
    p.ringID = 1200 + n;
    p.woringPlaceID = 30000 + n;
    // The remainder keeps the number between 0 and 14 for any n that is not negative.
    p.state = static_cast<RoleState>(n % 15);
    return p;
}

inline std::filesystem::path GoldenDir() {
    return std::filesystem::path(SNOUT_SOURCE_DIR) / "tests" / "golden" / "nrbf";
}

inline std::vector<std::uint8_t> ReadGolden(const std::string& name) {
    std::ifstream in(GoldenDir() / (name + ".bin"), std::ios::binary);
    // A file that cannot be opened gives an empty vector and no error, so callers have to check
    // for that. The extra parentheses keep the line from being parsed as a function declaration.
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every golden stream, by name.
inline std::vector<std::string> GoldenNames() {
    std::vector<std::string> names;
    // Other files in the directory, such as MakeGolden.cs, are passed over. The stem is kept
    // because ReadGolden adds the extension again.
    for (const auto& entry : std::filesystem::directory_iterator(GoldenDir()))
        if (entry.path().extension() == ".bin") names.push_back(entry.path().stem().string());
    // Directory order is unspecified. Sorting keeps failures in a steady order and lets a seeded
    // random test pick the same streams on each run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace golden
