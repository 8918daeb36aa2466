/*
 * Builds one stream record by record. The constructor writes the header, the code driving the
 * encoder takes ids and emits class, array, string and null records into `out`, and Finish or
 * FinishBase64 drains the queue and closes the stream. One counter feeds objects, in-place values
 * and the library, so the order of the calls decides the numbers. The encoder also remembers which
 * ids, layouts and library are already out, so it serves a single stream.
 */
#include "engine/nrbf/Encoder.h"

#include <utility>

#include "engine/Base64.h"
#include "engine/Error.h"
#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

namespace {

// The buffer of the thread's last stream handed out as text, empty while an encoder uses it.
std::vector<std::uint8_t>& SpareBuffer() {
    // Each thread has its own, so reusing it needs no lock.
    thread_local std::vector<std::uint8_t> spare;
    return spare;
}

}  // namespace

Encoder::Encoder() : out(std::move(SpareBuffer())) {
    out.Reserve(256);
    out.Record(RecordType::SerializedStreamHeader);
    out.I32(1);  // the root is always the first object numbered
    out.I32(-1);
    out.I32(1);
    out.I32(0);
}

// Forgetting the last lookup makes the next SharedId count, even for the object looked up just
// before.
std::int32_t Encoder::NewId() {
    prev_ = nullptr;
    return next_++;
}

// On a new encoder, looking up a, a, b, a gives 1, 1, 2, 1: the second a costs nothing, the last
// one uses up 3, and the next new object is 4. The identity must not be null, since a null prev_
// means no last lookup.
std::int32_t Encoder::SharedId(const void* identity, bool& isNew) {
    if (identity == prev_) {
        isNew = false;
        return prevId_;
    }
    auto [it, inserted] = shared_.try_emplace(identity, next_);
    isNew = inserted;
    ++next_;
    prev_ = identity;
    prevId_ = it->second;
    return it->second;
}

void Encoder::EnsureLibrary() {
    if (library_) return;
    // Ids start at 1, so 0 means no library yet. When the root class has taken 1 and needs the
    // library at once, the library becomes 2.
    library_ = NewId();
    out.Record(RecordType::BinaryLibrary);
    out.I32(library_);
    out.Text(kOwnLibrary);
}

// Only these four kinds carry extra type data. The Class case needs library_ set, so callers run
// EnsureLibrary before they start the record.
void Encoder::TypeInfo(const MemberType& member) {
    switch (member.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.U8(static_cast<std::uint8_t>(member.primitive));
            break;
        case BinaryType::SystemClass:
            out.Text(member.className);
            break;
        case BinaryType::Class:
            out.Text(member.className);
            out.I32(library_);
            break;
        default:
            break;
    }
}

void Encoder::BeginClass(const ClassLayout& layout, std::int32_t id) {
    // The elements of a collection repeat one class: a layout found moves to the front, where
    // the next element's lookup meets it first.
    for (std::size_t i = 0; i < written_.size(); ++i) {
        // Layouts are compared by address, so a layout must stay in place while the encoder lives.
        if (written_[i].layout != &layout) continue;
        if (i > 0) std::swap(written_[0], written_[i]);
        out.Record(RecordType::ClassWithId);
        out.I32(id);
        out.I32(written_[0].id);
        return;
    }
    // .NET keys the metadata by class name and reuses it for a compatible member list; a class
    // met first with another member list (a dictionary never filled, then a filled one) has
    // its metadata written again each time.
    auto [it, first] = byName_.try_emplace(layout.type->name, Metadata{&layout, id});
    if (!first) {
        const ClassLayout& other = *it->second.layout;
        if (other.memberNames == layout.memberNames && other.memberWires == layout.memberWires) {
            written_.push_back({&layout, it->second.id});
            out.Record(RecordType::ClassWithId);
            out.I32(id);
            out.I32(it->second.id);
            return;
        }
    } else {
        written_.push_back({&layout, id});
    }
    // The library is a record of its own and must be out before the class record begins.
    if (layout.needsLibrary) EnsureLibrary();
    out.Record(layout.type->own ? RecordType::ClassWithMembersAndTypes
                                : RecordType::SystemClassWithMembersAndTypes);
    out.I32(id);
    out.Text(layout.type->name);
    out.I32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const auto& name : layout.memberNames)
        out.Text(name);
    // All kinds come first, then all extra data: an Int32 and a string member give 0, 1 and then
    // 8.
    for (const Wire* w : layout.memberWires)
        out.U8(static_cast<std::uint8_t>(w->member.binary));
    for (const Wire* w : layout.memberWires)
        TypeInfo(w->member);
    if (layout.type->own) out.I32(library_);
}

void Encoder::ArrayHeader(const Wire& element, std::int32_t id, std::int64_t length) {
    // Lengths are 32 bits on the wire, so the given one must fit.
    auto n = static_cast<std::int32_t>(length);
    switch (element.member.binary) {
        case BinaryType::Primitive:
            out.Record(RecordType::ArraySinglePrimitive);
            out.I32(id);
            out.I32(n);
            out.U8(static_cast<std::uint8_t>(element.member.primitive));
            return;
        case BinaryType::String:
            out.Record(RecordType::ArraySingleString);
            out.I32(id);
            out.I32(n);
            return;
        default:
            if (element.member.binary == BinaryType::Class) EnsureLibrary();
            out.Record(RecordType::BinaryArray);
            out.I32(id);
            out.U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
            out.I32(1);
            out.I32(n);
            out.U8(static_cast<std::uint8_t>(element.member.binary));
            TypeInfo(element.member);
            return;
    }
}

// Expects at least 1. A run of 255 still fits the count byte, while 256 takes the 32-bit form.
void Encoder::Nulls(std::int64_t count) {
    if (count == 1) {
        out.Record(RecordType::ObjectNull);
    } else if (count < 256) {
        out.Record(RecordType::ObjectNullMultiple256);
        out.U8(static_cast<std::uint8_t>(count));
    } else {
        out.Record(RecordType::ObjectNullMultiple);
        out.I32(static_cast<std::int32_t>(count));
    }
}

void Encoder::String(std::int32_t id, std::string_view text) {
    // Checked before the first byte, so a refused text leaves no partial record.
    if (!IsValidUtf8(text)) throw Error("nrbf: cannot write a string that is not UTF-8");
    out.Record(RecordType::BinaryObjectString);
    out.I32(id);
    out.Text(text);
}

void Encoder::WriteQueue() {
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // A copy and an index, because the write function may enqueue more objects and make the
        // vector reallocate. Those are reached by this same loop.
        Pending p = queue_[i];
        p.write(*this, p.object, p.id);
    }
    out.Record(RecordType::MessageEnd);
}

std::vector<std::uint8_t> Encoder::Finish() {
    WriteQueue();
    return out.Take();
}

std::string Encoder::FinishBase64() {
    WriteQueue();
    std::string text = Base64Encode(out.Bytes());
    std::vector<std::uint8_t> buffer = out.Release();
    // A larger buffer is freed on return, so one huge save does not hold its memory for the life
    // of the thread.
    if (buffer.capacity() <= kKeptBytes) SpareBuffer() = std::move(buffer);
    return text;
}

}  // namespace engine::nrbf
