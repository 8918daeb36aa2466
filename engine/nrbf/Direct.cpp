/*
 * Decodes an NRBF stream by walking the input bytes once, handing callers record heads, class
 * metadata, raw arrays and text without building a document. A read runs BeginRoot, then the
 * caller's requests for members, elements, classes and arrays, then Finish, which reads the
 * records that references pointed ahead to. The steps share a table of slots: an id starts Free,
 * and its slot then says what the id became, with an index into the notes, classes, strings or
 * items where one is needed. Those tables sit in scratch memory that the constructor claims and
 * the destructor empties. Texts and raw arrays are views into the input, which must outlive them.
 */
#include "engine/nrbf/Direct.h"

#include <bit>
#include <functional>
#include <string_view>

#include "engine/nrbf/TypeName.h"
#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

// The reference is to the calling thread's own counters, so they can be raised without a lock but
// show nothing of other threads.
DirectCounts& ThreadDirectCounts() {
    thread_local DirectCounts counts;
    return counts;
}

DirectReader::Scratch& DirectReader::ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// The limits grow with the input: 100 bytes give 4896 values, 67136 bytes of memory and a dense
// limit of 22 ids. Members are initialized in the order they are declared, so scratch_ is settled
// before fixups_, ids_ and valueIds_ are bound to its tables. A read begun while another holds the
// thread's scratch falls back to own_, as sharing would mix the ids of two streams.
DirectReader::DirectReader(std::span<const std::uint8_t> in, const NameSet& allowed)
    : in_(in),
      allowed_(allowed),
      // The binder's budget of values and the document's of memory, as they are set there.
      budget_(8 * static_cast<std::uint64_t>(in.size()) + 4096),
      docBudget_(16 * in.size() + (1 << 16)),
      denseLimit_(in.size() / 5 + 2),
      scratch_(ThreadScratch().busy ? &own_ : &ThreadScratch()),
      fixups_(scratch_->notes),
      ids_(&scratch_->ids),
      valueIds_(&scratch_->valueIds) {
    scratch_->busy = true;
}

// Runs after a refused read too, as NotDirect unwinds through it. Emptying the slot tables makes
// the next read's slots start Free, since growing them again zero-fills; the string views go
// because they point into an input that may not live on.
DirectReader::~DirectReader() {
    scratch_->ids.clear();
    scratch_->valueIds.clear();
    scratch_->otherIds.clear();
    scratch_->notes.clear();
    // What is kept for the next read is bounded, as a stream may hold any number of classes
    // of any number of members.
    constexpr std::size_t kKeptClasses = 64, kKeptMembers = 256;
    if (scratch_->classes.size() > kKeptClasses) scratch_->classes.resize(kKeptClasses);
    // Just the entries this read used are looked at. The resize above comes first, and with the
    // cap of 64 in the loop it keeps the index inside the vector.
    for (std::size_t i = 0; i < std::min(scratch_->classCount, kKeptClasses); ++i) {
        ClassMeta& meta = *scratch_->classes[i];
        if (meta.members.capacity() > kKeptMembers) meta.members = {};
        if (meta.normalized.capacity() > 4096) meta.normalized = {};
    }
    scratch_->classCount = 0;
    scratch_->strings.clear();
    scratch_->items.clear();
    scratch_->busy = false;
}

// The slow half of SlotOf, for ids the tables do not cover yet. Ids under the dense limit grow a
// vector, at least doubling it up to that limit; the others go to the hash map, so one huge id
// cannot force a huge table. With 1000 input bytes the limit is 202: id 10 on an empty table makes
// 11 slots, id 11 then makes 22, and id 500 goes to the map. Growth moves the slots, so a Slot
// reference must not be used after another SlotOf call.
DirectReader::Slot& DirectReader::OtherSlot(std::int32_t id) {
    // Widened before the negation, as the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const auto magnitude = static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
    if (magnitude < denseLimit_) {
        std::vector<Slot>& table = id < 0 ? scratch_->valueIds : scratch_->ids;
        if (magnitude >= table.size())
            table.resize(std::min(denseLimit_, std::max<std::size_t>(magnitude + 1, table.size() * 2)));
        return table[magnitude];
    }
    return scratch_->otherIds[id];
}

