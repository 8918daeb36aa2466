// Typed values that no golden stream covers: what goes out comes back, with order, sharing
// and nulls kept, and the API's failures are plain.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/nrbf/GoldenTypes.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::OrderedDict;
using testing::HasSubstr;
namespace nrbf = engine::nrbf;

// A failed decode is reported here and answered with T{}, so the calling test runs on and T needs
// a default constructor.
template <class T>
T RoundTrip(const T& value) {
    auto back = nrbf::DecodeBase64<T>(nrbf::EncodeBase64(value));
    EXPECT_TRUE(back) << back.Error();
    return back ? *back : T{};
}

// A record without fields. The comparison lets a test compare whole vectors of it.
struct Empty {
    bool operator==(const Empty&) const = default;
};
NRBF_RECORD(Empty, "Tests.Empty");

class Secret {
  public:
    Secret() = default;
    explicit Secret(int code) : code_(code) {}
    int Code() const { return code_; }

  private:
    int code_ = 0;
    // Stands inside the class because the field it names is private.
    NRBF_RECORD_FRIEND(Secret, "Tests.Secret", NRBF_FIELD(code_));
};

// Mixes containers, optional values, enums, records and shared pointers, so that one round trip
// covers their nesting. `maybe` is left unset by the test and has to come back without a value.
struct Holder {
    std::vector<bool> flags;
    nrbf::Array<double> weights;
    std::vector<DateTime> times;
    std::optional<golden::IntCell> maybe;
    OrderedDict<std::int32_t, std::vector<std::int32_t>> lists;
    std::vector<OrderedDict<std::string, std::int64_t>> tables;
    nrbf::Array<RoleState> states;
    std::vector<Empty> empties;
    Secret secret;
    std::shared_ptr<std::string> sharedText;
    std::shared_ptr<std::string> sameText;
};
NRBF_RECORD(Holder, "Tests.Holder", NRBF_FIELD(flags), NRBF_FIELD(weights), NRBF_FIELD(times),
            NRBF_FIELD(maybe), NRBF_FIELD(lists), NRBF_FIELD(tables), NRBF_FIELD(states), NRBF_FIELD(empties),
            NRBF_FIELD(secret), NRBF_FIELD(sharedText), NRBF_FIELD(sameText));

TEST(NrbfCodec, NestedContainersRoundTrip) {
    Holder h;
    h.flags = {true, false, true, true, false};
    h.weights = {0.5, -1e300, 3};
    h.times = {*DateTime::FromCivil(2024, 2, 29, 12, 0, 0, DateTimeKind::Local),
               DateTime{5, DateTimeKind::Utc}};
    h.lists.Set(1, {1, 2, 3});
    // An empty list under a key has to come back as an entry of its own, and so does the empty
    // first table below.
    h.lists.Set(2, {});
    h.tables.resize(2);
    // 2 to the power of 40 does not fit in 32 bits, so a value cut short would show.
    h.tables[1].Set("wood", 1LL << 40);
    h.states = {RoleState::fishing, RoleState::giftGiving};
    h.empties.resize(3);
    h.secret = Secret(77);
    h.sharedText = std::make_shared<std::string>("shared");
    h.sameText = h.sharedText;

    Holder back = RoundTrip(h);
    EXPECT_EQ(back.flags, h.flags);
    EXPECT_EQ(back.weights, h.weights);
    ASSERT_EQ(back.times.size(), 2u);
    EXPECT_EQ(back.times[0].ticks, h.times[0].ticks);
    EXPECT_EQ(back.times[1].kind, DateTimeKind::Utc);
    EXPECT_FALSE(back.maybe);
    EXPECT_TRUE(back.lists == h.lists);
    EXPECT_EQ(back.tables.size(), 2u);
    EXPECT_TRUE(back.tables[1] == h.tables[1]);
    EXPECT_EQ(back.states, h.states);
    EXPECT_EQ(back.empties, h.empties);
    EXPECT_EQ(back.secret.Code(), 77);
    ASSERT_TRUE(back.sharedText);
    EXPECT_EQ(*back.sharedText, "shared");
    // Compares the pointers and not the texts: the two members must share one string again after
    // decoding.
    EXPECT_EQ(back.sameText, back.sharedText);
    // The re-encoded value is the same stream.
    EXPECT_EQ(nrbf::Encode(back), nrbf::Encode(h));
}

