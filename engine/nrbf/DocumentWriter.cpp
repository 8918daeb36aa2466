/*
 * Turns a Document in memory into bytes of the .NET binary serialization format: a header, the
 * top-level nodes and an end mark. Nodes refer to each other by index, so the work is recursive: a
 * node writes its own fields and then its values, and a value that holds an object writes that
 * node in place. Everything is appended to one buffer, so the order of the calls is the order of
 * the bytes.
 */
#include "engine/Error.h"
#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/Document.h"

namespace engine::nrbf {

namespace {

class DocumentWriter {
  public:
    explicit DocumentWriter(const Document& doc) : doc_(doc) {}

    std::vector<std::uint8_t> Run() {
        out_.Reserve(doc_.size);
        out_.Record(RecordType::SerializedStreamHeader);
        out_.I32(doc_.rootId);
        out_.I32(doc_.headerId);
        out_.I32(doc_.majorVersion);
        out_.I32(doc_.minorVersion);
        for (std::uint32_t index : doc_.topLevel)
            WriteNode(doc_.nodes.at(index), 0);
        Libraries(doc_.librariesBeforeEnd);
        out_.Record(RecordType::MessageEnd);
        return out_.Take();
    }

  private:
    void Libraries(const std::vector<std::int32_t>& list) {
        for (std::int32_t i : list) {
            // A negative index turns into a huge size_t, so at() throws for it just as for one
            // past the end.
            const Library& lib = doc_.libraries.at(static_cast<std::size_t>(i));
            out_.Record(RecordType::BinaryLibrary);
            out_.I32(lib.id);
            out_.Text(lib.name);
        }
    }

    void TypeInfo(const MemberType& m) {
        switch (m.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.U8(static_cast<std::uint8_t>(m.primitive));
                break;
            case BinaryType::SystemClass:
                out_.Text(m.className);
                break;
            case BinaryType::Class:
                out_.Text(m.className);
                out_.I32(m.libraryId);
                break;
            default:
                break;
        }
    }

    void Primitive(const Value& v) {
        // A size of 0 leads to the types handled one by one. Char keeps its byte count in index
        // and its bytes in bits, while Decimal uses index as a position in the document's texts.
        if (int size = PrimitiveSize(v.primitive)) {
            out_.Bits(v.bits, size);
        } else if (v.primitive == PrimitiveType::Char) {
            out_.Bits(v.bits, v.index);
        } else if (v.primitive == PrimitiveType::Decimal) {
            out_.Text(doc_.texts.at(static_cast<std::size_t>(v.index)));
        }
    }

    void WriteValue(const Value& v, int depth) {
        switch (v.kind) {
            case ValueKind::Primitive:
                // Only a value with this record carries its own type byte; otherwise a reader must
                // know the type already, from the class's member types or the array's element
                // type.
                if (v.record == RecordType::MemberPrimitiveTyped) {
                    out_.Record(RecordType::MemberPrimitiveTyped);
                    out_.U8(static_cast<std::uint8_t>(v.primitive));
                }
                Primitive(v);
                break;
            case ValueKind::Null:
                out_.Record(v.record);
                // For nulls, index is the length of the run. A run of 5 is followed by one byte
                // under ObjectNullMultiple256 and by a 32-bit 5 under ObjectNullMultiple; a plain
                // null has no count.
                if (v.record == RecordType::ObjectNullMultiple256)
                    out_.U8(static_cast<std::uint8_t>(v.index));
                else if (v.record == RecordType::ObjectNullMultiple)
                    out_.I32(v.index);
                break;
            case ValueKind::Reference:
                out_.Record(RecordType::MemberReference);
                out_.I32(v.index);
                break;
            case ValueKind::Object:
                WriteNode(doc_.nodes.at(static_cast<std::size_t>(v.index)), depth + 1);
                break;
        }
    }

    void WriteNode(const Node& node, int depth) {
        // Top-level nodes start at 0 and each object held in a value adds 1. Depth kMaxDepth is
        // still written, one more throws, which also ends the recursion if a node contains itself.
        if (depth > kMaxDepth) throw Error("nrbf: document nested deeper than " + std::to_string(kMaxDepth));
        Libraries(node.librariesBefore);
        out_.Record(node.record);
        out_.I32(node.id);
        switch (node.record) {
            case RecordType::ClassWithId:
                // Names and types are not repeated here: metadataId refers to them, and the values
                // follow below as for the other classes.
                out_.I32(node.metadataId);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                const ClassInfo& info = doc_.ClassOf(node);
                out_.Text(info.name);
                out_.I32(static_cast<std::int32_t>(info.memberNames.size()));
                for (const auto& name : info.memberNames)
                    out_.Text(name);
                // All type tags go first, then the extra data in the same member order. For an
                // Int32 and a Class member that is tag, tag, primitive type, class name, library
                // id.
                for (const auto& type : info.memberTypes)
                    out_.U8(static_cast<std::uint8_t>(type.binary));
                for (const auto& type : info.memberTypes)
                    TypeInfo(type);
                if (node.record == RecordType::ClassWithMembersAndTypes) out_.I32(info.libraryId);
                break;
            }
            case RecordType::BinaryObjectString:
                out_.Text(node.text);
                // A string has no array, so it must leave before the array code at the end.
                return;
            case RecordType::ArraySinglePrimitive:
                out_.I32(node.array->lengths.at(0));
                out_.U8(static_cast<std::uint8_t>(node.array->elementType.primitive));
                break;
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                out_.I32(node.array->lengths.at(0));
                break;
            case RecordType::BinaryArray:
                out_.U8(static_cast<std::uint8_t>(node.array->arrayType));
                out_.I32(static_cast<std::int32_t>(node.array->lengths.size()));
                for (std::int32_t n : node.array->lengths)
                    out_.I32(n);
                // Writes nothing when the list is empty, so whether it is filled has to agree with
                // arrayType.
                for (std::int32_t n : node.array->lowerBounds)
                    out_.I32(n);
                out_.U8(static_cast<std::uint8_t>(node.array->elementType.binary));
                TypeInfo(node.array->elementType);
                break;
            default:
                throw Error(std::string("nrbf: cannot write a node of kind ") + RecordTypeName(node.record));
        }
        if (node.IsClass()) {
            for (const Value& v : node.values)
                WriteValue(v, depth);
            return;
        }
        out_.Raw(node.array->raw.data(), node.array->raw.size());
        for (const Value& v : node.values)
            WriteValue(v, depth);
    }

    const Document& doc_;
    ByteWriter out_;
};

}  // namespace

std::vector<std::uint8_t> WriteDocument(const Document& doc) {
    return DocumentWriter(doc).Run();
}

}  // namespace engine::nrbf