namespace {

// Whether a text of at most sixteen bytes at `at`, where sixteen bytes may be read, is plain
// ASCII, as most texts of a stream are (member names, the protected values' Base64): two words
// are read at once, the text's own bytes kept, and checked for a top bit.
bool ShortAscii(const std::uint8_t* at, std::size_t length) {
    // The masks below keep the low bytes of a word, which are the text's first bytes on a
    // little-endian machine alone. Answering false sends the caller to the full check.
    if constexpr (std::endian::native != std::endian::little) return false;
    if (length > 16) return false;
    // Three bytes give the mask 0xFFFFFF and none gives 0. Eight or more are handled apart because
    // shifting a 64-bit word by 64 is undefined.
    auto keep = [](std::size_t n) { return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1; };
    std::uint64_t low, high;
    std::memcpy(&low, at, 8);
    std::memcpy(&high, at + 8, 8);
    // A text of 11 bytes keeps all of the low word and three bytes of the high one, so whatever
    // follows the text cannot affect the answer.
    const std::uint64_t bits = (low & keep(length)) | (high & keep(length > 8 ? length - 8 : 0));
    return (bits & 0x8080808080808080u) == 0;
}

}  // namespace

// The text of `length` bytes at the position, checked.
inline std::string_view DirectReader::TextOf(std::size_t length) {
    // Compared with what is left rather than added to pos_, so a huge length cannot wrap around.
    if (length > Left()) Refuse();
    const std::uint8_t* const at = in_.data() + pos_;
    std::string_view text(reinterpret_cast<const char*>(at), length);
    // Most texts are short (member names, the protected values' Base64, table cells): the
    // check reads the input past a text's end, which it may, in place of copying the text.
    if (!(Left() >= 16 && ShortAscii(at, length)) && !IsValidUtf8Within(at, length, Left())) Refuse();
    pos_ += length;
    return text;
}

std::string_view DirectReader::Text() {
    // The usual text is under 128 bytes, its length one byte.
    if (Left() > 0 && in_[pos_] < 0x80) return TextOf(in_[pos_++]);
    // Longer lengths come in groups of seven bits, lowest first, with the top bit meaning that
    // another byte follows: 0xAC 0x02 is 44 + (2 << 7) = 300.
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t b = U8();
        // The fifth byte has room for three bits, which keeps the length within 0x7FFFFFFF. A
        // continuation bit here is refused by the same test, so the loop ends after five bytes at
        // most.
        if (shift == 28 && b > 0x07) Refuse();
        length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    return TextOf(length);
}

// The pointer leads into the cache, which a later call may clear, so the caller must copy the name
// before asking for another.
const std::string* DirectReader::KnownTypeName(std::string_view name) {
    // Every table blob names the same few classes, so the names are parsed once per thread:
    // the cache keeps each written name with its normalized form (empty when it does not
    // parse); it is bounded, as a stream may name any number of classes.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    thread_local std::unordered_map<std::string, std::string, Hash, std::equal_to<>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        if (cache.size() >= 4096) cache.clear();
        found = cache.emplace(std::string(name), NormalizeTypeName(name).value_or("")).first;
    }
    const std::string& normalized = found->second;
    // The allowed set is asked on every call and its answer is not cached, because the cache
    // outlives this reader and the next one may allow other names.
    if (normalized.empty() || !allowed_.names.count(normalized)) return nullptr;
    return &normalized;
}

RecordType DirectReader::RecordByte() {
    std::uint8_t b = U8();
    // Leaves 0 to 17, 21 and 22 as record types.
    if (b > 22 || (b > 17 && b < 21)) Refuse();
    return static_cast<RecordType>(b);
}

// A library's id must be new to the stream. Its name is checked as text and then dropped, since
// LibraryRef asks only whether the id is a library.
void DirectReader::Library() {
    std::int32_t id = I32();
    if (id == 0) Refuse();
    Slot& slot = SlotOf(id);
    if (slot.kind != SlotKind::Free) Refuse();
    slot.kind = SlotKind::Library;
    Text();
}

