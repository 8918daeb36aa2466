/*
 * Turns the bytes of a stream into a Document in one forward pass, and keeps the buffers of one
 * discarded document per thread for the next pass. Reader::Run reads the header, then loops: with
 * no frame open it takes a top-level record, otherwise it moves the innermost frame on by raw
 * members or one nested record. Reading an object registers its node and may push a frame, so its
 * contents are read by later turns of the loop, not by the call that found it. Values go straight
 * into a class's run, or through the shared elements_ stack for arrays of records. References may
 * point forward, so they are collected and checked once the stream has ended. Every error is
 * thrown as a Failure, which ParseDocument turns into a failed Result.
 */
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/Failure.h"
#include "engine/nrbf/TypeName.h"
#include "engine/nrbf/Utf8.h"

// Reads a stream into a Document without recursion: records that nest (a class inside a
// class member, an object inside an array) are followed with an explicit stack of frames, each
// frame counting the members or elements still to come.
namespace engine::nrbf {

namespace {

// The most dimensions a BinaryArray may declare, the same limit .NET sets on its arrays. It also
// bounds the loops that read lengths and lower bounds.
constexpr int kMaxRank = 32;

// Includes the two class records without types, although they can't be read: they pass this test
// so that ReadObject rejects them with its own message instead of one about where they stand.
bool IsObjectRecord(RecordType t) {
    switch (t) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

std::string Num(std::int64_t v) {
    return std::to_string(v);
}

// The buffers of the document this thread let go of last (see RecycleDocument), emptied.
struct Spare {
    // Its vectors have no elements but keep their capacity, and its plain fields hold their
    // defaults.
    Document doc;
    // Kept apart from doc because a new document must start with no value blocks; Allocate hands
    // these over one at a time.
    std::vector<std::vector<Value>> blocks;
    // True only between a RecycleDocument that kept its document and the next Reader on this
    // thread.
    bool held = false;
};

// One per thread, so taking and returning the spare needs no lock.
Spare& ThreadSpare() {
    thread_local Spare spare;
    return spare;
}

// A document whose buffers take more than this is freed, not kept for the next parse.
constexpr std::size_t kMaxSpareBytes = 4u << 20;

// Good for one run: Run moves the document out, and the stack, ids and references are never reset.
class Reader {
  public:
    // Takes the thread's spare, if there is one, and marks it as gone, so a second Reader on the
    // thread starts with fresh buffers rather than moved-from ones.
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {
        Spare& spare = ThreadSpare();
        if (spare.held) {
            doc_ = std::move(spare.doc);
            freeBlocks_ = std::move(spare.blocks);
            spare.held = false;
        }
    }

    // Drives the parse to MessageEnd, then makes the checks that need the whole stream: no bytes
    // left over, the root present, every reference resolved.
    Document Run() {
        // Most records take 9 bytes or more: a guess that saves some growing, never a bound.
        std::size_t guess = std::min<std::size_t>(in_.size() / 24, 1 << 16);
        doc_.nodes.reserve(guess);
        // An object record takes 5 bytes or more, so ids up to a fifth of the size fit the tables
        // for any stream that numbers its objects from 1 (or -1, for the value types written in
        // place, such as the key/value pairs of a dictionary); each table costs at most the
        // input's size in memory.
        denseLimit_ = in_.size() / 5 + 2;
        // Must happen before any text is read: string nodes keep views into this copy. Changing
        // source after this point would leave those views dangling.
        doc_.source.assign(in_.begin(), in_.end());
        budget_ = kMemoryFactor * in_.size() + kMemorySlack;
        ReadHeader();
        for (;;) {
            // With no frame open, the next record stands at the top level. Only a library,
            // MessageEnd or an object record is accepted here.
            if (stack_.empty()) {
                std::size_t at = pos_;
                RecordType t = ReadRecordType();
                if (t == RecordType::BinaryLibrary) {
                    ReadLibrary(at);
                    continue;
                }
                if (t == RecordType::MessageEnd) {
                    // Libraries that no object record followed belong to the end of the stream, so
                    // that a writer can put them back in the same place.
                    doc_.librariesBeforeEnd = std::move(pending_);
                    pending_.clear();
                    break;
                }
                if (!IsObjectRecord(t))
                    Fail(at, std::string(RecordTypeName(t)) + " cannot stand at the top level");
                doc_.topLevel.push_back(ReadObject(t, at));
                continue;
            }
            // The frame is passed on by index: reading a nested object can push onto stack_ and
            // move its storage, after which f would dangle.
            std::size_t fi = stack_.size() - 1;
            Frame& f = stack_[fi];
            // Frames finish innermost first. An array's elements lie at the tail of elements_, so
            // Close must move them out before the parent adds more. It also has to run before the
            // pop, since f lives in the popped slot.
            if (f.next >= f.total) {
                Close(f);
                stack_.pop_back();
                continue;
            }
            if (!f.array) {
                // The members written raw, up to the next one that is a record of its own.
                Node& node = doc_.nodes[f.node];
                const ClassInfo& info = doc_.classes[static_cast<std::size_t>(node.classIndex)];
                // Raw members add no node, class or frame, so node, info and f stay valid through
                // the loop. For members Int32, Int32, String it reads two values and stops with
                // next at 2, leaving the string to ReadNested.
                while (f.next < f.total) {
                    const MemberType& type = info.memberTypes[static_cast<std::size_t>(f.next)];
                    if (type.binary != BinaryType::Primitive) break;
                    Spend(sizeof(Value), pos_);
                    ReadPrimitive(node.values[static_cast<std::size_t>(f.next)], type.primitive,
                                  RecordType::MessageEnd, pos_);
                    ++f.next;
                }
                // When the last member was raw there is no record left to read for this frame; the
                // next turn closes it.
                if (f.next >= f.total) continue;
            }
            ReadNested(fi);
        }
        if (pos_ != in_.size())
            Fail(pos_, Num(static_cast<std::int64_t>(in_.size() - pos_)) + " bytes follow MessageEnd");
        // The root may come anywhere in the stream, so it can only be missed at the end. Offset 1
        // is where the header holds its id.
        if (!doc_.Find(doc_.rootId)) Fail(1, "the root object " + Num(doc_.rootId) + " never comes");
        // Each entry carries the offset of the reference record, so the error points at the
        // reference rather than at the end. A library id gets a message of its own, because that
        // id does exist but names no object.
        for (const auto& [id, at] : refs_) {
            if (doc_.Find(id)) continue;
            if (IsLibrary(id)) Fail(at, "reference to library " + Num(id) + " where an object belongs");
            Fail(at, "reference to object " + Num(id) + " that never comes");
        }
        doc_.size = pos_;
        // Moving the vectors keeps their heap storage, so the text views and value runs inside the
        // nodes stay valid.
        return std::move(doc_);
    }

  private:
    // A class or array whose contents are still being read. The node is held by index because
    // doc_.nodes can reallocate while the frame is open. next and total count members or elements,
    // so a run of five nulls moves next by five.
    struct Frame {
        std::uint32_t node;
        std::int64_t next;
        std::int64_t total;
        bool array;
        std::size_t start;  // an array's: where its elements begin in elements_
    };

    // A run of `n` values in the document's blocks. A block never grows past the room it was
    // made with, so the runs handed out stay put.
    std::span<Value> Allocate(std::size_t n) {
        // An empty class or array gets an empty span and takes no block.
        if (n == 0) return {};
        auto& blocks = doc_.valueBlocks;
        // Only the last block is tried. With 2000 of 2048 values used, a request for 100 opens a
        // new block and the 48 left over stay unused. Of the recycled blocks, too, only the last
        // is looked at; if it is too small, a new one is made.
        if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < n) {
            if (!freeBlocks_.empty() && freeBlocks_.back().capacity() >= n) {
                blocks.push_back(std::move(freeBlocks_.back()));
                freeBlocks_.pop_back();
            } else {
                blocks.emplace_back().reserve(std::max(kValueBlock, n));
            }
        }
        std::vector<Value>& block = blocks.back();
        std::size_t first = block.size();
        // Stays within the reserved capacity, so nothing moves, and the new values are default
        // ones, as ReadPrimitive expects.
        block.resize(first + n);
        return std::span<Value>(block.data() + first, n);
    }
    // Counted in values, not bytes. A longer run gets a block of exactly its own length reserved.
    static constexpr std::size_t kValueBlock = 2048;

    // A class record's values fill the run it got when it started. An array's elements (where a
    // run of nulls stands for several, so their number is known only at the end) collect in
    // elements_ and move into a run of their own when the array is done.
    void Close(const Frame& f) {
        if (!f.array) return;
        // The run may be shorter than elementCount: an array of 5 written as a reference, a run of
        // 3 nulls and a reference gives 3 values.
        std::span<Value> run = Allocate(elements_.size() - f.start);
        std::copy(elements_.begin() + static_cast<std::ptrdiff_t>(f.start), elements_.end(), run.begin());
        doc_.nodes[f.node].values = run;
        // Cuts elements_ back to where this array began, which leaves the enclosing array's
        // elements on top again.
        elements_.resize(f.start);
    }

    // The single way out for bad input. `at` is the byte offset reported with the message, so
    // callers save pos_ before reading the field they may reject.
    [[noreturn]] void Fail(std::size_t at, std::string what) const { throw Failure(std::move(what), at); }

    // The document may take at most kMemoryFactor bytes per byte of stream (plus a little), so
    // that a crafted stream of tiny records cannot make it many times larger than itself.
    static constexpr std::size_t kMemoryFactor = 16;
    static constexpr std::size_t kMemorySlack = 1 << 16;
    // Compares before subtracting, since budget_ is unsigned and would wrap round to a huge
    // allowance.
    void Spend(std::size_t bytes, std::size_t at) {
        if (bytes > budget_) OverBudget(at);
        budget_ -= bytes;
    }
    [[noreturn, gnu::noinline]] void OverBudget(std::size_t at) const {
        Fail(at, "the records take more than " + Num(static_cast<std::int64_t>(kMemoryFactor)) +
                     " times the stream's size in memory");
    }

    // Relies on pos_ never passing the end of in_, or the subtraction would wrap. Each advance of
    // pos_ must therefore be preceded by a check of its length.
    std::size_t Left() const { return in_.size() - pos_; }
    void Need(std::size_t n, const char* what) const {
        if (Left() < n) Fail(pos_, std::string("stream ends inside ") + what);
    }
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return in_[pos_++];
    }
    // memcpy is used because the field may lie at an unaligned address. The bytes are taken in the
    // host's order, so the host must be little-endian like the stream.
    std::int32_t I32(const char* what) {
        Need(4, what);
        std::int32_t v;
        std::memcpy(&v, in_.data() + pos_, 4);
        pos_ += 4;
        return v;
    }
    // A non-negative count or length.
    std::int32_t Count(const char* what) {
        std::size_t at = pos_;
        std::int32_t n = I32(what);
        if (n < 0) Fail(at, std::string("negative ") + what + " " + Num(n));
        return n;
    }
    std::string Text(const char* what) { return std::string(TextView(what)); }
    // A text in place, in the document's copy of the stream.
    std::string_view TextView(const char* what) {
        // The length comes in groups of 7 bits, lowest first, with the high bit set on all but the
        // last byte: AC 02 gives 0x2C + (2 << 7) = 300.
        std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = U8(what);
            // The fifth byte may add only 3 more bits, which keeps the length at 2^31 - 1 or less.
            // The test also rejects a continuation bit there, so the loop ends after five bytes at
            // most.
            if (shift == 28 && b > 0x07) Fail(at, std::string("length of ") + what + " is out of range");
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > Left())
            Fail(at, std::string("length ") + Num(length) + " of " + what + " exceeds the " +
                         Num(static_cast<std::int64_t>(Left())) + " bytes left");
        // Points into doc_.source and not in_: both hold the same bytes at the same offsets, but
        // only the copy lives as long as the document.
        std::string_view text(reinterpret_cast<const char*>(doc_.source.data() + pos_), length);
        if (!IsValidUtf8(text)) Fail(pos_, std::string("invalid UTF-8 in ") + what);
        pos_ += length;
        return text;
    }

