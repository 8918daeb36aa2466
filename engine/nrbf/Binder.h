#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/Failure.h"
#include "engine/nrbf/Wire.h"

namespace engine::nrbf {

// The class names a C++ type may meet in a stream: its own, those of the types it holds, and
// the system classes around them. Reading refuses a stream with any other class.
struct NameSet {
    std::unordered_set<std::string> names;
    std::unordered_set<const void*> visited;
    // False when `type` was collected already (types may hold themselves through shared_ptr).
    bool Visit(const void* type) { return visited.insert(type).second; }
};

// The state of one typed read from a parsed document. Besides resolving references, it keeps
// the guards that make reading safe on any input: a depth bound, a refusal of objects that
// contain themselves, and a budget of values proportional to the stream's size, so that an
// object referred to many times cannot be copied out into more memory than the input allows.
class Binder {
  public:
    Binder(const Document& doc, std::size_t inputSize);

    const Document& Doc() const { return doc_; }

    [[noreturn]] static void Fail(std::size_t offset, std::string what) {
        throw Failure(std::move(what), offset);
    }

    // Refuses the stream when one of its class records names a class outside `allowed`.
    void CheckClasses(const NameSet& allowed) const;

    // The record a member or element stands for; fails on null and on a primitive.
    const Node& Resolve(const Value& value, const Wire& expected) const {
        if (value.kind == ValueKind::Object) return doc_.nodes[static_cast<std::size_t>(value.index)];
        if (value.kind == ValueKind::Reference) return *doc_.Find(value.index);
        NotAnObject(value, expected);
    }
    // Fails unless `node` is a class record of `type`.
    void ExpectClass(const Node& node, const Wire& type) const {
        // The records of one class share its metadata: its name is compared once per wire type.
        if (node.IsClass()) {
            auto index = static_cast<std::size_t>(node.classIndex);
            if (index < matched_.size() && matched_[index] == &type) return;
        }
        MatchClass(node, type);
    }
    // For each member of `layout`, the index of its value in `node`. Fails when the record lacks
    // a member, has one the layout does not declare, or types one differently.
    const std::vector<std::int32_t>& Members(const Node& node, const ClassLayout& layout) {
        const auto index = static_cast<std::size_t>(node.classIndex);
        if (index < lastOfClass_.size()) {
            const MemberMap* last = lastOfClass_[index];
            if (last && last->layout == &layout) return last->indices;
        }
        return MapMembers(node, layout);
    }

    static void ExpectPrimitive(const Value& value, PrimitiveType type) {
        if (value.kind != ValueKind::Primitive || value.primitive != type) NotPrimitive(value, type);
    }
    [[noreturn]] static void NotPrimitive(const Value& value, PrimitiveType type);

    // Takes `units` values from the budget.
    void Charge(std::uint64_t units, std::size_t offset);

    // Marks `node` as being read for as long as the visit lives.
    class Visit {
      public:
        Visit(Binder& b, std::size_t index) : b_(b), index_(index) {}
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        ~Visit() {
            b_.open_[index_] = 0;
            --b_.depth_;
        }

      private:
        Binder& b_;
        std::size_t index_;
    };
    [[nodiscard]] Visit Enter(const Node& node) {
        std::size_t index = doc_.IndexOf(node);
        if (open_[index] || depth_ >= kMaxDepth || budget_ < 1) CannotEnter(node);
        --budget_;
        open_[index] = 1;
        ++depth_;
        return Visit(*this, index);
    }

    // Objects read through shared_ptr, by node, so that a shared object stays shared.
    std::shared_ptr<void> FindShared(const Node& node, const void* type) const;
    void AddShared(const Node& node, std::shared_ptr<void> object, const void* type);

  private:
    [[noreturn]] void NotAnObject(const Value& value, const Wire& expected) const;
    void MatchClass(const Node& node, const Wire& type) const;
    const std::vector<std::int32_t>& MapMembers(const Node& node, const ClassLayout& layout);
    [[noreturn]] void CannotEnter(const Node& node);

    struct MemberMap {
        std::int32_t classIndex;
        const ClassLayout* layout;
        std::vector<std::int32_t> indices;
    };
    void Remember(const Node& node, const MemberMap& map);

    const Document& doc_;
    std::uint64_t budget_;
    int depth_ = 0;
    std::vector<std::uint8_t> open_;
    // Per class of the document: the wire type it was last found to be.
    mutable std::vector<const Wire*> matched_;
    std::deque<MemberMap> maps_;  // a deque: the maps handed out stay put while more are added
    // Per class of the document: the map handed out last for it.
    std::vector<const MemberMap*> lastOfClass_;
    std::unordered_map<std::size_t, std::pair<std::shared_ptr<void>, const void*>> shared_;
};

}  // namespace engine::nrbf
