/*
 * Turns the numeric codes of the stream format into printable names and decides which primitive
 * codes may type a value. The name functions share one shape: a switch over the enumerators, then
 * a fallback text after it. They return string literals, so the caller never frees the result and
 * may keep the pointer. None of them fails, whatever number the enum holds.
 */
#include "engine/nrbf/Format.h"

namespace engine::nrbf {

const char* RecordTypeName(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader:
            // The one record whose printed name differs from its enumerator.
            return "SerializationHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // An enum cast from a raw byte can hold a number without an enumerator, such as 18 to 20 or
    // 23, and ends here. With no default in the switch, compilers can warn when a new enumerator
    // has no case.
    return "unknown record";
}

const char* BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    // Reached from 8 upwards, as the kinds run from 0 to 7 without a gap.
    return "unknown type";
}

// Names None, Null and String too, although IsValuePrimitive refuses them, so a message can still
// say which code was met.
const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "None";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached for 4, which has no enumerator, and from 19 upwards.
    return "unknown primitive";
}

const char* BinaryArrayTypeName(BinaryArrayType type) {
    switch (type) {
        case BinaryArrayType::Single:
            return "Single";
        case BinaryArrayType::Jagged:
            return "Jagged";
        case BinaryArrayType::Rectangular:
            return "Rectangular";
        case BinaryArrayType::SingleOffset:
            return "SingleOffset";
        case BinaryArrayType::JaggedOffset:
            return "JaggedOffset";
        case BinaryArrayType::RectangularOffset:
            return "RectangularOffset";
    }
    // Reached from 6 upwards.
    return "unknown array";
}

// Takes the raw byte, so a code can be tested before it is cast to PrimitiveType. Of 1 to 16 only
// the unassigned 4 is refused; 0 (None), 17 (Null) and 18 (String) fall outside the range. Char
// (3) and Decimal (5) pass although PrimitiveSize gives 0 for them, so a true result does not
// promise a fixed size.
bool IsValuePrimitive(std::uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

}  // namespace engine::nrbf