    RecordType ReadRecordType() {
        std::size_t at = pos_;
        std::uint8_t b = U8("a record type");
        // Accepts 0 to 17, 21 and 22, so the cast below yields only values from those ranges.
        if (b > 22 || (b > 17 && b < 21)) Fail(at, "unknown record type " + Num(b));
        return static_cast<RecordType>(b);
    }

    // The fixed 17 bytes: a zero record type, then four 32-bit fields at offsets 1, 5, 9 and 13.
    // The offsets 1 and 9 in the errors are those of the root id and the major version.
    void ReadHeader() {
        if (in_.empty()) Fail(0, "empty stream");
        if (in_[0] != 0) Fail(0, "not a binary-formatter stream (first byte " + Num(in_[0]) + ")");
        pos_ = 1;
        doc_.rootId = I32("the header");
        doc_.headerId = I32("the header");
        doc_.majorVersion = I32("the header");
        doc_.minorVersion = I32("the header");
        if (doc_.majorVersion != 1 || doc_.minorVersion != 0)
            Fail(9, "unsupported format version " + Num(doc_.majorVersion) + "." + Num(doc_.minorVersion));
        if (doc_.rootId == 0) Fail(1, "root id 0");
    }

    // Objects and libraries share one set of ids. This must run before the id is registered, or
    // the record would clash with itself. Negative ids are allowed; 0 is not.
    void ClaimId(std::int32_t id, std::size_t at) {
        if (id == 0) Fail(at, "object id 0");
        if (doc_.Find(id) || IsLibrary(id)) Fail(at, "id " + Num(id) + " is used twice");
    }

