#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Format.h"
#include "engine/nrbf/Result.h"

// The untyped form of a stream: its records as a tree, exactly as they were written. A
// document is read from bytes without knowing any class, can be printed (see Dump.h), and
// written back to the same bytes. The typed codec (Nrbf.h) binds C++ values from it.
namespace engine::nrbf {

// A member's or array element's declared type.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::int32_t libraryId = 0;                     // Class
};

// The metadata of a class record, shared by the ClassWithId records that refer to it.
struct ClassInfo {
    std::string name;
    std::string normalizedName;  // see TypeName.h; empty when the name is malformed
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    std::int32_t libraryId = 0;  // 0 for a system class
    std::int32_t objectId = 0;   // the record that carried the metadata
    std::uint32_t offset = 0;
};

enum class ValueKind : std::uint8_t {
    Primitive,  // a primitive value, written raw or as MemberPrimitiveTyped
    Null,       // ObjectNull, or a run of nulls in an array
    Reference,  // MemberReference to an object record elsewhere
    Object,     // an object record written in place
};

// One member of a class record or one element (or null run) of an array.
struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    // Primitive: MemberPrimitiveTyped when boxed, else MessageEnd for a raw value.
    // Null: ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple.
    RecordType record = RecordType::ObjectNull;
    // Reference: the target id. Object: the node index. Null: how many nulls the record
    // stands for. Primitive Char: its byte length. Primitive Decimal: index into texts.
    std::int32_t index = 1;
    std::uint32_t offset = 0;
    // Primitive: the value's bytes, little-endian (a Char's UTF-8 bytes).
    std::uint64_t bits = 0;
};

// What an array record adds to a node.
struct ArrayInfo {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    MemberType elementType;
    std::int64_t elementCount = 0;
    std::vector<std::uint8_t> raw;  // fixed-size primitive elements, as on the wire
};

// An object record: a class, a string or an array.
struct Node {
    RecordType record = RecordType::ObjectNull;
    std::int32_t id = 0;
    std::uint32_t offset = 0;
    std::int32_t classIndex = -1;  // class records: index into Document::classes
    std::int32_t metadataId = 0;   // ClassWithId: the record whose metadata it reuses
    // Class members; array elements that are not raw primitives. A run in Document::valueBlocks.
    std::span<Value> values;
    std::string_view text;             // BinaryObjectString: its bytes in Document::source
    std::unique_ptr<ArrayInfo> array;  // array records only
    // BinaryLibrary records (indices into Document::libraries) right before this record.
    std::vector<std::int32_t> librariesBefore;

    bool IsClass() const {
        return record == RecordType::ClassWithId || record == RecordType::ClassWithMembersAndTypes ||
               record == RecordType::SystemClassWithMembersAndTypes;
    }
    bool IsArray() const { return array != nullptr; }
};

struct Library {
    std::int32_t id = 0;
    std::string name;
    std::uint32_t offset = 0;
};

struct Document {
    // The stream the document was read from; the texts of string records point into it (a
    // document is moved, never copied, so they stay put).
    std::vector<std::uint8_t> source;
    std::int32_t rootId = 0;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;
    std::vector<Node> nodes;              // every object record, in the order they start
    std::vector<std::uint32_t> topLevel;  // the nodes that stand at the top level, in order
    std::vector<Library> libraries;
    std::vector<ClassInfo> classes;
    std::vector<std::int32_t> librariesBeforeEnd;
    std::vector<std::string> texts;  // Decimal values, as their text
    // The values of every node, each node's in one run of a block; blocks never grow, so the
    // runs stay put (also when the document moves).
    std::vector<std::vector<Value>> valueBlocks;
    std::size_t size = 0;  // bytes, MessageEnd included
    // Object id -> node index. The small ids a formatter numbers its objects with (positive for
    // objects, negative for the value types written in place) are kept in two tables indexed by
    // the id's magnitude (node index + 1, 0 for none), any other id in the map.
    std::vector<std::uint32_t> denseIds;
    std::vector<std::uint32_t> denseValueIds;
    std::unordered_map<std::int32_t, std::uint32_t> byId;

    const Node* Find(std::int32_t id) const {
        const auto magnitude = static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
        const std::vector<std::uint32_t>& table = id < 0 ? denseValueIds : denseIds;
        if (magnitude < table.size()) {
            std::uint32_t slot = table[magnitude];
            return slot ? &nodes[slot - 1] : nullptr;
        }
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : &nodes[it->second];
    }
    const Node& Root() const { return *Find(rootId); }
    const ClassInfo& ClassOf(const Node& node) const {
        return classes[static_cast<std::size_t>(node.classIndex)];
    }
    std::size_t IndexOf(const Node& node) const { return static_cast<std::size_t>(&node - nodes.data()); }
};

// Reads a whole stream: header, records, MessageEnd, and nothing after it. Every length,
// count, id and reference is checked; a bad stream gives the reason and its byte offset.
Result<Document> ParseDocument(std::span<const std::uint8_t> bytes);

// Gives the memory of a document that is no longer needed to the next ParseDocument on the same
// thread, which then reads into the same buffers instead of allocating them again (and, for a
// stream of some size, instead of the allocator handing the pages back to the system and taking
// them again). A large document is simply freed.
void RecycleDocument(Document&& doc);

// Writes a document back out. A document read from a stream gives the same bytes again (texts
// whose length prefix was not written in its shortest form come out in the shortest form).
std::vector<std::uint8_t> WriteDocument(const Document& doc);

}  // namespace engine::nrbf
