// Bad streams: each is refused with what was wrong and where, never a crash, a hang, or an
// allocation the input cannot back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/nrbf/Document.h"
#include "tests/engine/nrbf/GoldenTypes.h"
#include "tests/engine/nrbf/StreamBuilder.h"

namespace {

using engine::OrderedDict;
using golden::StreamBuilder;
using testing::HasSubstr;
using RT = engine::nrbf::RecordType;
namespace nrbf = engine::nrbf;

// One row of the table below: a stream with a single defect and the error it must give.
struct BadStream {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;  // the error reads "<message...> at offset <offset>"
    int offset;
};

// Each array has one element, which is the next array, and the innermost holds a null. A record
// takes 9 bytes: one for the type, four for the id and four for the length. With a limit of 64
// levels, the 65th array is the one refused, at 17 + 64 * 9 = 593.
std::vector<std::uint8_t> Nested(int depth) {
    StreamBuilder s;
    for (int i = 1; i <= depth; ++i)
        s.ObjectArray(i, 1);
    s.Record(RT::ObjectNull);
    return s.End().Bytes();
}

// The builder writes the 17-byte header itself, so most rows spell out only what follows it. An
// offset is found by adding up the fields: a string record "x" takes 1 + 4 + 1 + 1 = 7 bytes, so a
// second record starts at 24. It may name a field inside a record: a string's length stands after
// the type byte and the id, at 17 + 1 + 4 = 22. Invalid UTF-8 is reported where the text starts,
// at 23, and a root that never comes is reported at its id in the header, at 1.
TEST(NrbfMalformed, EachBadStreamIsRefusedWithWhatAndWhere) {
    // Offsets: the header takes bytes 0-16, so the first record starts at 17.
    const BadStream cases[] = {
        {"empty", {}, "empty stream", 0},
        {"not a stream", {0x05, 0, 0}, "not a binary-formatter stream", 0},
        {"truncated header", {0x00, 0x01, 0x00}, "stream ends inside the header", 1},
        {"version 2.0",
         {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0},
         "unsupported format version 2.0",
         9},
        {"no records", StreamBuilder().Bytes(), "stream ends inside a record type", 17},
        {"unknown record", StreamBuilder().Byte(99).End().Bytes(), "unknown record type 99", 17},
        {"string longer than the rest",
         StreamBuilder().Record(RT::BinaryObjectString).Int(1).Byte(0x7F).Raw("abc").Bytes(),
         "length 127 of a string exceeds the 3 bytes left", 22},
        {"length prefix out of range",
         StreamBuilder().Record(RT::BinaryObjectString).Int(1).Raw("\xff\xff\xff\xff\x7f").End().Bytes(),
         "length of a string is out of range", 22},
        {"primitive array longer than the rest",
         StreamBuilder().Record(RT::ArraySinglePrimitive).Int(1).Int(1'000'000'000).Byte(8).End().Bytes(),
         "array of 1000000000 Int32 needs 4000000000 bytes, 1 are left", 17},
        {"member count beyond the rest",
         StreamBuilder()
             .Record(RT::SystemClassWithMembersAndTypes)
             .Int(1)
             .Text("A")
             .Int(1'000'000)
             .End()
             .Bytes(),
         "member count 1000000 exceeds the bytes left", 24},
        {"negative length", StreamBuilder().Record(RT::ArraySingleString).Int(1).Int(-1).End().Bytes(),
         "negative array length -1", 22},
        {"reference that never comes", StreamBuilder().ObjectArray(1, 1).Ref(7).End().Bytes(),
         "reference to object 7 that never comes", 26},
        {"root that never comes", StreamBuilder(5).String(1, "x").End().Bytes(),
         "the root object 5 never comes", 1},
        {"id used twice", StreamBuilder().String(1, "x").String(1, "y").End().Bytes(), "id 1 is used twice",
         24},
        {"value type id used twice",
         StreamBuilder().ObjectArray(1, 2).String(-3, "x").String(-3, "y").End().Bytes(),
         "id -3 is used twice", 33},
        {"null run longer than the array",
         StreamBuilder().ObjectArray(1, 2).Record(RT::ObjectNullMultiple256).Byte(3).End().Bytes(),
         "null run of 3 is longer than the 2 elements left", 26},
        {"null run of none",
         StreamBuilder().ObjectArray(1, 2).Record(RT::ObjectNullMultiple).Int(0).End().Bytes(),
         "null run of 0", 26},
        {"nesting too deep", Nested(100), "records nested deeper than 64 levels", 17 + 64 * 9},
        {"invalid UTF-8", StreamBuilder().String(1, "ab\xc0z").End().Bytes(), "invalid UTF-8 in a string",
         23},
        {"bytes after the end", StreamBuilder().String(1, "x").End().Byte(0).Bytes(),
         "1 bytes follow MessageEnd", 25},
        {"unknown class metadata", StreamBuilder().Record(RT::ClassWithId).Int(1).Int(9).End().Bytes(),
         "ClassWithId refers to class metadata 9, which no earlier record carries", 22},
        {"library not declared",
         StreamBuilder().Record(RT::ClassWithMembersAndTypes).Int(1).Text("A").Int(0).Int(9).End().Bytes(),
         "library 9 is not declared before its use", 28},
        {"members without types",
         StreamBuilder().Record(RT::ClassWithMembers).Int(1).Text("A").Int(0).Int(2).Bytes(),
         "ClassWithMembers records are not supported", 17},
        {"method call", StreamBuilder().Record(RT::MethodCall).End().Bytes(),
         "MethodCall cannot stand at the top level", 17},
        {"reference at the top level", StreamBuilder().Ref(1).End().Bytes(),
         "MemberReference cannot stand at the top level", 17},
        {"library before a reference", StreamBuilder().ObjectArray(1, 1).Library(2, "L").Ref(1).End().Bytes(),
         "a library record may precede an object record, not MemberReference", 33},
        {"reference to a library", StreamBuilder().Library(2, "L").ObjectArray(1, 1).Ref(2).End().Bytes(),
         "reference to library 2 where an object belongs", 33},
        {"unknown member type kind",
         StreamBuilder()
             .Record(RT::SystemClassWithMembersAndTypes)
             .Int(1)
             .Text("A")
             .Int(1)
             .Text("m")
             .Byte(9)
             .End()
             .Bytes(),
         "unknown member type kind 9", 30},
        {"primitive type that holds no value",
         StreamBuilder()
             .Record(RT::SystemClassWithMembersAndTypes)
             .Int(1)
             .Text("A")
             .Int(1)
             .Text("m")
             .Byte(0)
             .Byte(18)
             .End()
             .Bytes(),
         "invalid primitive type 18", 31},
        {"member named twice",
         StreamBuilder()
             .Record(RT::SystemClassWithMembersAndTypes)
             .Int(1)
             .Text("A")
             .Int(2)
             .Text("m")
             .Text("m")
             .End()
             .Bytes(),
         "member 'm' appears twice in A", 30},
        {"array of rank 0", StreamBuilder().Record(RT::BinaryArray).Int(1).Byte(2).Int(0).End().Bytes(),
         "invalid rank 0 for a Rectangular array", 23},
        {"null run among class members",
         StreamBuilder()
             .Record(RT::SystemClassWithMembersAndTypes)
             .Int(1)
             .Text("A")
             .Int(2)
             .Text("a")
             .Text("b")
             .Byte(2)
             .Byte(2)
             .Record(RT::ObjectNullMultiple256)
             .Byte(2)
             .End()
             .Bytes(),
         "a run of nulls among class members", 34},
    };
    // Several rows claim far more data than they hold, such as 1,000,000,000 Int32 with one byte
    // left. They must be refused by comparing the claim with the bytes left, before memory is
    // reserved. The 4,000,000,000 bytes in that message do not fit in a signed 32-bit number, so
    // the product has to be computed in a wider type.
    for (const auto& c : cases) {
        auto doc = nrbf::ParseDocument(c.bytes);
        // Error is read below, so a row that parses by mistake must stop the test here.
        ASSERT_FALSE(doc) << c.name;
        EXPECT_THAT(doc.Error(), HasSubstr(c.message)) << c.name;
        EXPECT_THAT(doc.Error(), HasSubstr("at offset " + std::to_string(c.offset))) << c.name;
    }
}

// Parses a golden stream, lets `edit` change the document, and writes it back out.
template <class Edit>
std::vector<std::uint8_t> Edited(const std::string& name, Edit edit) {
    // Starting from a valid stream means that only the edited value is wrong, so the decoder is
    // sure to get as far as the check under test. Writing the document out again also keeps
    // lengths and offsets consistent, which patching raw bytes would not.
    auto doc = nrbf::ParseDocument(golden::ReadGolden(name));
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_TRUE(doc) << doc.Error();
    edit(*doc);
    return nrbf::WriteDocument(*doc);
}

// Names belong to the class and values to the node, in the same order, so a name's position is
// also the index of its value. This holds for class records only, not for arrays.
nrbf::Value& Member(nrbf::Document& doc, nrbf::Node& node, const std::string& name) {
    const auto& names = doc.ClassOf(node).memberNames;
    auto it = std::find(names.begin(), names.end(), name);
    auto index = static_cast<std::size_t>(it - names.begin());
    // A name that is not found gives an index past the last value. Throwing makes a mistyped name
    // fail the test instead of changing memory outside the vector.
    if (index >= node.values.size()) throw std::out_of_range("no member " + name);
    return node.values[index];
}

nrbf::Node& Root(nrbf::Document& doc) {
    // Find yields the record, and IndexOf turns it into a position in doc.nodes, through which the
    // edit can change it. Find cannot come back empty here, because a stream whose root never
    // comes does not parse.
    return doc.nodes[doc.IndexOf(*doc.Find(doc.rootId))];
}

// Decodes bytes that must be refused and returns the message. T decides which classes are
// accepted, so the same bytes can fail in different ways for different T.
template <class T>
std::string DecodeError(const std::vector<std::uint8_t>& bytes) {
    auto r = nrbf::Decode<T>(bytes);
    EXPECT_FALSE(r);
    return r.Error();
}

using Pigs = OrderedDict<std::int32_t, KoroGame::RoleSeri>;

// The type asked for decides which classes may appear, and a class name in the stream is only
// compared with it. A stream can thus not bring in a type that the caller did not name.
TEST(NrbfMalformed, ClassesOutsideTheValuesTypesAreRefused) {
    auto renamed = Edited("dict_int_roles", [](nrbf::Document& doc) {
        for (auto& c : doc.classes)
            if (c.name == "KoroGame.RoleSeri") c.name = c.normalizedName = "KoroGame.Process";
    });
    EXPECT_THAT(DecodeError<Pigs>(renamed),
                HasSubstr("class KoroGame.Process is not a type this value can hold at offset "));
    // A stream of another type is refused the same way, before anything is read.
    EXPECT_THAT(DecodeError<std::string>(golden::ReadGolden("root_int")),
                HasSubstr("class System.Int32 is not a type"));
    using TextsById = OrderedDict<std::int32_t, std::string>;
    // The .NET name of a generic class includes its type arguments, so a dictionary of int to int
    // is already refused by name when int to string is wanted.
    EXPECT_THAT(DecodeError<TextsById>(golden::ReadGolden("dict_int_int")), HasSubstr("is not a type"));
}

// Records named like RoleSeri whose members differ from the stream's.
struct PigWithTextStamina {
    std::int32_t roleID = 0;
    // An Int32 in the stream, so the name matches and the type does not.
    std::string pp;
    RoleState state = RoleState::idle;
};
NRBF_RECORD(PigWithTextStamina, "KoroGame.RoleSeri", NRBF_FIELD(roleID), NRBF_FIELD(pp), NRBF_FIELD(state));
struct PigWithMood : KoroGame::RoleSeri {
    std::int32_t mood = 0;
};
// Only the three listed fields are declared, although the struct inherits the rest. The stream
// therefore lacks mood and also has members that are not declared here; the expected error shows
// that the missing member is reported first.
NRBF_RECORD(PigWithMood, "KoroGame.RoleSeri", NRBF_FIELD(roleID), NRBF_FIELD(mood), NRBF_FIELD(state));
struct PigWithFewFields {
    std::int32_t roleID = 0;
    RoleState state = RoleState::idle;
};
// Each declared member is in the stream, which leaves the undeclared ones as the only mismatch.
NRBF_RECORD(PigWithFewFields, "KoroGame.RoleSeri", NRBF_FIELD(roleID), NRBF_FIELD(state));

TEST(NrbfMalformed, MembersMustMatchTheDeclaration) {
    auto bytes = golden::ReadGolden("dict_int_roles");
    using TextStamina = OrderedDict<std::int32_t, PigWithTextStamina>;
    EXPECT_THAT(DecodeError<TextStamina>(bytes),
                HasSubstr("member 'pp' of KoroGame.RoleSeri is Primitive Int32, expected String"));
    using Moods = OrderedDict<std::int32_t, PigWithMood>;
    auto missing = DecodeError<Moods>(bytes);
    EXPECT_THAT(missing, HasSubstr("KoroGame.RoleSeri has no member 'mood'"));
    // The message also gives the path from the root to the value, here the first pair of the
    // dictionary.
    EXPECT_THAT(missing, HasSubstr("(in KeyValuePairs[0].value)"));
    using Stateless = OrderedDict<std::int32_t, PigWithFewFields>;
    EXPECT_THAT(DecodeError<Stateless>(bytes),
                HasSubstr("KoroGame.RoleSeri has member 'pp', which its declaration lacks"));
}

TEST(NrbfMalformed, ValuesOutOfTheirRangeAreRefused) {
    // .NET takes its bucket counts from primes such as 3, 7 and 11, so 8 cannot come from a real
    // dictionary.
    auto badHash =
        Edited("dict_int_int", [](nrbf::Document& doc) { Member(doc, Root(doc), "HashSize").bits = 8; });
    using Counts = OrderedDict<int, int>;
    EXPECT_THAT(DecodeError<Counts>(badHash), HasSubstr("HashSize 8 is no bucket count of .NET"));

    // Pairs are value types written in place, so their ids are negative. The first value of a pair
    // is its key, and the first pair has key 1. Each pair is valid by itself, so only a check
    // across the pairs can find this.
    auto twice = Edited("dict_int_int", [](nrbf::Document& doc) {
        // The second pair gets the key of the first.
        for (auto& node : doc.nodes)
            if (node.id == -5) node.values[0].bits = 1;
    });
    EXPECT_THAT(DecodeError<Counts>(twice), HasSubstr("a key appears twice"));

    // The list has five elements in an array of 8. A size from 5 to 8 would still lie inside the
    // array, while 9 reaches past its end.
    auto oversized =
        Edited("list_int", [](nrbf::Document& doc) { Member(doc, Root(doc), "_size").bits = 9; });
    EXPECT_THAT(DecodeError<std::vector<int>>(oversized), HasSubstr("size 9 exceeds the array's 8 elements"));

    // The top two bits of this field hold the kind and the lower 62 the ticks. Setting all 62
    // gives about 4.6e18, while the last moment of the year 9999 is about 3.16e18.
    auto lateDate = Edited("root_datetime", [](nrbf::Document& doc) {
        Member(doc, Root(doc), "dateData").bits = 0x3FFFFFFFFFFFFFFFull;
    });
    EXPECT_THAT(DecodeError<engine::DateTime>(lateDate), HasSubstr("DateTime ticks out of range"));

    // A std::string cannot express null, so the decoder must refuse it and not turn it into an
    // empty string.
    auto nullText = Edited("list_string", [](nrbf::Document& doc) {
        for (auto& node : doc.nodes)
            if (node.record == RT::ArraySingleString) node.values[0] = nrbf::Value{};
    });
    EXPECT_THAT(DecodeError<std::vector<std::string>>(nullText),
                HasSubstr("null where System.String is required"));
    // The same bytes are fine once the element type can hold a null, so the refusal above comes
    // from the type asked for and not from the stream.
    EXPECT_TRUE((nrbf::Decode<std::vector<std::optional<std::string>>>(nullText)));
}

TEST(NrbfMalformed, AnObjectThatContainsItselfIsRefused) {
    auto loop = std::make_shared<golden::Node>();
    loop->name = "loop";
    // The node now owns itself through left, which a .NET object graph may do as well.
    loop->left = loop;
    // Encoding ends despite the loop, because an object already written is written again only as a
    // reference.
    auto bytes = nrbf::Encode(loop);
    // Breaks the cycle, since a shared_ptr that owns itself would never be freed. This must come
    // after the encoding, which needs the loop.
    loop->left.reset();
    EXPECT_THAT(DecodeError<std::shared_ptr<golden::Node>>(bytes), HasSubstr("object 1 contains itself"));
}

// A reference takes five bytes, however long the text it names, but in a vector of strings each
// reference becomes a full copy. A short stream could so ask for huge amounts of memory, and the
// decoder limits the values it makes by the size of the stream.
TEST(NrbfMalformed, OneObjectCopiedManyTimesCannotExpandPastTheBudget) {
    auto bytes = golden::OneTextManyTimes();
    EXPECT_THAT(DecodeError<std::vector<std::string>>(bytes),
                HasSubstr("the stream expands to more values than its size allows"));
}

// Records of one byte each (single nulls where a formatter writes one run) would make the parsed
// document many times larger than the stream: its memory is bounded by the stream's size.
TEST(NrbfMalformed, TinyRecordsCannotMakeTheDocumentManyTimesTheStream) {
    // The stream is 17 + 9 + 200,000 + 1 bytes long, nearly all of it null records that each
    // become a value in the document.
    const int count = 200000;
    StreamBuilder s;
    s.ObjectArray(1, count);
    for (int i = 0; i < count; ++i)
        s.Record(RT::ObjectNull);
    auto bytes = s.End().Bytes();
    auto doc = nrbf::ParseDocument(bytes);
    ASSERT_FALSE(doc);
    EXPECT_THAT(doc.Error(), HasSubstr("times the stream's size in memory"));

    // The same nulls as one run are a small document.
    StreamBuilder run;
    // Here 17 + 9 + 5 + 1 = 32 bytes describe the same array. It must parse although it claims
    // 200,000 elements, so the limit has to count what the document stores and not the length of
    // the array.
    run.ObjectArray(1, count).Record(RT::ObjectNullMultiple).Int(count);
    EXPECT_TRUE(nrbf::ParseDocument(run.End().Bytes()));
}

TEST(NrbfMalformed, EveryTruncationOfEveryGoldenStreamIsRefused) {
    for (const auto& name : golden::GoldenNames()) {
        auto bytes = golden::ReadGolden(name);
        // Starts with no bytes at all and stops one short of the full stream. Even the longest
        // prefix must fail, because it lacks the final MessageEnd.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            // A view of the first n bytes, so that no copy is made for each cut.
            std::span<const std::uint8_t> prefix(bytes.data(), n);
            auto doc = nrbf::ParseDocument(prefix);
            ASSERT_FALSE(doc) << name << " cut at " << n;
            // Each error must name a position, whichever check finds the cut.
            ASSERT_NE(doc.Error().find(" at offset "), std::string::npos) << doc.Error();
        }
    }
    // Decoding into a typed value is checked apart, on a stream with a dictionary, class records
    // and enums.
    auto roles = golden::ReadGolden("dict_int_roles");
    for (std::size_t n = 0; n < roles.size(); ++n)
        ASSERT_FALSE(nrbf::Decode<Pigs>(std::span<const std::uint8_t>(roles.data(), n)));
}

// Random bytes and random damage to the golden streams: every outcome is a clean result, and a
// stream that parses writes back to bytes that parse to the same bytes again.
TEST(NrbfMalformed, RandomAndDamagedStreamsNeverCrash) {
    // The seed is fixed, and the standard defines the sequence of mt19937, so a failure comes back
    // on the next run. Using its output directly instead of through a distribution keeps that true
    // across standard libraries.
    std::mt19937 rng(20240601);
    auto goldens = golden::GoldenNames();
    // Damaged input need not come back byte for byte, so the first output is not compared with it.
    // That output must parse, though, and writing it a second time must change nothing. The two
    // typed decodes may succeed or fail; their results are dropped, since here it only matters
    // that they return.
    auto check = [](const std::vector<std::uint8_t>& bytes) {
        auto doc = nrbf::ParseDocument(bytes);
        if (doc) {
            auto again = nrbf::WriteDocument(*doc);
            auto redo = nrbf::ParseDocument(again);
            ASSERT_TRUE(redo) << redo.Error();
            ASSERT_EQ(nrbf::WriteDocument(*redo), again);
        }
        (void)nrbf::Decode<Pigs>(bytes);
        (void)nrbf::Decode<golden::Mixed>(bytes);
    };
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 63, so the empty stream and cut-off headers are covered too.
        std::vector<std::uint8_t> bytes(rng() % 64);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(rng());
        // Random bytes hardly ever form a valid header, so without this step few inputs would get
        // past it. Odd rounds get a valid one over their first 17 bytes, and the size check leaves
        // at least one random byte after it to act as a record.
        if (i % 2 && bytes.size() > 17) {
            auto header = StreamBuilder().Bytes();
            std::copy(header.begin(), header.end(), bytes.begin());
        }
        check(bytes);
    }
    for (int i = 0; i < 3000; ++i) {
        auto bytes = golden::ReadGolden(goldens[rng() % goldens.size()]);
        int edits = 1 + static_cast<int>(rng() % 4);
        // About a third of the changes write 0xFF, which tends to make a length or an id negative
        // or very large; the others write a random byte. Changes may hit the same position twice.
        // The remainder needs a stream that is not empty, which holds for each golden that could
        // be read.
        for (int e = 0; e < edits; ++e)
            bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0xFF : rng());
        check(bytes);
    }
}

}  // namespace
