#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Binder.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Wire.h"

// Typed reading straight from the stream, in one forward pass, for the layouts our encoder and
// .NET write: class records whose members come in their declared order, strings, single arrays,
// null runs, the library record, and objects referred to before their record comes (the usual
// case: a formatter writes a referenced object after its holder). Such a reference leaves a
// note of where the object goes; its record, when it comes at the top level, is read into that
// place.
//
// The reader keeps every check the document path (DocumentReader.cpp) and the binder
// (Binder.h) make, with the same bounds, so that it never accepts a stream they refuse. Anything
// it does not read in one pass (a reference back to an object other than a string or the
// comparer that dictionaries of one key type share, an object referred to twice or never, a
// record kind or layout it does not know, any error) stops it
// with NotDirect, and Decode reads the stream again through the document from the start: values
// and error texts stay the document path's.
namespace engine::nrbf {

// Thrown by the direct reader for a stream it leaves to the document path.
struct NotDirect {};

// How many decodes of this thread were read straight from their stream and how many went
// through the document (the tests check that the usual streams take the direct way).
struct DirectCounts {
    std::uint64_t direct = 0;
    std::uint64_t document = 0;
};
DirectCounts& ThreadDirectCounts();

// The head of an object record: its type, where it starts, its id.
struct RecordHead {
    RecordType type;
    std::uint32_t at;
    std::int32_t id;
};

// What a member or element holds when it is not written raw.
// Object: written in place. Forward: a reference to a record still to come. String: a reference
// back to a string record. Earlier: a reference to any other id met before.
enum class HeldKind : std::uint8_t { Null, Nulls, Object, Forward, String, Earlier };
struct Held {
    HeldKind kind = HeldKind::Null;
    RecordHead head{};
    std::int64_t nulls = 1;
    std::string_view text;  // String: the text of the earlier string record referred to
};

class DirectReader {
  public:
    using Head = RecordHead;
    using Next = Held;
    using Kind = HeldKind;
    struct Member {
        std::string_view name;
        BinaryType binary;
        PrimitiveType primitive;
    };
    struct ClassMeta {
        std::string normalized;
        std::size_t raw = 0;  // members written raw
        std::vector<Member> members;
        const ClassLayout* matched = nullptr;  // the layout the members were last found to be
    };
    struct ArrayMeta {
        std::int64_t length = 0;
        BinaryType element = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::None;
        const std::uint8_t* raw = nullptr;  // fixed-size primitive elements, in the input
    };
    // Reads the record of an object referred to earlier into `target`.
    using Fixup = void (*)(DirectReader&, const Head&, void* target, std::int64_t arg);

    DirectReader(std::span<const std::uint8_t> in, const NameSet& allowed);
    ~DirectReader();
    DirectReader(const DirectReader&) = delete;
    DirectReader& operator=(const DirectReader&) = delete;

    [[noreturn]] static void Refuse() { throw NotDirect{}; }

    // The header, the libraries before the root, and the root's head (it must come first).
    Head BeginRoot();
    // The records referred to before they came, MessageEnd, and the end of the input.
    void Finish();

    // ---- the binder's guards -------------------------------------------------------------
    class Visit {
      public:
        explicit Visit(DirectReader& r) : r_(r) {}
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        ~Visit() {
            --r_.depth_;
            --r_.nest_;
        }

      private:
        DirectReader& r_;
    };
    // An object entered as the binder enters it: one value of the budget, one level of depth.
    // The same count bounds the nesting of records written in place.
    [[nodiscard]] Visit Enter() {
        if (depth_ >= kMaxDepth || budget_ < 1) Refuse();
        --budget_;
        ++depth_;
        ++nest_;
        return Visit(*this);
    }
    void Charge(std::uint64_t units) {
        if (units > budget_) Refuse();
        budget_ -= units;
    }

