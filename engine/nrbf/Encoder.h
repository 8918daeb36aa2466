#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/Wire.h"

namespace engine::nrbf {

// The state of one typed write. It hands out object ids the way .NET's binary formatter
// does, so that the bytes equal what a .NET runtime writes for the same value:
// - one counter numbers everything: objects, values written in place (negated), the library;
// - every lookup of an object counts, also of one already numbered, except when it is the
//   very object looked up last;
// - an object written by reference is queued and written after the one that refers to it,
//   in the order first referred to; strings and values (enums, key/value pairs) are written
//   in place;
// - the library record comes right before the first record that needs it;
// - a class's metadata is written once; later objects of the class are ClassWithId records.
class Encoder {
  public:
    using WriteFn = void (*)(Encoder&, const void* object, std::int32_t id);

    Encoder();

    ByteWriter out;

    // An object met for the first and only time (a C++ value has no identity to share).
    std::int32_t NewId();
    // A value written in place.
    std::int32_t ValueTypeId() { return -(next_++); }
    // An object that may be met again (a shared_ptr target, a per-type shared object).
    std::int32_t SharedId(const void* identity, bool& isNew);

    void EnsureLibrary();
    // The head of a class record: ClassWithId when the class's metadata was written before.
    void BeginClass(const ClassLayout& layout, std::int32_t id);
    // The head of a single-dimension array of `length` elements of `element`.
    void ArrayHeader(const Wire& element, std::int32_t id, std::int64_t length);
    void Reference(std::int32_t id) {
        out.Record(RecordType::MemberReference);
        out.I32(id);
    }
    void Null() { out.Record(RecordType::ObjectNull); }
    // `count` consecutive null elements of an array.
    void Nulls(std::int64_t count);
    // A BinaryObjectString; throws engine::Error when the text is not UTF-8.
    void String(std::int32_t id, std::string_view text);

    void Enqueue(const void* object, WriteFn write, std::int32_t id) {
        queue_.push_back({object, write, id});
    }
    // Writes the queued objects and MessageEnd, and hands out the stream.
    std::vector<std::uint8_t> Finish();
    // The same, handed out as the stream's Base64 text. The buffer of the stream stays with the
    // thread for its next encoder (up to kKeptBytes), so that a save repeated every frame does
    // not grow a new one each time.
    std::string FinishBase64();

    static constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

  private:
    struct Pending {
        const void* object;
        WriteFn write;
        std::int32_t id;
    };
    struct Metadata {
        const ClassLayout* layout;
        std::int32_t id;
    };
    void TypeInfo(const MemberType& member);
    void WriteQueue();

    std::int32_t next_ = 1;
    const void* prev_ = nullptr;
    std::int32_t prevId_ = 0;
    std::int32_t library_ = 0;
    std::unordered_map<const void*, std::int32_t> shared_;
    std::vector<Metadata> written_;                          // layouts whose metadata is out
    std::unordered_map<std::string_view, Metadata> byName_;  // the first layout of each class name
    std::vector<Pending> queue_;
};

}  // namespace engine::nrbf
