// The direct reader beside the document path: for the golden streams and for cut and damaged
// ones, a stream the direct reader takes gives the document's value, and Decode gives the
// document's value or error text whichever way it went.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <span>

#include "tests/engine/nrbf/GoldenTypes.h"
#include "tests/engine/nrbf/StreamBuilder.h"

namespace {

namespace nrbf = engine::nrbf;
using golden::StreamBuilder;
using Pigs = engine::OrderedDict<std::int32_t, KoroGame::RoleSeri>;
using RT = nrbf::RecordType;

// Reads the stream as T both ways and through Decode; answers whether the direct reader took
// it. The values are compared by their encoding, which also shows versions, bucket counts and
// shared objects.
template <class T>
bool SameBothWays(std::span<const std::uint8_t> bytes) {
    auto direct = nrbf::DecodeDirect<T>(bytes);
    auto document = nrbf::DecodeDocument<T>(bytes);
    if (direct) {
        EXPECT_TRUE(document) << "taken directly, refused by the document: " << document.Error();
        if (document) {
            EXPECT_EQ(nrbf::Encode(*direct), nrbf::Encode(*document));
        }
    }
    auto decoded = nrbf::Decode<T>(bytes);
    EXPECT_EQ(decoded.Ok(), document.Ok());
    EXPECT_EQ(decoded.Error(), document.Error());
    if (decoded && document) {
        EXPECT_EQ(nrbf::Encode(*decoded), nrbf::Encode(*document));
    }
    return direct.has_value();
}

// Empty lists of one element type share .NET's one empty array.
struct Lists {
    std::vector<std::int32_t> empty1;
    std::vector<std::int32_t> filled;
    std::vector<std::int32_t> empty2;
    std::vector<std::string> texts;
    std::vector<std::string> noTexts;
};
NRBF_RECORD(Lists, "Golden.Lists", NRBF_FIELD(empty1), NRBF_FIELD(filled), NRBF_FIELD(empty2),
            NRBF_FIELD(texts), NRBF_FIELD(noTexts));

// Two int-keyed dictionaries at different depths: the later one refers to the comparer the
// first one's record came with.
struct Late {
    engine::OrderedDict<std::int32_t, std::int32_t> late;
};
NRBF_RECORD(Late, "Golden.Late", NRBF_FIELD(late));
struct Middle {
    Late inner;
};
NRBF_RECORD(Middle, "Golden.Middle", NRBF_FIELD(inner));
struct Early {
    engine::OrderedDict<std::int32_t, std::int32_t> early;
    Middle middle;
};
NRBF_RECORD(Early, "Golden.Early", NRBF_FIELD(early), NRBF_FIELD(middle));

using Check = bool (*)(std::span<const std::uint8_t>);

struct GoldenCase {
    const char* name;
    Check check;
    bool direct;  // whether the direct reader takes it
};

// Each golden stream read as the type MakeGolden.cs wrote.
const GoldenCase kGoldens[] = {
    {"root_int", &SameBothWays<std::int32_t>, true},
    {"root_bool", &SameBothWays<bool>, true},
    {"root_float", &SameBothWays<float>, true},
    {"root_double", &SameBothWays<double>, true},
    {"root_long", &SameBothWays<std::int64_t>, true},
    {"root_string", &SameBothWays<std::string>, true},
    {"root_enum", &SameBothWays<RoleState>, true},
    {"root_nested_enum", &SameBothWays<golden::Outer::Inner>, true},
    {"root_datetime", &SameBothWays<engine::DateTime>, true},
    {"list_int", &SameBothWays<std::vector<std::int32_t>>, true},
    {"list_string", &SameBothWays<std::vector<std::string>>, true},
    {"dict_int_int", &SameBothWays<engine::OrderedDict<std::int32_t, std::int32_t>>, true},
    {"dict_int_int_cleared", &SameBothWays<engine::OrderedDict<std::int32_t, std::int32_t>>, true},
    {"dict_int_int_never", &SameBothWays<engine::OrderedDict<std::int32_t, std::int32_t>>, true},
    {"dict_int_roles", &SameBothWays<Pigs>, true},
    {"generic_base", &SameBothWays<golden::Row>, true},
    {"nulls", &SameBothWays<golden::Sparse>, true},
    // Dictionaries of one key type share one comparer object, referred to again by the later
    // ones.
    {"mixed", &SameBothWays<golden::Mixed>, true},
    // One object held twice: the document keeps it one object.
    {"shared_ref", &SameBothWays<std::shared_ptr<golden::Node>>, false},
};

TEST(NrbfDirect, GoldenStreamsReadTheSameAndTakeTheDirectWay) {
    for (const auto& c : kGoldens) {
        SCOPED_TRACE(c.name);
        auto bytes = golden::ReadGolden(c.name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(c.check(bytes), c.direct);
    }
    EXPECT_EQ(std::size(kGoldens), golden::GoldenNames().size()) << "a golden stream without a case";
}

TEST(NrbfDirect, EmptyListsShareTheirItems) {
    Lists lists;
    lists.filled = {1, 2, 3};
    lists.texts = {"a", "", "c"};
    auto bytes = nrbf::Encode(lists);
    EXPECT_TRUE(SameBothWays<Lists>(bytes));
    auto back = nrbf::DecodeDirect<Lists>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->filled, lists.filled);
    EXPECT_EQ(back->texts, lists.texts);
    EXPECT_TRUE(back->empty1.empty() && back->empty2.empty() && back->noTexts.empty());
}

TEST(NrbfDirect, ADictionaryReadsTheComparerReadBefore) {
    Early value;
    value.early.Add(1, 10);
    value.middle.inner.late.Add(2, 20);
    value.middle.inner.late.Add(3, 30);
    auto bytes = nrbf::Encode(value);
    EXPECT_TRUE(SameBothWays<Early>(bytes));
    auto back = nrbf::DecodeDirect<Early>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->middle.inner.late.Count(), 2);
    EXPECT_EQ(back->middle.inner.late[3], 30);
}