    // ---- records ---------------------------------------------------------------------------
    // The metadata of a class record (of its earlier record for ClassWithId); refuses any other.
    const ClassMeta& ClassRecord(const Head& h);
    // Refuses unless the class's members are the layout's, in order, typed alike, and the
    // class is the layout's.
    void Expect(const ClassMeta& meta, const ClassLayout& layout) {
        if (meta.matched != &layout) Match(meta, layout);
    }
    // An array of one dimension from index 0; its raw elements are consumed with it.
    ArrayMeta ArrayRecord(const Head& h);
    // A string record's text.
    std::string_view StringRecord(const Head& h);

    // A member written raw, of the type the codec reads.
    template <class C>
    auto Raw() {
        constexpr int size = PrimitiveSize(C::kType);
        static_assert(size > 0);
        if (Left() < static_cast<std::size_t>(size)) Refuse();
        std::uint64_t bits = 0;
        std::memcpy(&bits, in_.data() + pos_, size);
        std::size_t at = pos_;
        pos_ += size;
        return C::Decode(bits, at);
    }

    // The record of a member that is not written raw.
    Next NextMember() { return NextValue(false, 1); }
    // The usual members of a table row, each read in one step where NextMember and Take take
    // several; the checks and charges are theirs. Each answers false, with nothing read, for
    // any other member, which NextMember then reads.
    // A string record written in place: its text, noted for references back to it.
    bool InPlaceString(std::string_view& text);
    // A reference to a record still to come, noted to be read by codec C into `out`.
    template <class C, class T>
    bool TakeForward(T& out) {
        return ForwardMember(&Thunk<C, T>, &out);
    }
    // A null (an empty cell).
    bool NullMember() {
        if (Left() == 0 || in_[pos_] != static_cast<std::uint8_t>(RecordType::ObjectNull)) return false;
        Spend(sizeof(Value));
        ++pos_;
        return true;
    }
    // The record of an array element; a run of nulls stands for up to `left` elements.
    Next NextElement(std::int64_t left) { return NextValue(true, left); }

    // Reads the object a value holds through codec C: now when it is written in place, when
    // its record comes when it is referred to ahead. Refuses a null.
    template <class C, class T>
    void Take(const Next& n, T& out) {
        switch (n.kind) {
            case Kind::Object:
                C::DirectObject(*this, n.head, out);
                return;
            case Kind::Forward:
                Defer(n.head.id, &Thunk<C, T>, &out, 0);
                return;
            case Kind::String:
                if constexpr (requires { C::DirectText(*this, n.text, out); }) {
                    C::DirectText(*this, n.text, out);
                    return;
                }
                Refuse();
            default:
                Refuse();
        }
    }
    // Leaves a note that the object `id`, when its record comes, is read by `fn` into `target`.
    void Defer(std::int32_t id, Fixup fn, void* target, std::int64_t arg);
    // How many notes were left so far: a value that must be complete when read (a key) checks
    // that it left none.
    std::size_t Deferred() const { return fixups_.size(); }
    // A reference back to an object met before, resolved as the document path resolves it: the
    // class record it was read as (none for any other record), or, while its record is still to
    // come, whether it is noted for `fn` (which then reads and checks it once for every holder).
    const ClassMeta* EarlierClass(std::int32_t id);
    bool PendingFor(std::int32_t id, Fixup fn);
    // The one empty array .NET shares between the empty lists of an element type: a list of no
    // items may refer to the items record `id` that another list read (or is to read) by `fn`
    // with no items too, as the binder reads it again for each.
    bool ShareItems(std::int32_t id, Fixup fn);
    void MarkItems(std::int32_t id, Fixup fn);

    std::size_t Left() const { return in_.size() - pos_; }

  private:
    template <class C, class T>
    static void Thunk(DirectReader& r, const Head& h, void* target, std::int64_t) {
        C::DirectObject(r, h, *static_cast<T*>(target));
    }