void DirectReader::LibraryRef() {
    std::int32_t id = I32();
    if (id == 0 || SlotOf(id).kind != SlotKind::Library) Refuse();
}

PrimitiveType DirectReader::PrimitiveCode() {
    std::uint8_t b = U8();
    if (!IsValuePrimitive(b)) Refuse();
    return static_cast<PrimitiveType>(b);
}

// Reads whatever follows a type code, which for most kinds is nothing. The class names are read to
// move past them and to check their text; they are not kept, and the member's own name is left
// empty for the caller.
DirectReader::Member DirectReader::TypeInfo(BinaryType binary) {
    Member m{{}, binary, PrimitiveType::None};
    switch (binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            m.primitive = PrimitiveCode();
            break;
        case BinaryType::SystemClass:
            Text();
            break;
        case BinaryType::Class:
            Text();
            LibraryRef();
            break;
        default:
            break;
    }
    return m;
}

// Leaves the id's slot untouched, because callers expect different states: NextValue wants it
// Free, Finish wants it Pending. Records that are not objects, such as a second header, are
// refused here.
DirectReader::Head DirectReader::ObjectHead(RecordType t, std::size_t at) {
    switch (t) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            break;
        default:
            Refuse();
    }
    Spend(sizeof(Node));
    std::int32_t id = I32();
    if (id == 0) Refuse();
    return Head{t, static_cast<std::uint32_t>(at), id};
}

// The header is 17 bytes: the type byte 0 and four 32-bit numbers. The first object after it, past
// any libraries, must carry the root id.
DirectReader::Head DirectReader::BeginRoot() {
    if (in_.empty() || in_[0] != 0) Refuse();
    pos_ = 1;
    rootId_ = I32();
    I32();  // the header id
    std::int32_t major = I32();
    std::int32_t minor = I32();
    if (major != 1 || minor != 0 || rootId_ == 0) Refuse();
    std::size_t at = 0;
    Head h = ObjectHead(RecordPastLibraries(at), at);
    if (h.id != rootId_) Refuse();
    SlotOf(h.id).kind = SlotKind::Object;
    return h;
}

RecordType DirectReader::RecordPastLibraries(std::size_t& at) {
    for (;;) {
        // Set again on each round, so it ends at the record returned and not at a library before
        // it. NextValue compares it with its own start to tell whether libraries were read.
        at = pos_;
        RecordType t = RecordByte();
        if (t != RecordType::BinaryLibrary) return t;
        Library();
    }
}

// Each top-level record must answer a note left by Defer or ForwardMember. Reading one may leave
// further notes, which later rounds of the loop settle.
void DirectReader::Finish() {
    for (;;) {
        std::size_t at = 0;
        RecordType t = RecordPastLibraries(at);
        if (t == RecordType::MessageEnd) break;
        Head h = ObjectHead(t, at);
        Slot& slot = SlotOf(h.id);
        if (slot.kind != SlotKind::Pending) Refuse();
        // Changed before the record is read, so that a second record with the same id no longer
        // finds a Pending slot and is refused.
        slot.kind = SlotKind::Object;
        // A copy, as the call below may add notes and so move the vector's contents.
        Note note = fixups_[slot.info];
        --outstanding_;
        // The record is read as the binder reads it through the reference: at the depth of
        // the object that referred to it, and at the top level of the stream.
        depth_ = note.depth;
        nest_ = 0;
        note.fn(*this, h, note.target, note.arg);
    }
    // Refuses bytes after the end record, and references whose object did not come.
    if (pos_ != in_.size() || outstanding_ != 0) Refuse();
}

// The id must be Free, so a second reference to an object still to come is refused unless the
// caller settles it through PendingFor or ShareItems first. `target` is kept as a plain address:
// what it points to must not move or die before Finish has read the record.
void DirectReader::Defer(std::int32_t id, Fixup fn, void* target, std::int64_t arg) {
    Slot& slot = SlotOf(id);
    if (slot.kind != SlotKind::Free) Refuse();
    slot.kind = SlotKind::Pending;
    slot.info = static_cast<std::uint32_t>(fixups_.size());
    fixups_.push_back(Note{fn, target, arg, depth_});
    ++outstanding_;
}