TEST(NrbfDirect, DecodeCountsTheWayItTook) {
    auto bytes = golden::ReadGolden("dict_int_roles");
    const nrbf::DirectCounts before = nrbf::ThreadDirectCounts();
    ASSERT_TRUE(nrbf::Decode<Pigs>(bytes));
    EXPECT_FALSE(nrbf::Decode<Pigs>(std::span<const std::uint8_t>(bytes.data(), bytes.size() - 1)));
    EXPECT_EQ(nrbf::ThreadDirectCounts().direct, before.direct + 1);
    EXPECT_EQ(nrbf::ThreadDirectCounts().document, before.document + 1);
}

// Every cut and a few thousand damaged copies of every golden stream, each read as several
// types.
TEST(NrbfDirect, CutAndDamagedStreamsReadTheSame) {
    const Check checks[] = {
        &SameBothWays<Pigs>,
        &SameBothWays<golden::Mixed>,
        &SameBothWays<golden::Row>,
        &SameBothWays<golden::Sparse>,
        &SameBothWays<std::shared_ptr<golden::Node>>,
        &SameBothWays<engine::OrderedDict<std::int32_t, std::int32_t>>,
        &SameBothWays<std::vector<std::string>>,
        &SameBothWays<engine::DateTime>,
        &SameBothWays<std::string>,
    };
    for (const auto& name : golden::GoldenNames()) {
        auto bytes = golden::ReadGolden(name);
        for (std::size_t n = 0; n < bytes.size(); ++n)
            for (Check check : checks)
                EXPECT_FALSE(check(std::span<const std::uint8_t>(bytes.data(), n)))
                    << name << " cut at " << n;
    }
    std::mt19937 rng(7051);
    auto names = golden::GoldenNames();
    for (int i = 0; i < 3000; ++i) {
        auto bytes = golden::ReadGolden(names[rng() % names.size()]);
        int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits; ++e)
            bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0xFF : rng());
        for (Check check : checks)
            check(bytes);
        if (::testing::Test::HasFailure()) FAIL() << "damaged stream " << i;
    }
}

