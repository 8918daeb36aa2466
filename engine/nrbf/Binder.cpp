/*
 * Holds the checks and slower paths of a typed read, behind the inline tests in the class. A read
 * resolves a value to its record, enters it, checks its class and then asks where its members lie.
 * Class matches and member maps worked out here are kept in tables indexed by class, so later
 * records of that class are mostly settled inline. The budget, the depth and the open marks are
 * shared by the whole read, and a broken rule ends it by throwing a Failure with an offset.
 */
#include "engine/nrbf/Binder.h"

namespace engine::nrbf {

namespace {

std::string Describe(const Document& doc, const Node& node) {
    if (node.IsClass()) return "class " + doc.ClassOf(node).name;
    if (node.record == RecordType::BinaryObjectString) return "a string";
    return std::string("a ") + RecordTypeName(node.record);
}

std::string DescribeMember(const MemberType& m) {
    if (m.binary == BinaryType::Primitive || m.binary == BinaryType::PrimitiveArray)
        return std::string(BinaryTypeName(m.binary)) + " " + PrimitiveTypeName(m.primitive);
    return BinaryTypeName(m.binary);
}

}  // namespace

// The document is held by reference and must outlive the binder. An input of 100 bytes gives a
// budget of 8 * 100 + 4096 = 4896 units.
Binder::Binder(const Document& doc, std::size_t inputSize)
    : doc_(doc),
      budget_(8 * static_cast<std::uint64_t>(inputSize) + 4096),
      open_(doc.nodes.size(), 0),
      matched_(doc.classes.size(), nullptr),
      lastOfClass_(doc.classes.size(), nullptr) {}

// Covers every class record in the document, including those the value being read never reaches.
void Binder::CheckClasses(const NameSet& allowed) const {
    for (const ClassInfo& info : doc_.classes) {
        if (info.normalizedName.empty()) Fail(info.offset, "malformed class name '" + info.name + "'");
        if (!allowed.names.count(info.normalizedName))
            Fail(info.offset, "class " + info.name + " is not a type this value can hold");
    }
}

// Each path throws, which Resolve relies on: it has no return after this call.
void Binder::NotAnObject(const Value& value, const Wire& expected) const {
    switch (value.kind) {
        case ValueKind::Null:
            Fail(value.offset, "null where " + expected.name + " is required");
        case ValueKind::Primitive:
            Fail(value.offset, std::string("a primitive ") + PrimitiveTypeName(value.primitive) + " where " +
                                   expected.name + " is required");
        default:
            break;
    }
    Fail(value.offset, "unreadable value");
}

// Wire types are compared by address in the cache, so a type must keep one Wire object for the
// whole read. One slot per class holds the latest match; a class read as two types in turn has its
// name compared again.
void Binder::MatchClass(const Node& node, const Wire& type) const {
    if (node.IsClass()) {
        auto index = static_cast<std::size_t>(node.classIndex);
        if (doc_.ClassOf(node).normalizedName == type.normalized) {
            if (index < matched_.size()) matched_[index] = &type;
            return;
        }
    }
    Fail(node.offset, "expected " + type.name + ", found " + Describe(doc_, node));
}

void Binder::Remember(const Node& node, const MemberMap& map) {
    const auto index = static_cast<std::size_t>(node.classIndex);
    if (index < lastOfClass_.size()) lastOfClass_[index] = &map;
}

// Keyed by class and layout together, since one class can be read through several layouts. For a
// layout a, b, c and a record storing c, a, b the result is 1, 2, 0.
const std::vector<std::int32_t>& Binder::MapMembers(const Node& node, const ClassLayout& layout) {
    for (const MemberMap& m : maps_)
        if (m.classIndex == node.classIndex && m.layout == &layout) {
            Remember(node, m);
            return m.indices;
        }
    const ClassInfo& info = doc_.ClassOf(node);
    MemberMap map{node.classIndex, &layout, {}};
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
        const std::string& name = layout.memberNames[i];
        std::size_t j = 0;
        // Streams written by .NET keep the declared order, so the same position matches first.
        if (i < info.memberNames.size() && info.memberNames[i] == name) {
            j = i;
        } else {
            while (j < info.memberNames.size() && info.memberNames[j] != name)
                ++j;
            if (j == info.memberNames.size()) Fail(node.offset, info.name + " has no member '" + name + "'");
        }
        const MemberType& got = info.memberTypes[j];
        const MemberType& want = layout.memberWires[i]->member;
        // Only primitives are compared exactly. For strings, classes and arrays it is enough here
        // that both sides are not primitive; their codecs check the rest when the value is read.
        bool primitive = want.binary == BinaryType::Primitive;
        if (primitive != (got.binary == BinaryType::Primitive) ||
            (primitive && got.primitive != want.primitive))
            Fail(node.offset, "member '" + name + "' of " + info.name + " is " + DescribeMember(got) +
                                  ", expected " + DescribeMember(want));
        map.indices.push_back(static_cast<std::int32_t>(j));
    }
    // Every declared name was found above, so with distinct names equal counts leave no room for
    // an extra member.
    if (info.memberNames.size() != layout.memberNames.size()) {
        for (const std::string& name : info.memberNames) {
            bool known = false;
            for (const std::string& declared : layout.memberNames)
                known = known || declared == name;
            if (!known)
                Fail(node.offset, info.name + " has member '" + name + "', which its declaration lacks");
        }
    }
    // Stored only once all checks have passed. Remember keeps a pointer, so it must get the stored
    // map, not the local one.
    maps_.push_back(std::move(map));
    Remember(node, maps_.back());
    return maps_.back().indices;
}

void Binder::NotPrimitive(const Value& value, PrimitiveType type) {
    std::string found = value.kind == ValueKind::Primitive ? PrimitiveTypeName(value.primitive)
                        : value.kind == ValueKind::Null    ? "null"
                                                           : "an object";
    Fail(value.offset, std::string("expected ") + PrimitiveTypeName(type) + ", found " + found);
}

// Testing before subtracting keeps the unsigned budget from wrapping. With 5 units left, a charge
// of 5 passes and leaves 0, and the next charge of 1 fails.
void Binder::Charge(std::uint64_t units, std::size_t offset) {
    if (units > budget_) Fail(offset, "the stream expands to more values than its size allows");
    budget_ -= units;
}

// Repeats the tests of Enter one by one to choose the message.
void Binder::CannotEnter(const Node& node) {
    if (open_[doc_.IndexOf(node)])
        Fail(node.offset, "object " + std::to_string(node.id) + " contains itself");
    if (depth_ >= kMaxDepth)
        Fail(node.offset, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    Charge(1, node.offset);
    Fail(node.offset, "unreadable object");  // Charge has failed before this
}

// Null means the node has not been read through a shared_ptr yet. The type tag is compared by
// address, because the caller casts the untyped pointer back to its own type.
std::shared_ptr<void> Binder::FindShared(const Node& node, const void* type) const {
    auto it = shared_.find(doc_.IndexOf(node));
    if (it == shared_.end()) return nullptr;
    if (it->second.second != type)
        Fail(node.offset, "object " + std::to_string(node.id) + " is read as two different types");
    return it->second.first;
}

// Called after the object is fully read, so a cycle is caught by the open mark in Enter, not found
// here.
void Binder::AddShared(const Node& node, std::shared_ptr<void> object, const void* type) {
    shared_[doc_.IndexOf(node)] = {std::move(object), type};
}

}  // namespace engine::nrbf