bool DirectReader::PendingFor(std::int32_t id, Fixup fn) {
    const Slot& slot = SlotOf(id);
    if (slot.kind != SlotKind::Pending) return false;
    const Note& note = fixups_[slot.info];
    return note.fn == fn && note.arg == 0;
}

// A ClassWithId record's slot holds the index of the class it borrows, so objects of one class
// record answer with the same metadata, and callers can compare pointers.
const DirectReader::ClassMeta* DirectReader::EarlierClass(std::int32_t id) {
    const Slot& slot = SlotOf(id);
    return slot.kind == SlotKind::Class ? scratch_->classes[slot.info].get() : nullptr;
}

// True when the record is either still to be read by `fn` or was marked by MarkItems with that
// same `fn`. The depth test and the charge match those of Enter, though nothing is entered.
bool DirectReader::ShareItems(std::int32_t id, Fixup fn) {
    if (!PendingFor(id, fn)) {
        const Slot& slot = SlotOf(id);
        if (slot.kind != SlotKind::Items || scratch_->items[slot.info] != fn) return false;
    }
    // What the binder's entering of the items costs this list.
    if (depth_ >= kMaxDepth) Refuse();
    Charge(1);
    return true;
}

void DirectReader::MarkItems(std::int32_t id, Fixup fn) {
    SlotOf(id) = Slot{SlotKind::Items, static_cast<std::uint32_t>(scratch_->items.size())};
    scratch_->items.push_back(fn);
}

// Sorts the next record into a Held and charges for one value. A reference ahead leaves its slot
// Free, so the caller has to pass it to Defer; an object written in place has its slot taken at
// once.
DirectReader::Next DirectReader::NextValue(bool inArray, std::int64_t left) {
    const std::size_t start = pos_;
    std::size_t at = 0;
    const RecordType t = RecordPastLibraries(at);
    // Libraries may stand before an object written in place, but not before a reference or a null,
    // which the cases below refuse.
    const bool libraries = at != start;
    Spend(sizeof(Value));
    Next n;
    switch (t) {
        case RecordType::MemberReference: {
            if (libraries) Refuse();
            std::int32_t id = I32();
            Slot& slot = SlotOf(id);
            if (slot.kind == SlotKind::Free) {
                n.kind = Kind::Forward;
                n.head = Head{t, static_cast<std::uint32_t>(at), id};
            } else if (slot.kind == SlotKind::String) {
                n.kind = Kind::String;
                n.text = scratch_->strings[slot.info];
            } else if (slot.kind == SlotKind::Library) {
                Refuse();
            } else {
                n.kind = Kind::Earlier;
                n.head = Head{t, static_cast<std::uint32_t>(at), id};
            }
            return n;
        }
        case RecordType::ObjectNull:
            if (libraries) Refuse();
            // A fresh Held already says Null.
            return n;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (libraries || !inArray) Refuse();
            std::int64_t count = t == RecordType::ObjectNullMultiple256 ? U8() : I32();
            // A run may not be empty or reach past the array: with 5 elements left, a count of 6
            // is refused.
            if (count < 1 || count > left) Refuse();
            n.kind = Kind::Nulls;
            n.nulls = count;
            return n;
        }
        default: {
            if (nest_ >= kMaxDepth) Refuse();
            n.kind = Kind::Object;
            n.head = ObjectHead(t, at);
            Slot& slot = SlotOf(n.head.id);
            if (slot.kind != SlotKind::Free) Refuse();
            // A provisional kind: ClassRecord and StringRecord replace it with Class or String,
            // while an array keeps it unless MarkItems is called.
            slot.kind = SlotKind::Object;
            return n;
        }
    }
}