TEST(NrbfCodec, ADictionaryKeepsItsOrderAndGoesOnAsDotNetWouldAfterALoad) {
    OrderedDict<std::int32_t, KoroGame::RoleSeri> pigs;
    for (int n = 1; n <= 5; ++n)
        pigs.Set(4000 + n, golden::Pig(n));
    // Leaves a gap in second place, which the next new key, 4009, fills. That is why the keys
    // below read 4001, 4009, 4003 and not in the order they were added.
    pigs.Remove(4002);
    pigs.Set(4009, golden::Pig(9));
    auto back = RoundTrip(pigs);
    EXPECT_EQ(back.Keys(), (std::vector<std::int32_t>{4001, 4009, 4003, 4004, 4005}));
    // The version counts changes to the dictionary. It travels with the stream, and the same Set()
    // on both sides below must keep the two equal.
    EXPECT_EQ(back.Version(), pigs.Version());
    EXPECT_EQ(back.BucketCount(), 7);
    // A loaded dictionary has no gaps: the next key goes last.
    back.Set(4010, golden::Pig(10));
    pigs.Set(4010, golden::Pig(10));
    EXPECT_EQ(back.Keys().back(), 4010);
    EXPECT_EQ(back.Version(), pigs.Version());

    OrderedDict<int, int> sized(10);
    sized.Set(1, 1);
    // The requested capacity of 10 is rounded up to the prime 11, and the bucket count survives
    // although only one key is held.
    EXPECT_EQ(RoundTrip(sized).BucketCount(), 11);
}

TEST(NrbfCodec, OwnTypesAreFoundByNameWhateverLibraryTheStreamNames) {
    auto doc = nrbf::ParseDocument(golden::ReadGolden("dict_int_roles"));
    ASSERT_TRUE(doc);
    // Only the library names change. The document is then written and decoded again, so the types
    // can be matched by nothing but their own names.
    for (auto& lib : doc->libraries)
        lib.name = "KoroGame, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    auto pigs = nrbf::Decode<OrderedDict<std::int32_t, KoroGame::RoleSeri>>(nrbf::WriteDocument(*doc));
    ASSERT_TRUE(pigs) << pigs.Error();
    EXPECT_EQ(pigs->Count(), 4);
}

TEST(NrbfCodec, FailuresArePlain) {
    // The bytes 0xFF and 0xFE never occur in UTF-8. Encoding reports bad values by throwing, here
    // as well as for a null root and for negative ticks.
    EXPECT_THROW(nrbf::Encode(std::string("\xff\xfe")), engine::Error);
    EXPECT_THROW(nrbf::Encode(std::shared_ptr<golden::Node>()), engine::Error);
    EXPECT_THROW(nrbf::Encode(DateTime{-1, DateTimeKind::Utc}), engine::Error);

    // Decoding does not throw on bad input: it returns a result that is false and carries the
    // error text. Only asking such a result for its Value() throws.
    auto notText = nrbf::DecodeBase64<int>("not base64!");
    EXPECT_FALSE(notText);
    EXPECT_EQ(notText.Error(), "not Base64 text");
    auto missing = nrbf::DecodeBase64<int>("");
    EXPECT_THAT(missing.Error(), HasSubstr("empty stream at offset 0"));
    EXPECT_THROW(missing.Value(), engine::Error);

    // An int is not converted to bool on the way in. The same encoding read as int on the last
    // line gives 5, so the refusal comes from the requested type and not from the stream.
    auto wrongType = nrbf::DecodeBase64<bool>(nrbf::EncodeBase64(5));
    EXPECT_THAT(wrongType.Error(), HasSubstr("class System.Int32 is not a type this value can hold"));
    EXPECT_EQ(nrbf::DecodeBase64<int>(nrbf::EncodeBase64(5)).Value(), 5);
}

}  // namespace