// The members read in one step (a text written in place) keep the checks of the general way,
// and a class met in one read is matched again in the next, where its record may stand for
// another class.
TEST(NrbfDirect, MembersReadInOneStepKeepTheChecks) {
    using Tree = std::shared_ptr<golden::Node>;
    auto node = nrbf::Encode(std::make_shared<golden::Node>(golden::Node{"a", {}, {}, {}}));
    EXPECT_TRUE(SameBothWays<Tree>(node));
    // The name's string record: id 3 (after the root and the library), then its text. Given the
    // root's id, the library's, or none, it is refused.
    const std::uint8_t name[] = {0x06, 0x03, 0x00, 0x00, 0x00, 0x01, 'a'};
    const auto at = std::search(node.begin(), node.end(), std::begin(name), std::end(name));
    ASSERT_NE(at, node.end());
    for (std::uint8_t id : {1, 2, 0}) {
        auto bad = node;
        bad[static_cast<std::size_t>(at - node.begin()) + 1] = id;
        EXPECT_FALSE(SameBothWays<Tree>(bad)) << "string id " << int{id};
        EXPECT_FALSE(nrbf::DecodeDocument<Tree>(bad));
    }
    // A text running past the end of the stream.
    auto cut = node;
    cut[static_cast<std::size_t>(at - node.begin()) + 5] = 0x7F;
    EXPECT_FALSE(SameBothWays<Tree>(cut));

    EXPECT_TRUE(SameBothWays<golden::Row>(nrbf::Encode(golden::Row{})));
    EXPECT_FALSE(SameBothWays<golden::Row>(nrbf::Encode(golden::IntCell{"x"})));
    EXPECT_FALSE(nrbf::DecodeDocument<golden::Row>(nrbf::Encode(golden::IntCell{"x"})));
}

// The bounds: objects nested through references (read later, at the depth of their holder),
// a text copied out more often than the stream's size allows, and one-byte records that would
// make the document many times the stream.
TEST(NrbfDirect, TheBoundsHoldAsOnTheDocumentPath) {
    auto chain = [](int length) {
        auto root = std::make_shared<golden::Node>();
        auto* at = root.get();
        for (int i = 1; i < length; ++i) {
            at->left = std::make_shared<golden::Node>();
            at = at->left.get();
        }
        return nrbf::Encode(root);
    };
    using Tree = std::shared_ptr<golden::Node>;
    EXPECT_TRUE(SameBothWays<Tree>(chain(nrbf::kMaxDepth)));
    EXPECT_TRUE(nrbf::DecodeDocument<Tree>(chain(nrbf::kMaxDepth)));
    EXPECT_FALSE(SameBothWays<Tree>(chain(nrbf::kMaxDepth + 1)));
    EXPECT_FALSE(nrbf::DecodeDocument<Tree>(chain(nrbf::kMaxDepth + 1)));

    auto many = golden::OneTextManyTimes();
    EXPECT_FALSE(SameBothWays<std::vector<std::string>>(many));
    EXPECT_FALSE(nrbf::DecodeDocument<std::vector<std::string>>(many));

    StreamBuilder tiny;
    tiny.ObjectArray(1, 200000);
    for (int i = 0; i < 200000; ++i)
        tiny.Record(RT::ObjectNull);
    using Texts = nrbf::Array<std::optional<std::string>>;
    EXPECT_FALSE(SameBothWays<Texts>(tiny.End().Bytes()));
    StreamBuilder run;
    run.ObjectArray(1, 2000).Record(RT::ObjectNullMultiple).Int(2000);
    EXPECT_TRUE(SameBothWays<Texts>(run.End().Bytes()));
}

}  // namespace