    // Reads the record after its type byte. From here on the id can be named by a class or member
    // type, and the library waits in pending_ for the object record that follows.
    void ReadLibrary(std::size_t at) {
        Library lib;
        lib.offset = static_cast<std::uint32_t>(at);
        lib.id = I32("a library record");
        ClaimId(lib.id, at);
        lib.name = Text("a library name");
        libraryIds_.insert(lib.id);
        // Keeps the first four ids only; beyond that IsLibrary goes by the set.
        if (fewLibraries_.size() < kFewLibraries) fewLibraries_.push_back(lib.id);
        // The index the library is about to get, so it has to be taken before the push.
        pending_.push_back(static_cast<std::int32_t>(doc_.libraries.size()));
        doc_.libraries.push_back(std::move(lib));
    }

    // A Document can note libraries only before a node or before MessageEnd. Ahead of a null, a
    // reference or a boxed primitive their place would be lost, so such a stream is refused.
    void NoPendingLibraries(std::size_t at, RecordType t) const {
        if (!pending_.empty())
            Fail(at, std::string("a library record may precede an object record, not ") + RecordTypeName(t));
    }

    // Libraries, unlike objects, can't be referred to ahead of their record, so the check is made
    // at once.
    std::int32_t LibraryRef(const char* what) {
        std::size_t at = pos_;
        std::int32_t id = I32(what);
        if (!IsLibrary(id)) Fail(at, "library " + Num(id) + " is not declared before its use");
        return id;
    }

