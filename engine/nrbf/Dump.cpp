/*
 * Renders a Document as indented text for people to read, with nested objects placed below the
 * member or element that holds them. A recursive walk appends to one string: a node prints its
 * libraries and its head, then hands on its values, and a value that holds an object leads back to
 * the node step, further indented. Primitive values, whether stored singly or cut out of a raw
 * block, go through one shared formatter that can also be called on its own.
 */
#include "engine/nrbf/Dump.h"

#include <charconv>
#include <cstring>

namespace engine::nrbf {

namespace {

// Appends the pieces; used instead of chains of operator+, which GCC 12 at -O3 misreads.
template <class... Pieces>
void Cat(std::string& out, const Pieces&... pieces) {
    (out.append(std::string_view(pieces)), ...);
}

std::string N(std::int64_t v) {
    return std::to_string(v);
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters. As unsigned they reach the last branch, so UTF-8 text stays as it
        // is.
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

template <class F>
std::string Shortest(F v) {
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same F, so a
    // float 0.1 prints as 0.1. It adds no terminating zero, hence the end taken from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Reads the low bytes of bits as a T on a little-endian machine and ignores the rest: 0xFF as
// std::int8_t gives -1.
template <class T>
T As(std::uint64_t bits) {
    T v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string LibraryText(std::int32_t id) {
    std::string s;
    Cat(s, " (library #", N(id), ")");
    return s;
}

std::string TypeText(const MemberType& m) {
    switch (m.binary) {
        case BinaryType::Primitive:
            return PrimitiveTypeName(m.primitive);
        case BinaryType::PrimitiveArray:
            return std::string("PrimitiveArray ") + PrimitiveTypeName(m.primitive);
        case BinaryType::SystemClass: {
            std::string s;
            Cat(s, "SystemClass ", m.className);
            return s;
        }
        case BinaryType::Class: {
            std::string s;
            Cat(s, "Class ", m.className, LibraryText(m.libraryId));
            return s;
        }
        default:
            return BinaryTypeName(m.binary);
    }
}

class Dumper {
  public:
    explicit Dumper(const Document& doc) : doc_(doc) {}

    std::string Run() {
        Cat(out_, "SerializationHeader root #", N(doc_.rootId), ", header ", N(doc_.headerId), ", version ",
            N(doc_.majorVersion), ".", N(doc_.minorVersion), "\n");
        for (std::uint32_t index : doc_.topLevel)
            Node(doc_.nodes[index], 0);
        Libraries(doc_.librariesBeforeEnd, 0);
        out_ += "MessageEnd\n";
        // out_ is a member, so a plain return would copy it. The move leaves it without a defined
        // content, so Run is meant for one call per Dumper.
        return std::move(out_);
    }

  private:
    void Indent(int depth) { out_.append(static_cast<std::size_t>(depth) * 2, ' '); }

    void Libraries(const std::vector<std::int32_t>& list, int depth) {
        for (std::int32_t i : list) {
            const Library& lib = doc_.libraries[static_cast<std::size_t>(i)];
            Indent(depth);
            Cat(out_, "BinaryLibrary #", N(lib.id), " ", Quote(lib.name), "\n");
        }
    }

    // The head of a record, without a line break.
    std::string Head(const struct Node& node) {
        std::string h;
        Cat(h, "#", N(node.id), " ", RecordTypeName(node.record));
        switch (node.record) {
            // This record holds no class name of its own, so ClassOf has to find the class that it
            // shares.
            case RecordType::ClassWithId:
                Cat(h, " (metadata of #", N(node.metadataId), ") ", doc_.ClassOf(node).name);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                Cat(h, " ", doc_.ClassOf(node).name);
                break;
            case RecordType::ClassWithMembersAndTypes:
                Cat(h, " ", doc_.ClassOf(node).name, LibraryText(doc_.ClassOf(node).libraryId));
                break;
            case RecordType::BinaryObjectString:
                Cat(h, " ", Quote(node.text));
                break;
            case RecordType::ArraySinglePrimitive:
                Cat(h, " ", PrimitiveTypeName(node.array->elementType.primitive), " [",
                    N(node.array->lengths[0]), "]");
                break;
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                Cat(h, " [", N(node.array->lengths[0]), "]");
                break;
            case RecordType::BinaryArray: {
                Cat(h, " ", BinaryArrayTypeName(node.array->arrayType), " [");
                for (std::size_t i = 0; i < node.array->lengths.size(); ++i)
                    Cat(h, i ? "," : "", N(node.array->lengths[i]));
                h += "]";
                // Lengths 3 and 4 with lower bounds 1 and 0 read as [3,4] from [1,0]; with no
                // bounds the second part is left out.
                if (!node.array->lowerBounds.empty()) {
                    h += " from [";
                    for (std::size_t i = 0; i < node.array->lowerBounds.size(); ++i)
                        Cat(h, i ? "," : "", N(node.array->lowerBounds[i]));
                    h += "]";
                }
                Cat(h, " of ", TypeText(node.array->elementType));
                break;
            }
            default:
                break;
        }
        return h;
    }

    // A value after "name: type = " or "[i] = "; records written in place go on the lines below.
    void ValueText(const Value& v, int depth) {
        switch (v.kind) {
            case ValueKind::Primitive:
                if (v.record == RecordType::MemberPrimitiveTyped)
                    Cat(out_, "(", PrimitiveTypeName(v.primitive), ") ");
                Cat(out_, FormatPrimitive(doc_, v), "\n");
                break;
            case ValueKind::Null:
                out_ += "null\n";
                break;
            case ValueKind::Reference:
                Cat(out_, "-> #", N(v.index), "\n");
                break;
            case ValueKind::Object: {
                // The word struct is required: inside this class the method Node hides the type of
                // the same name.
                const struct Node& child = doc_.nodes[static_cast<std::size_t>(v.index)];
                // A string fits on the current line unless libraries come before it. Those need
                // lines of their own, which Node prints.
                if (child.record == RecordType::BinaryObjectString && child.librariesBefore.empty()) {
                    Cat(out_, Head(child), "\n");
                } else {
                    // The caller has just written "= "; dropping the space keeps the line from
                    // ending in a blank.
                    if (!out_.empty() && out_.back() == ' ') out_.pop_back();
                    out_ += "\n";
                    Node(child, depth + 1);
                }
                break;
            }
        }
    }

    void Node(const struct Node& node, int depth) {
        if (depth > kMaxDepth + 1) return;  // a parsed document never nests this deep
        Libraries(node.librariesBefore, depth);
        Indent(depth);
        Cat(out_, Head(node), "\n");
        if (node.IsClass()) {
            const ClassInfo& info = doc_.ClassOf(node);
            // Stops at the shorter of values and names. memberTypes is read with the same i, so it
            // must reach at least as far.
            for (std::size_t i = 0; i < node.values.size() && i < info.memberNames.size(); ++i) {
                Indent(depth + 1);
                Cat(out_, info.memberNames[i], ": ", TypeText(info.memberTypes[i]), " = ");
                ValueText(node.values[i], depth + 1);
            }
            return;
        }
        if (!node.IsArray()) return;
        int size = PrimitiveSize(node.array->elementType.primitive);
        // A size of 0 means no fixed width and would divide by zero below.
        if (!node.array->raw.empty() && size > 0) {
            std::size_t count = node.array->raw.size() / static_cast<std::size_t>(size);
            // Sixteen elements to a row: 80 bytes of Int32 are 20 elements, labelled [0..15] and
            // [16..19]. A row with one element gets a single index.
            for (std::size_t start = 0; start < count; start += 16) {
                std::size_t end = std::min(count, start + 16);
                Indent(depth + 1);
                out_ += '[';
                out_ += std::to_string(start);
                if (end - start > 1) {
                    out_ += "..";
                    out_ += std::to_string(end - 1);
                }
                out_ += "] = ";
                for (std::size_t i = start; i < end; ++i) {
                    // Made anew for each element because memcpy fills just size bytes, while
                    // unsigned types print all 64 bits; the remaining ones have to be zero.
                    Value v;
                    v.kind = ValueKind::Primitive;
                    v.primitive = node.array->elementType.primitive;
                    std::memcpy(&v.bits, node.array->raw.data() + i * static_cast<std::size_t>(size),
                                static_cast<std::size_t>(size));
                    if (i > start) out_ += ", ";
                    out_ += FormatPrimitive(doc_, v);
                }
                out_ += "\n";
            }
        }
        // Counts elements rather than entries, from 0 and in one sequence, whatever the array's
        // dimensions or lower bounds.
        std::int64_t index = 0;
        for (const Value& v : node.values) {
            Indent(depth + 1);
            // One entry can stand for a run of nulls. At index 2 a run of 3 prints [2..4] = null
            // x3 and the next element is 5; adding only 1 would shift all later labels.
            if (v.kind == ValueKind::Null && v.index > 1) {
                out_ += '[';
                out_ += std::to_string(index);
                out_ += "..";
                out_ += std::to_string(index + v.index - 1);
                out_ += "] = null x";
                out_ += std::to_string(v.index);
                out_ += '\n';
                index += v.index;
                continue;
            }
            out_ += '[';
            out_ += std::to_string(index);
            out_ += "] = ";
            ValueText(v, depth + 1);
            ++index;
        }
    }

    const Document& doc_;
    std::string out_;
};

}  // namespace

std::string FormatPrimitive(const Document& doc, const Value& v) {
    switch (v.primitive) {
        case PrimitiveType::Boolean:
            return v.bits ? "true" : "false";
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            // Printed straight from the unsigned bits: N takes a signed 64-bit number and would
            // show large UInt64 values as negative.
            return std::to_string(v.bits);
        case PrimitiveType::SByte:
            return std::to_string(As<std::int8_t>(v.bits));
        case PrimitiveType::Int16:
            return std::to_string(As<std::int16_t>(v.bits));
        case PrimitiveType::Int32:
            return std::to_string(As<std::int32_t>(v.bits));
        case PrimitiveType::Int64:
            return std::to_string(As<std::int64_t>(v.bits));
        case PrimitiveType::Single:
            return Shortest(As<float>(v.bits));
        case PrimitiveType::Double:
            return Shortest(As<double>(v.bits));
        case PrimitiveType::TimeSpan: {
            std::string s;
            Cat(s, "ticks ", N(As<std::int64_t>(v.bits)));
            return s;
        }
        case PrimitiveType::DateTime: {
            static const char* kinds[] = {"Unspecified", "Utc", "Local", "Local (ambiguous)"};
            std::string s;
            // The top two bits choose the kind and the lower 62 are the ticks: 0x4000000000000064
            // gives kind 1 and prints "ticks 100 Utc". The shift leaves 0 to 3, one for each name.
            Cat(s, "ticks ", std::to_string(v.bits & 0x3FFFFFFFFFFFFFFFull), " ", kinds[v.bits >> 62]);
            return s;
        }
        case PrimitiveType::Char: {
            char buf[8] = {};
            // The character's bytes sit in bits and index says how many there are. Quote does the
            // escaping, then its outer double quotes become single ones.
            std::memcpy(buf, &v.bits, 4);
            std::string quoted = Quote(std::string_view(buf, static_cast<std::size_t>(v.index)));
            quoted.front() = quoted.back() = '\'';
            return quoted;
        }
        case PrimitiveType::Decimal:
            // The cast makes a negative index huge, so one test covers both ends. A bad index
            // prints "?" here instead of throwing.
            return static_cast<std::size_t>(v.index) < doc.texts.size()
                       ? doc.texts[static_cast<std::size_t>(v.index)]
                       : "?";
        default:
            return "?";
    }
}

std::string DumpDocument(const Document& doc) {
    return Dumper(doc).Run();
}

}  // namespace engine::nrbf