bool DirectReader::InPlaceString(std::string_view& text) {
    // Five bytes are the type and the id. Answering false comes before any charge, so NextMember
    // can start over on the same record without paying twice.
    if (Left() < 5 || in_[pos_] != static_cast<std::uint8_t>(RecordType::BinaryObjectString)) return false;
    // What NextValue, ObjectHead and StringRecord charge and check for the record.
    Spend(sizeof(Value));
    if (nest_ >= kMaxDepth) Refuse();
    Spend(sizeof(Node));
    std::int32_t id;
    std::memcpy(&id, in_.data() + pos_ + 1, 4);
    if (id == 0) Refuse();
    // Still valid when it is written below, since reading the text touches none of the slot
    // tables.
    Slot& slot = SlotOf(id);
    if (slot.kind != SlotKind::Free) Refuse();
    pos_ += 5;
    // Kept in a local: the note below then copies it from registers, where a copy read back
    // from `text` would wait on the two stores just made to it.
    const std::string_view read = Left() > 0 && in_[pos_] < 0x80 ? TextOf(in_[pos_++]) : Text();
    slot = Slot{SlotKind::String, static_cast<std::uint32_t>(scratch_->strings.size())};
    scratch_->strings.push_back(read);
    text = read;
    return true;
}

bool DirectReader::ForwardMember(Fixup fn, void* target) {
    if (Left() < 5 || in_[pos_] != static_cast<std::uint8_t>(RecordType::MemberReference)) return false;
    std::int32_t id;
    std::memcpy(&id, in_.data() + pos_ + 1, 4);
    // An id of 0 or one already met answers false instead of refusing, as NextMember may still
    // resolve it, for instance to an earlier string.
    if (id == 0) return false;
    Slot& slot = SlotOf(id);
    if (slot.kind != SlotKind::Free) return false;
    // What NextValue charges for the reference, and Defer's note.
    Spend(sizeof(Value));
    pos_ += 5;
    slot = Slot{SlotKind::Pending, static_cast<std::uint32_t>(fixups_.size())};
    fixups_.push_back(Note{fn, target, 0, depth_});
    ++outstanding_;
    return true;
}

const DirectReader::ClassMeta& DirectReader::ClassRecord(const Head& h) {
    if (h.type == RecordType::ClassWithId) {
        std::int32_t metaId = I32();
        const Slot& source = SlotOf(metaId);
        if (source.kind != SlotKind::Class) Refuse();
        // Copied out before the next SlotOf, which may grow the table and leave `source` dangling.
        std::uint32_t index = source.info;
        SlotOf(h.id) = Slot{SlotKind::Class, index};
        const ClassMeta& meta = *scratch_->classes[index];
        // Paid for each object, not once per class, as every object holds its own raw values.
        Spend(meta.raw * sizeof(Value));
        return meta;
    }
    return NewClassRecord(h);
}

const DirectReader::ClassMeta& DirectReader::NewClassRecord(const Head& h) {
    if (h.type != RecordType::ClassWithMembersAndTypes &&
        h.type != RecordType::SystemClassWithMembersAndTypes)
        Refuse();
    // Held by pointer, so a ClassMeta reference given to a caller stays good when classes met
    // deeper in the object enlarge this vector.
    std::vector<std::unique_ptr<ClassMeta>>& classes = scratch_->classes;
    if (scratch_->classCount == classes.size()) classes.push_back(std::make_unique<ClassMeta>());
    const auto index = static_cast<std::uint32_t>(scratch_->classCount++);
    ClassMeta& meta = *classes[index];
    meta.raw = 0;
    // A reused entry may still name the layout of an earlier class, and Expect would then skip its
    // comparison.
    meta.matched = nullptr;
    std::string_view name = Text();
    const std::string* normalized = KnownTypeName(name);
    if (!normalized) Refuse();
    meta.normalized = *normalized;
    std::int32_t count = Count();
    // A name takes at least its length byte, so a count above the bytes left cannot be true.
    // Tested before the resize, so that a false count allocates nothing.
    if (static_cast<std::size_t>(count) > Left()) Refuse();
    meta.members.resize(static_cast<std::size_t>(count));
    // The stream lists all names, then all type codes, then the extra type details, hence three
    // loops. Together they overwrite every field, as reused members still hold old values.
    for (Member& m : meta.members)
        m.name = Text();
    Need(static_cast<std::size_t>(count));
    for (Member& m : meta.members) {
        std::uint8_t b = U8();
        if (b > 7) Refuse();
        m.binary = static_cast<BinaryType>(b);
    }
    for (Member& m : meta.members) {
        m.primitive = TypeInfo(m.binary).primitive;
        if (m.binary == BinaryType::Primitive) ++meta.raw;
    }
    if (h.type == RecordType::ClassWithMembersAndTypes) LibraryRef();
    SlotOf(h.id) = Slot{SlotKind::Class, index};
    Spend(meta.raw * sizeof(Value));
    return meta;
}