    enum class SlotKind : std::uint8_t { Free, Library, Object, Class, String, Pending, Items };
    // Without member initializers, so that the tables of slots grow by plain zero filling; a
    // slot is always value-initialized, which makes it Free.
    struct Slot {
        SlotKind kind;
        std::uint32_t info;
    };
    struct Note {
        Fixup fn;
        void* target;
        std::int64_t arg;
        int depth;
    };

    Slot& SlotOf(std::int32_t id) {
        if (id > 0) {
            if (static_cast<std::size_t>(id) < ids_->size()) return (*ids_)[static_cast<std::size_t>(id)];
        } else if (id < 0 && static_cast<std::size_t>(-static_cast<std::int64_t>(id)) < valueIds_->size()) {
            // The value types written in place (dictionary pairs, enum values) have ids below 0.
            return (*valueIds_)[static_cast<std::size_t>(-static_cast<std::int64_t>(id))];
        }
        return OtherSlot(id);
    }
    Slot& OtherSlot(std::int32_t id);
    void Need(std::size_t n) const {
        if (Left() < n) Refuse();
    }
    std::uint8_t U8() {
        Need(1);
        return in_[pos_++];
    }
    std::int32_t I32() {
        Need(4);
        std::int32_t v;
        std::memcpy(&v, in_.data() + pos_, 4);
        pos_ += 4;
        return v;
    }
    std::int32_t Count() {
        std::int32_t n = I32();
        if (n < 0) Refuse();
        return n;
    }
    std::string_view Text();
    std::string_view TextOf(std::size_t length);
    RecordType RecordByte();
    // The normalized form of a class name written in the stream when it is one the read
    // allows, else none.
    const std::string* KnownTypeName(std::string_view name);
    // The type of the next record other than a library (libraries before it are read), and
    // where it starts.
    RecordType RecordPastLibraries(std::size_t& at);
    void Library();
    void LibraryRef();
    PrimitiveType PrimitiveCode();
    Member TypeInfo(BinaryType binary);
    // The memory the document path would take for the records, with its bound.
    void Spend(std::size_t bytes) {
        if (bytes > docBudget_) Refuse();
        docBudget_ -= bytes;
    }
    Head ObjectHead(RecordType t, std::size_t at);
    Next NextValue(bool inArray, std::int64_t left);
    // A class record with its members, kept out of ClassRecord so that the usual record of a
    // class met before (ClassWithId) takes a short call.
    [[gnu::noinline]] const ClassMeta& NewClassRecord(const Head& h);
    bool ForwardMember(Fixup fn, void* target);
    void Match(const ClassMeta& meta, const ClassLayout& layout);

    std::span<const std::uint8_t> in_;
    const NameSet& allowed_;
    std::size_t pos_ = 0;
    std::int32_t rootId_ = 0;
    std::uint64_t budget_;
    std::size_t docBudget_;
    int depth_ = 0;
    int nest_ = 0;
    std::size_t denseLimit_;
    std::size_t outstanding_ = 0;  // notes whose record has not come yet
    // Per thread, reused from one read to the next.
    struct Scratch {
        std::vector<Slot> ids;       // by id, for 0 < id < denseLimit_
        std::vector<Slot> valueIds;  // by -id, for the value types written in place
        std::unordered_map<std::int32_t, Slot> otherIds;
        std::vector<Note> notes;
        // The class records read, the first `classCount` in use; the rest are kept for the
        // next read with their room, so that a table's few classes allocate nothing again.
        std::vector<std::unique_ptr<ClassMeta>> classes;
        std::size_t classCount = 0;
        std::vector<std::string_view> strings;
        std::vector<Fixup> items;  // Items slots: the reader of the empty items
        bool busy = false;
    };
    static Scratch& ThreadScratch();
    Scratch own_;       // when a read runs inside another on the same thread
    Scratch* scratch_;  // the thread's or own_
    std::vector<Note>& fixups_;
    std::vector<Slot>* ids_;
    std::vector<Slot>* valueIds_;
};

}  // namespace engine::nrbf
