/*
 * Writes serialized streams piece by piece, so a test can choose the ids, lengths and order of
 * records itself, well formed or not. The constructor writes the header, each appending call adds
 * to one writer and returns the builder for chaining, and Bytes hands out the result. Nothing is
 * checked on the way: the caller keeps ids, lengths and the closing End in agreement.
 */
#pragma once
// Hand-made streams for the tests of bad input.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/Codec.h"

namespace golden {

class StreamBuilder {
  public:
    using RecordType = engine::nrbf::RecordType;

    // The header record holds the root object's id, the header id -1 and the format version, 1
    // then 0.
    explicit StreamBuilder(std::int32_t root = 1) {
        w_.Record(RecordType::SerializedStreamHeader);
        w_.I32(root);
        w_.I32(-1);
        w_.I32(1);
        w_.I32(0);
    }
    StreamBuilder& Byte(std::uint8_t v) {
        w_.U8(v);
        return *this;
    }
    StreamBuilder& Record(RecordType t) {
        w_.Record(t);
        return *this;
    }
    StreamBuilder& Int(std::int32_t v) {
        w_.I32(v);
        return *this;
    }
    StreamBuilder& Text(std::string_view s) {
        w_.Text(s);
        return *this;
    }
    StreamBuilder& Raw(std::string_view s) {
        w_.Raw(s.data(), s.size());
        return *this;
    }
    StreamBuilder& String(std::int32_t id, std::string_view s) {
        return Record(RecordType::BinaryObjectString).Int(id).Text(s);
    }
    StreamBuilder& Library(std::int32_t id, std::string_view name) {
        return Record(RecordType::BinaryLibrary).Int(id).Text(name);
    }
    // An object[] of `length` elements; its elements follow.
    StreamBuilder& ObjectArray(std::int32_t id, std::int32_t length) {
        return Record(RecordType::ArraySingleObject).Int(id).Int(length);
    }
    StreamBuilder& Ref(std::int32_t id) { return Record(RecordType::MemberReference).Int(id); }
    StreamBuilder& End() { return Record(RecordType::MessageEnd); }

    std::vector<std::uint8_t> Bytes() {
        // Take runs on a copy, so the builder keeps its bytes and can be extended or asked again.
        engine::nrbf::ByteWriter copy = w_;
        return copy.Take();
    }

  private:
    engine::nrbf::ByteWriter w_;
};

// A list whose 20000 slots all refer to one string of 1000 bytes: 20 MB of text from 120 KB.
inline std::vector<std::uint8_t> OneTextManyTimes() {
    using RT = engine::nrbf::RecordType;
    StreamBuilder s;
    s.Record(RT::SystemClassWithMembersAndTypes)
        .Int(1)
        .Text(engine::nrbf::Codec<std::vector<std::string>>::GetWire().name)
        .Int(3);
    // Three member names, then a type byte for each, then one more byte for each of the two
    // primitive members.
    s.Text("_items").Text("_size").Text("_version").Byte(6).Byte(0).Byte(0).Byte(8).Byte(8);
    // The list refers to array 2 before that array's record appears.
    s.Ref(2).Int(20000).Int(0);
    s.Record(RT::ArraySingleString).Int(2).Int(20000).String(3, std::string(1000, 'x'));
    // Slot 0 holds the string itself, so 19999 references make up the declared 20000.
    for (int i = 1; i < 20000; ++i)
        s.Ref(3);
    return s.End().Bytes();
}

}  // namespace golden