// Compares names, order and primitive types. Kinds other than Primitive are not told apart here: a
// member declared as Object passes where the layout has String.
void DirectReader::Match(const ClassMeta& meta, const ClassLayout& layout) {
    // Member names given twice are refused by the document; the layout's are distinct, so
    // matching them one by one covers that check.
    if (meta.normalized != layout.type->normalized || meta.members.size() != layout.memberNames.size())
        Refuse();
    for (std::size_t i = 0; i < meta.members.size(); ++i) {
        const Member& got = meta.members[i];
        const MemberType& want = layout.memberWires[i]->member;
        bool primitive = want.binary == BinaryType::Primitive;
        if (got.name != layout.memberNames[i] || primitive != (got.binary == BinaryType::Primitive) ||
            (primitive && got.primitive != want.primitive))
            Refuse();
    }
    // Lets Expect settle later objects of this class with one pointer comparison, so a table of
    // many rows compares its names once.
    const_cast<ClassMeta&>(meta).matched = &layout;
}

// Raw elements are checked for length and skipped as a block, leaving `raw` at the first; for
// other arrays the position stays at the first element, for NextElement to read.
DirectReader::ArrayMeta DirectReader::ArrayRecord(const Head& h) {
    ArrayMeta a;
    switch (h.type) {
        case RecordType::ArraySinglePrimitive:
            a.length = Count();
            a.element = BinaryType::Primitive;
            a.primitive = PrimitiveCode();
            break;
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            a.length = Count();
            a.element = h.type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            break;
        case RecordType::BinaryArray: {
            if (U8() != static_cast<std::uint8_t>(BinaryArrayType::Single)) Refuse();
            // The rank; the layout kind above and this number must both say one dimension.
            if (I32() != 1) Refuse();
            a.length = Count();
            std::uint8_t b = U8();
            if (b > 7) Refuse();
            Member m = TypeInfo(static_cast<BinaryType>(b));
            a.element = m.binary;
            a.primitive = m.primitive;
            break;
        }
        default:
            Refuse();
    }
    if (a.element == BinaryType::Primitive) {
        int size = PrimitiveSize(a.primitive);
        if (size == 0) Refuse();  // Char and Decimal arrays: the document reads them
        // Multiplied in 64 bits: 2^30 elements of 4 bytes come to 2^32, which would be 0 in 32
        // bits and pass the test below.
        auto bytes = static_cast<std::uint64_t>(a.length) * static_cast<std::uint64_t>(size);
        if (bytes > Left()) Refuse();
        a.raw = in_.data() + pos_;
        pos_ += static_cast<std::size_t>(bytes);
    } else if (a.length > 0) {
        // Charges at most 1024 elements ahead, so an array of a million pays as one of 1024 here;
        // NextValue charges again for each record it reads.
        Spend(std::min<std::size_t>(static_cast<std::size_t>(a.length), 1024) * sizeof(Value));
    }
    return a;
}

// Files the text under the record's id, which is what lets NextValue answer a later reference with
// the text itself.
std::string_view DirectReader::StringRecord(const Head& h) {
    if (h.type != RecordType::BinaryObjectString) Refuse();
    std::string_view text = Text();
    SlotOf(h.id) = Slot{SlotKind::String, static_cast<std::uint32_t>(scratch_->strings.size())};
    scratch_->strings.push_back(text);
    return text;
}

}  // namespace engine::nrbf