    PrimitiveType PrimitiveCode(const char* what) {
        std::size_t at = pos_;
        std::uint8_t b = U8(what);
        if (!IsValuePrimitive(b)) Fail(at, "invalid primitive type " + Num(b));
        return static_cast<PrimitiveType>(b);
    }

    // Reads what follows a type's kind byte: a primitive code, a class name, a class name with its
    // library, or nothing for the other kinds.
    MemberType TypeInfo(BinaryType binary) {
        MemberType m;
        m.binary = binary;
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                m.primitive = PrimitiveCode("a member type");
                break;
            case BinaryType::SystemClass:
                m.className = Text("a member class name");
                break;
            case BinaryType::Class:
                m.className = Text("a member class name");
                m.libraryId = LibraryRef("a member class");
                break;
            default:
                break;
        }
        return m;
    }

    BinaryType BinaryCode(const char* what) {
        std::size_t at = pos_;
        std::uint8_t b = U8(what);
        if (b > 7) Fail(at, "unknown member type kind " + Num(b));
        return static_cast<BinaryType>(b);
    }

    // Reads into a value fresh from its default.
    void ReadPrimitive(Value& v, PrimitiveType type, RecordType form, std::size_t at) {
        v.kind = ValueKind::Primitive;
        v.primitive = type;
        v.record = form;
        v.offset = static_cast<std::uint32_t>(at);
        const int size = PrimitiveSize(type);
        // Size 0 marks the types whose length shows only in their content.
        if (size == 0) return ReadSizedByContent(v, type, at);
        // The type's name is looked up only on failure; Need repeats the test and throws.
        if (Left() < static_cast<std::size_t>(size))
            Need(static_cast<std::size_t>(size), PrimitiveTypeName(type));
        const std::uint8_t* p = in_.data() + pos_;
        switch (size) {
            case 1:
                v.bits = *p;
                break;
            case 2: {
                std::uint16_t x;
                std::memcpy(&x, p, 2);
                v.bits = x;
                break;
            }
            case 4: {
                std::uint32_t x;
                std::memcpy(&x, p, 4);
                v.bits = x;
                break;
            }
            // Takes 8 bytes for any size not listed above, so PrimitiveSize must return nothing
            // but 0, 1, 2, 4 or 8 for a value type.
            default:
                std::memcpy(&v.bits, p, 8);
                break;
        }
        pos_ += static_cast<std::size_t>(size);
    }

    // A Char (one UTF-8 character) or a Decimal (a text).
    [[gnu::noinline]] void ReadSizedByContent(Value& v, PrimitiveType type, std::size_t at) {
        if (type == PrimitiveType::Char) {
            Need(1, "a Char");
            int n =
                Utf8CharLength(std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), Left()));
            if (n == 0) Fail(pos_, "invalid UTF-8 in a Char");
            // Fills only the low n bytes; the rest must already be zero, which is why v has to be
            // fresh. For é, bytes C3 A9, bits becomes 0xA9C3 and index becomes 2.
            std::memcpy(&v.bits, in_.data() + pos_, static_cast<std::size_t>(n));
            v.index = n;
            pos_ += static_cast<std::size_t>(n);
        } else if (type == PrimitiveType::Decimal) {
            // The position the text takes in the push below. The text is checked as UTF-8 but not
            // as a number.
            v.index = static_cast<std::int32_t>(doc_.texts.size());
            doc_.texts.push_back(Text("a Decimal"));
        } else {
            Fail(at, std::string("primitive type ") + PrimitiveTypeName(type) + " cannot hold a value");
        }
    }

    // Fixed-size elements are copied as one block into raw and leave node.values empty; Char and
    // Decimal elements become one Value each. Neither adds a node, so the reference to node stays
    // valid throughout.
    void ReadRawElements(Node& node, PrimitiveType type, std::int64_t count) {
        if (int size = PrimitiveSize(type)) {
            // Can't overflow: count is at most 2^31 - 1 and the sizes are a few bytes. The product
            // is compared with the bytes left before anything is allocated, so 1000 Int32 elements
            // need 4000 bytes to be there.
            std::uint64_t bytes = static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(size);
            if (bytes > Left())
                Fail(node.offset, "array of " + Num(count) + " " + PrimitiveTypeName(type) + " needs " +
                                      Num(static_cast<std::int64_t>(bytes)) + " bytes, " +
                                      Num(static_cast<std::int64_t>(Left())) + " are left");
            node.array->raw.assign(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                   in_.begin() + static_cast<std::ptrdiff_t>(pos_ + bytes));
            pos_ += bytes;
        } else {
            // Char and Decimal take at least a byte each.
            if (static_cast<std::uint64_t>(count) > Left())
                Fail(node.offset, "array of " + Num(count) + " elements is longer than the stream");
            // Charged before Allocate, so that an array over the budget fails without taking the
            // memory.
            Spend(static_cast<std::size_t>(count) * sizeof(Value), node.offset);
            // Nothing nests in these elements: they fill their run at once.
            node.values = Allocate(static_cast<std::size_t>(count));
            for (Value& v : node.values)
                ReadPrimitive(v, type, RecordType::MessageEnd, pos_);
        }
    }

    // Registers an object record and returns its index, not a reference, because a later node can
    // move them all. Callers read the record's own fields first and attach them afterwards.
    std::uint32_t NewNode(RecordType t, std::size_t at, std::int32_t id) {
        ClaimId(id, at);
        auto index = static_cast<std::uint32_t>(doc_.nodes.size());
        Node& node = doc_.nodes.emplace_back();
        node.record = t;
        node.id = id;
        node.offset = static_cast<std::uint32_t>(at);
        // Hands the waiting libraries to this node; the clear below puts the moved-from vector in
        // a known state.
        node.librariesBefore = std::move(pending_);
        pending_.clear();
        // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32
        // bits.
        const auto magnitude = static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
        // Find looks in the map only for magnitudes past the table's current size. This split
        // keeps that right: an id under the limit is never in the map, and no table grows past the
        // limit.
        if (magnitude < denseLimit_) {
            std::vector<std::uint32_t>& table = id < 0 ? doc_.denseValueIds : doc_.denseIds;
            // Doubles, but stops at the limit. With a limit of 22 and a table of 16, id 16 asks
            // for max(17, 32) and gets 22 slots, still enough because the magnitude is below the
            // limit. New slots are 0, meaning no node.
            if (magnitude >= table.size())
                table.resize(std::min(denseLimit_, std::max<std::size_t>(magnitude + 1, table.size() * 2)));
            table[magnitude] = index + 1;
        } else {
            doc_.byId.emplace(id, index);
        }
        Spend(sizeof(Node), at);
        return index;
    }

    void PushFrame(std::uint32_t node, std::int64_t total, bool array) {
        // An empty class or array is complete as soon as its header is read and needs no frame.
        if (total <= 0) return;
        // The elements of a short array are charged at once; a long one is charged as it is read,
        // so that a declared length costs no memory its elements do not fill.
        if (array) {
            std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(total), 1024);
            Spend(room * sizeof(Value), doc_.nodes[node].offset);
        }
        // elements_.size() marks where this array's elements will begin. When the array is itself
        // an element, ReadNested has already pushed its placeholder, so the start lies just past
        // it.
        stack_.push_back(Frame{node, 0, total, array, elements_.size()});
    }

    // Reads the metadata in stream order into a local ClassInfo and creates the node only when all
    // of it is valid. The member values are left to the frame pushed at the end.
    std::uint32_t ReadClass(RecordType t, std::size_t at) {
        std::int32_t id = I32("a class record");
        ClassInfo info;
        info.objectId = id;
        info.offset = static_cast<std::uint32_t>(at);
        info.name = Text("a class name");
        info.normalizedName = NormalizeTypeName(info.name).value_or("");
        std::size_t countAt = pos_;
        std::int32_t count = Count("member count");
        // Each member name takes at least its length byte, so a count above the bytes left can't
        // be genuine. This keeps the reserve below in proportion to the stream.
        if (static_cast<std::size_t>(count) > Left())
            Fail(countAt, "member count " + Num(count) + " exceeds the bytes left");
        info.memberNames.reserve(static_cast<std::size_t>(count));
        // A class of a few members is checked for a name given twice by comparing, a larger one
        // through a set.
        constexpr std::int32_t kFewMembers = 32;
        std::unordered_set<std::string> seen;
        for (std::int32_t i = 0; i < count; ++i) {
            std::size_t nameAt = pos_;
            info.memberNames.push_back(Text("a member name"));
            const std::string& name = info.memberNames.back();
            // The name has just been added, so the search leaves out the last entry; otherwise
            // every name would match itself.
            bool twice = count <= kFewMembers
                             ? std::find(info.memberNames.begin(), info.memberNames.end() - 1, name) !=
                                   info.memberNames.end() - 1
                             : !seen.insert(name).second;
            if (twice) Fail(nameAt, "member '" + name + "' appears twice in " + info.name);
        }
        Need(static_cast<std::size_t>(count), "the member types");
        // The kind bytes of all members come first, then the extra data of those that have any, so
        // the kinds are collected before TypeInfo reads on.
        std::vector<BinaryType> kinds;
        kinds.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i)
            kinds.push_back(BinaryCode("the member types"));
        info.memberTypes.reserve(static_cast<std::size_t>(count));
        for (BinaryType k : kinds)
            info.memberTypes.push_back(TypeInfo(k));
        // Only this record type carries a library id after the member types; a system class keeps
        // 0.
        if (t == RecordType::ClassWithMembersAndTypes) info.libraryId = LibraryRef("a class record");

        std::uint32_t index = NewNode(t, at, id);
        Node& node = doc_.nodes[index];
        // The index the class gets from the push below.
        node.classIndex = static_cast<std::int32_t>(doc_.classes.size());
        node.values = Allocate(static_cast<std::size_t>(count));
        doc_.classes.push_back(std::move(info));
        PushFrame(index, count, false);
        return index;
    }

    // Creates an object with the layout of an earlier one. The lender may itself be a ClassWithId,
    // since its classIndex leads to the same ClassInfo. Looking it up before NewNode also means
    // that a record naming its own id is refused.
    std::uint32_t ReadClassWithId(std::size_t at) {
        std::int32_t id = I32("a ClassWithId record");
        std::size_t metaAt = pos_;
        std::int32_t meta = I32("a ClassWithId record");
        // Any earlier class record can lend its metadata.
        const Node* source = doc_.Find(meta);
        if (!source || !source->IsClass())
            Fail(metaAt,
                 "ClassWithId refers to class metadata " + Num(meta) + ", which no earlier record carries");
        // Copied out now because NewNode may reallocate doc_.nodes and leave source dangling.
        std::int32_t classIndex = source->classIndex;
        std::uint32_t index = NewNode(RecordType::ClassWithId, at, id);
        Node& node = doc_.nodes[index];
        node.classIndex = classIndex;
        node.metadataId = meta;
        auto count =
            static_cast<std::int64_t>(doc_.classes[static_cast<std::size_t>(classIndex)].memberNames.size());
        node.values = Allocate(static_cast<std::size_t>(count));
        PushFrame(index, count, false);
        return index;
    }

    // The general array record, with any rank, optional lower bounds and a declared element type.
    // Header fields are gathered in locals and moved into the node once they are all read.
    std::uint32_t ReadBinaryArray(std::size_t at) {
        std::int32_t id = I32("an array record");
        std::size_t kindAt = pos_;
        std::uint8_t kind = U8("an array record");
        if (kind > 5) Fail(kindAt, "unknown array kind " + Num(kind));
        auto arrayType = static_cast<BinaryArrayType>(kind);
        std::size_t rankAt = pos_;
        std::int32_t rank = I32("an array record");
        // These kinds have exactly one dimension; the rectangular ones may have up to kMaxRank.
        bool single = arrayType == BinaryArrayType::Single || arrayType == BinaryArrayType::SingleOffset ||
                      arrayType == BinaryArrayType::Jagged || arrayType == BinaryArrayType::JaggedOffset;
        if (rank < 1 || rank > kMaxRank || (single && rank != 1))
            Fail(rankAt, "invalid rank " + Num(rank) + " for a " + BinaryArrayTypeName(arrayType) + " array");
        std::vector<std::int32_t> lengths;
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            lengths.push_back(Count("array length"));
            // Checked after each factor, so both operands stay below 2^31 and the 64-bit product
            // can't overflow. Lengths 70000 and 70000 give 4.9 billion and fail.
            total *= lengths.back();
            if (total > INT32_MAX) Fail(rankAt, "array of more than 2^31 elements");
        }
        std::vector<std::int32_t> lowerBounds;
        // Kinds 3 to 5 are the offset forms, the only ones that store a lower bound per dimension.
        // Bounds may be negative, hence I32 and not Count.
        if (kind >= 3)
            for (std::int32_t i = 0; i < rank; ++i)
                lowerBounds.push_back(I32("array lower bounds"));
        MemberType element = TypeInfo(BinaryCode("an array element type"));

        std::uint32_t index = NewNode(RecordType::BinaryArray, at, id);
        Node& node = doc_.nodes[index];
        node.array = std::make_unique<ArrayInfo>();
        node.array->arrayType = arrayType;
        node.array->lengths = std::move(lengths);
        node.array->lowerBounds = std::move(lowerBounds);
        node.array->elementType = std::move(element);
        node.array->elementCount = total;
        // Primitive elements follow with no record types of their own and are read here; others
        // are records and go through a frame.
        if (node.array->elementType.binary == BinaryType::Primitive)
            ReadRawElements(node, node.array->elementType.primitive, total);
        else
            PushFrame(index, total, true);
        return index;
    }

    // Reads the record after its type byte and returns its node index. For a class, or an array of
    // records, the members or elements are still unread on return, with a frame waiting for them
    // unless there are none.
    std::uint32_t ReadObject(RecordType t, std::size_t at) {
        switch (t) {
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(t, at);
            case RecordType::ClassWithId:
                return ReadClassWithId(at);
            case RecordType::BinaryObjectString: {
                std::int32_t id = I32("a string record");
                std::string_view text = TextView("a string");
                std::uint32_t index = NewNode(t, at, id);
                doc_.nodes[index].text = text;
                return index;
            }
            case RecordType::ArraySinglePrimitive: {
                std::int32_t id = I32("an array record");
                std::int32_t length = Count("array length");
                PrimitiveType type = PrimitiveCode("an array record");
                std::uint32_t index = NewNode(t, at, id);
                Node& node = doc_.nodes[index];
                node.array = std::make_unique<ArrayInfo>();
                node.array->lengths = {length};
                node.array->elementCount = length;
                node.array->elementType.binary = BinaryType::Primitive;
                node.array->elementType.primitive = type;
                ReadRawElements(node, type, length);
                return index;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                std::int32_t id = I32("an array record");
                std::int32_t length = Count("array length");
                std::uint32_t index = NewNode(t, at, id);
                Node& node = doc_.nodes[index];
                node.array = std::make_unique<ArrayInfo>();
                node.array->lengths = {length};
                node.array->elementCount = length;
                // These records declare no element type; it follows from the record type.
                node.array->elementType.binary =
                    t == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                PushFrame(index, length, true);
                return index;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(at);
            default:
                Fail(at,
                     std::string(RecordTypeName(t)) + " records are not supported (members without types)");
        }
    }

    // One member or element that is a record: a reference, a null (or a run of them in an
    // array), a boxed primitive, or an object record written in place.
    void ReadNested(std::size_t frameIndex) {
        std::size_t at = pos_;
        RecordType t = ReadRecordType();
        // Libraries may come before a nested object. `at` moves along with them, so the offset
        // kept is that of the record itself.
        while (t == RecordType::BinaryLibrary) {
            ReadLibrary(at);
            at = pos_;
            t = ReadRecordType();
        }
        // Copied by value, since the frame may move once ReadObject pushes another.
        bool inArray = stack_[frameIndex].array;
        std::int64_t left = stack_[frameIndex].total - stack_[frameIndex].next;
        Value v;
        v.offset = static_cast<std::uint32_t>(at);
        std::int64_t covers = 1;
        switch (t) {
            case RecordType::MemberReference:
                NoPendingLibraries(at, t);
                v.kind = ValueKind::Reference;
                v.index = I32("a reference");
                // Not looked up yet, as the target may come later; Run checks it after MessageEnd.
                refs_.emplace_back(v.index, at);
                break;
            case RecordType::ObjectNull:
                NoPendingLibraries(at, t);
                v.kind = ValueKind::Null;
                v.record = t;
                break;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                NoPendingLibraries(at, t);
                if (!inArray) Fail(at, "a run of nulls among class members");
                std::int64_t n =
                    t == RecordType::ObjectNullMultiple256 ? U8("a null run") : I32("a null run");
                if (n < 1) Fail(at, "null run of " + Num(n));
                // Keeps next from passing total. At element 7 of 10 a run of 3 is accepted and one
                // of 4 fails.
                if (n > left)
                    Fail(at, "null run of " + Num(n) + " is longer than the " + Num(left) + " elements left");
                v.kind = ValueKind::Null;
                v.record = t;
                // The whole run stays one Value, which keeps the record as written, while covers
                // moves the frame by n.
                v.index = static_cast<std::int32_t>(n);
                covers = n;
                break;
            }
            case RecordType::MemberPrimitiveTyped: {
                NoPendingLibraries(at, t);
                PrimitiveType type = PrimitiveCode("a boxed primitive");
                ReadPrimitive(v, type, t, at);
                break;
            }
            default: {
                if (!IsObjectRecord(t))
                    Fail(at, std::string(RecordTypeName(t)) + " cannot stand inside " +
                                 (inArray ? "an array" : "a class"));
                // Counts the frames already open, so at the limit any nested object record fails,
                // even a string, which would open no frame.
                if (stack_.size() >= static_cast<std::size_t>(kMaxDepth))
                    Fail(at, "records nested deeper than " + Num(kMaxDepth) + " levels");
                v.kind = ValueKind::Object;
                // An array's element takes its place before the object's own elements follow it.
                std::size_t slot = elements_.size();
                // Without this placeholder a nested array would record its start here, and its
                // elements would be closed off together with the parent's slot. It is overwritten
                // below once the node index is known.
                if (inArray) elements_.push_back(v);
                v.index = static_cast<std::int32_t>(ReadObject(t, at));
                // Fetched only now: ReadObject may have pushed a frame and moved the stack.
                Frame& f = stack_[frameIndex];
                Spend(sizeof(Value), at);
                if (inArray)
                    elements_[slot] = v;
                else
                    doc_.nodes[f.node].values[static_cast<std::size_t>(f.next)] = v;
                // Done before the nested object's contents are read, so when its frame is popped
                // the parent carries on with the next element.
                f.next += covers;
                return;
            }
        }
        Frame& f = stack_[frameIndex];
        Spend(sizeof(Value), at);
        if (inArray)
            elements_.push_back(v);
        else
            doc_.nodes[f.node].values[static_cast<std::size_t>(f.next)] = v;
        f.next += covers;
    }

    // The caller's bytes, used only while the parse runs; what the document keeps points into its
    // own copy.
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::size_t denseLimit_ = 0;
    std::size_t budget_ = 0;
    Document doc_;
    std::vector<std::vector<Value>> freeBlocks_;  // emptied blocks of a recycled document
    std::vector<Frame> stack_;
    std::vector<Value> elements_;        // the elements of the arrays whose frames are on the stack
    std::vector<std::int32_t> pending_;  // libraries read since the last object record
    std::unordered_set<std::int32_t> libraryIds_;
    // A stream names one library or a few: their ids are checked without hashing.
    static constexpr std::size_t kFewLibraries = 4;
    std::vector<std::int32_t> fewLibraries_;
    bool IsLibrary(std::int32_t id) const {
        // Up to four ids, fewLibraries_ holds them all, as ClaimId lets no id in twice. Past that
        // it is incomplete and only the set will do.
        if (libraryIds_.size() > kFewLibraries) return libraryIds_.count(id) != 0;
        return std::find(fewLibraries_.begin(), fewLibraries_.end(), id) != fewLibraries_.end();
    }
    // Target id and record offset of every reference, for the check at the end of Run.
    std::vector<std::pair<std::int32_t, std::size_t>> refs_;
};

}  // namespace

