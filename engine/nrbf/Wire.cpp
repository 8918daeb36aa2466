/*
 * Builds the descriptions of C++ types as the stream names them, from primitives and classes up to
 * generics and arrays, and the member lists of class records. Generic and array descriptions are
 * composed from those of their arguments or element, which must therefore be complete first. A
 * layout refers to such descriptions by address and notes whether the record needs the game's
 * library.
 */
#include "engine/nrbf/Wire.h"

#include "engine/nrbf/TypeName.h"

namespace engine::nrbf {

namespace {

const char* SystemName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::Char:
            return "System.Char";
        case PrimitiveType::Decimal:
            return "System.Decimal";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::UInt64:
            return "System.UInt64";
        default:
            return "System.Object";
    }
}

// The library part follows ownership alone; the result is what GenericWire puts between an
// argument's brackets.
std::string Qualify(std::string_view name, bool own) {
    return std::string(name) + ", " + std::string(own ? kOwnLibrary : kSystemLibrary);
}

}  // namespace

Wire PrimitiveWire(PrimitiveType type) {
    Wire w;
    w.name = w.normalized = SystemName(type);
    w.qualified = Qualify(w.name, false);
    w.member.binary = BinaryType::Primitive;
    w.member.primitive = type;
    return w;
}

Wire StringWire() {
    Wire w;
    w.name = w.normalized = "System.String";
    w.qualified = Qualify(w.name, false);
    w.member.binary = BinaryType::String;
    return w;
}

Wire OwnClassWire(std::string_view name) {
    Wire w;
    w.name = name;
    // A name that is not well formed is compared as it stands.
    w.normalized = NormalizeTypeName(name).value_or(w.name);
    w.qualified = Qualify(name, true);
    w.own = true;
    w.member.binary = BinaryType::Class;
    w.member.className = w.name;
    return w;
}

Wire SystemClassWire(std::string_view name) {
    Wire w;
    w.name = name;
    w.normalized = NormalizeTypeName(name).value_or(w.name);
    w.qualified = Qualify(name, false);
    w.member.binary = BinaryType::SystemClass;
    w.member.className = w.name;
    return w;
}

Wire GenericWire(std::string_view name, std::initializer_list<const Wire*> arguments) {
    std::string full(name), normalized(name);
    full += '[';
    normalized += '[';
    bool first = true;
    for (const Wire* a : arguments) {
        if (!first) {
            full += ',';
            normalized += ',';
        }
        first = false;
        // Each argument gets brackets of its own inside the outer pair, because its qualified name
        // contains a comma that would otherwise read as a separator.
        full += "[" + a->qualified + "]";
        normalized += "[" + a->normalized + "]";
    }
    full += ']';
    normalized += ']';
    Wire w = SystemClassWire(full);
    // Replaces the form SystemClassWire derived from the full name with the one joined from the
    // arguments' normalized names, so one Int32 argument ends it in [[System.Int32]].
    w.normalized = normalized;
    return w;
}

Wire ArrayWire(const Wire& element) {
    Wire w;
    w.name = element.name + "[]";
    w.normalized = element.normalized + "[]";
    w.qualified = Qualify(w.name, element.own);
    w.own = element.own;
    if (element.member.binary == BinaryType::Primitive) {
        w.member.binary = BinaryType::PrimitiveArray;
        w.member.primitive = element.member.primitive;
    } else if (element.member.binary == BinaryType::String) {
        w.member.binary = BinaryType::StringArray;
    } else {
        // Arrays of arrays land here too, since their element is neither Primitive nor String: for
        // an element System.Int32[] the result is SystemClass with the class name
        // System.Int32[][].
        w.member.binary = element.own ? BinaryType::Class : BinaryType::SystemClass;
        w.member.className = w.name;
    }
    return w;
}

ClassLayout::ClassLayout(const Wire& t,
                         std::initializer_list<std::pair<std::string_view, const Wire*>> members)
    : type(&t), needsLibrary(t.own) {
    for (const auto& [name, wire] : members)
        Add(name, *wire);
}

void ClassLayout::Add(std::string_view name, const Wire& wire) {
    // The two lists run in parallel, one index being one member. Only the wire's address is kept,
    // so the wire must outlive the layout.
    memberNames.emplace_back(name);
    memberWires.push_back(&wire);
    // Arrays of the game's classes count as well, since ArrayWire declares them as Class.
    if (wire.member.binary == BinaryType::Class) needsLibrary = true;
}

}  // namespace engine::nrbf