// Keeps at most one document per thread. If it is too large, or a spare is already held, the
// function returns without touching doc, and its memory goes when its owner lets go of it.
void RecycleDocument(Document&& doc) {
    // Adds up capacities, not sizes, since capacity is what would stay allocated. Only the main
    // buffers are counted.
    std::size_t bytes = doc.source.capacity() + doc.nodes.capacity() * sizeof(Node) +
                        (doc.denseIds.capacity() + doc.denseValueIds.capacity()) * sizeof(std::uint32_t);
    for (const auto& block : doc.valueBlocks)
        bytes += block.capacity() * sizeof(Value);
    Spare& spare = ThreadSpare();
    if (bytes > kMaxSpareBytes || spare.held) return;
    // Taken out before doc is moved as a whole, and cleared one by one: clear keeps the capacity
    // that Allocate tests for.
    spare.blocks = std::move(doc.valueBlocks);
    for (auto& block : spare.blocks)
        block.clear();
    spare.doc = std::move(doc);
    Document& kept = spare.doc;
    // Reset field by field, because assigning a new Document would free the buffers. A field added
    // to Document needs a line here too, or the next parse on this thread starts with its old
    // content.
    kept.source.clear();
    kept.rootId = 0;
    kept.headerId = -1;
    kept.majorVersion = 1;
    kept.minorVersion = 0;
    kept.nodes.clear();
    kept.topLevel.clear();
    kept.libraries.clear();
    kept.classes.clear();
    kept.librariesBeforeEnd.clear();
    kept.texts.clear();
    kept.valueBlocks.clear();
    kept.size = 0;
    // Clearing matters here: resize in NewNode zeroes only the slots it adds, and a leftover slot
    // would make Find return a node for an id not read yet.
    kept.denseIds.clear();
    kept.denseValueIds.clear();
    kept.byId.clear();
    spare.held = true;
}

// Only Failure becomes an error result; other exceptions, such as std::bad_alloc, pass through to
// the caller. A failed parse also gives up the recycled buffers it had taken, as they go with the
// Reader.
Result<Document> ParseDocument(std::span<const std::uint8_t> bytes) {
    try {
        return Reader(bytes).Run();
    } catch (const Failure& f) {
        return Result<Document>::Failure(f.Message());
    }
}

}  // namespace engine::nrbf
