#pragma once
// The MS-NRBF form of the data tables: how the one declaration of a table (TableSchema.h) maps
// onto the stream codec (engine/nrbf). A blob's root is a Dictionary<key, record>; each row is
// a class named after its table with one member per column, named like it, in column order.
//
// Cells on the wire: a key or int as Int32; a nested enumeration as the enum class
// ("FrameData+FrameEnum") with value__; a text as a string; Xint, Xfloat and Xbool as their own
// classes (Xvalue.h); lists as arrays Xint[], Xfloat[] and string[]. An empty cell (empty text,
// empty list, a protected value without stored text) is written as null, and null reads back
// as the empty cell; so does a null element of a string list.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Error.h"
#include "engine/OrderedDict.h"
#include "engine/nrbf/Nrbf.h"
#include "tables/TableCells.h"
#include "tables/TableRows.h"
#include "tables/TableSchema.h"

namespace tables::nrbf_cells {

using engine::nrbf::Binder;
using engine::nrbf::Codec;
using engine::nrbf::DirectReader;
using engine::nrbf::Encoder;
using engine::nrbf::Held;
using engine::nrbf::HeldKind;
using engine::nrbf::NameSet;
using engine::nrbf::Value;
using engine::nrbf::ValueKind;
using engine::nrbf::Wire;

// How one cell type is declared, written and read.
template <typename T>
struct Cell {
    // int, nested enumerations and protected values: the codec's own form.
    static const Wire& GetWire() { return Codec<T>::GetWire(); }
    static void Write(Encoder& e, const T& v) { engine::nrbf::WriteMember(e, v); }
    static void Read(Binder& b, const Value& value, T& out) { Codec<T>::Read(b, value, out); }
    static void Direct(DirectReader& r, T& out) { engine::nrbf::DirectMember(r, out); }
    static void Collect(NameSet& s) { Codec<T>::Collect(s); }
};

template <>
struct Cell<std::string> {
    static const Wire& GetWire() { return Codec<std::string>::GetWire(); }
    static void Write(Encoder& e, const std::string& v) {
        if (v.empty())
            e.Null();
        else
            Codec<std::string>::Write(e, v);
    }
    static void Read(Binder& b, const Value& value, std::string& out) {
        if (value.kind == ValueKind::Null)
            out.clear();
        else
            Codec<std::string>::Read(b, value, out);
    }
    static void DirectFrom(DirectReader& r, const Held& held, std::string& out) {
        if (held.kind == HeldKind::Null)
            out.clear();
        else
            Codec<std::string>::DirectFrom(r, held, out);
    }
    static void Direct(DirectReader& r, std::string& out) {
        // The usual cells, a text written in place and an empty one, are read in one step.
        if (std::string_view text; r.InPlaceString(text))
            Codec<std::string>::DirectText(r, text, out);
        else if (r.NullMember())
            out.clear();
        else
            DirectFrom(r, r.NextMember(), out);
    }
    static void Collect(NameSet&) {}
};

// Lists are arrays whose record comes after the row, as .NET writes referenced objects.
template <typename List>
struct ListCell {
    static const Wire& GetWire() { return Codec<List>::GetWire(); }
    static void Write(Encoder& e, const List& v) {
        if (v.empty())
            e.Null();
        else
            Codec<List>::Write(e, v);
    }
    static void Read(Binder& b, const Value& value, List& out) {
        out.clear();
        if (value.kind != ValueKind::Null) Codec<List>::Read(b, value, out);
    }
    static void Direct(DirectReader& r, List& out) {
        out.clear();
        const Held held = r.NextMember();
        if (held.kind != HeldKind::Null) Codec<List>::DirectFrom(r, held, out);
    }
    static void Collect(NameSet& s) { Codec<List>::Collect(s); }
};

// A string list reads a null element as "", so it goes through std::optional on the wire.
// Every text is its own instance, except the empty one: .NET has a single empty string, so the
// first "" of a stream is written in place and every later one refers to it.
template <>
struct ListCell<StringArray> {
    using WireList = engine::nrbf::Array<std::optional<std::string>>;

    static const Wire& GetWire() { return Codec<WireList>::GetWire(); }
    static void WriteQueued(Encoder& e, const void* object, std::int32_t id) {
        static const char emptyText = 0;  // the identity of the one empty string in a stream
        const auto& list = *static_cast<const StringArray*>(object);
        e.ArrayHeader(Codec<std::optional<std::string>>::GetWire(), id,
                      static_cast<std::int64_t>(list.size()));
        for (const std::string& text : list) {
            if (!text.empty()) {
                Codec<std::string>::Write(e, text);
                continue;
            }
            bool isNew = false;
            std::int32_t empty = e.SharedId(&emptyText, isNew);
            if (isNew)
                e.String(empty, text);
            else
                e.Reference(empty);
        }
    }
    static void Write(Encoder& e, const StringArray& v) {
        if (v.empty()) {
            e.Null();
            return;
        }
        std::int32_t id = e.NewId();
        e.Reference(id);
        e.Enqueue(&v, &WriteQueued, id);
    }
    static void Read(Binder& b, const Value& value, StringArray& out) {
        out.clear();
        if (value.kind == ValueKind::Null) return;
        WireList items;
        Codec<WireList>::Read(b, value, items);
        out.reserve(items.size());
        for (auto& text : items)
            out.push_back(text ? std::move(*text) : std::string());
    }
    // Straight from the stream, each element into its place (a null one as "").
    struct Element {
        static constexpr bool kPrimitive = false;
        static void DirectFrom(DirectReader& r, const Held& held, std::string& out) {
            Cell<std::string>::DirectFrom(r, held, out);
        }
    };
    static void DirectObject(DirectReader& r, const engine::nrbf::RecordHead& h, StringArray& out) {
        auto visit = r.Enter();
        engine::nrbf::DirectArrayRecord<Element>(r, h, -1, out);
    }
    static void Direct(DirectReader& r, StringArray& out) {
        out.clear();
        const Held held = r.NextMember();
        if (held.kind != HeldKind::Null) r.Take<ListCell>(held, out);
    }
    static void Collect(NameSet& s) { Codec<WireList>::Collect(s); }
};

template <>
struct Cell<XintArray> : ListCell<XintArray> {};
template <>
struct Cell<XfloatArray> : ListCell<XfloatArray> {};
template <>
struct Cell<StringArray> : ListCell<StringArray> {};

}  // namespace tables::nrbf_cells

namespace tables {

// Where the value of one pair is read: its row's place in the table's block, and whether the
// blob held a row there (not null).
template <TableRecord Rec>
struct RowSlot {
    Rec* row = nullptr;
    bool present = false;
};

// The pairs of a table read straight from the stream into TableRows: the rows into one block
// made for the count of pairs, the keys into their list, indexed once all are in (which finds a
// key given twice).
template <TableRecord Rec>
class RowSink {
  public:
    using Key = typename Rec::TableKey;

    void Reserve(std::size_t n) {
        if (block_) engine::nrbf::DirectReader::Refuse();
        block_ = std::make_shared<Rec[]>(n);
        capacity_ = n;
        rows_.keys.reserve(n);
        slots_.reserve(n);
    }
    RowSlot<Rec>& Add(Key&& key) {
        // The places handed out must not move: never more pairs than reserved.
        if (slots_.size() >= capacity_) engine::nrbf::DirectReader::Refuse();
        rows_.keys.push_back(std::move(key));
        return slots_.emplace_back(RowSlot<Rec>{&block_[slots_.size()], false});
    }
    bool Finish() { return rows_.index.Build(rows_.keys); }

    // The rows, once the stream is read to its end.
    TableRows<Rec> Take() {
        rows_.rows.reserve(slots_.size());
        for (const RowSlot<Rec>& slot : slots_)
            rows_.rows.push_back(slot.present ? std::shared_ptr<const Rec>(block_, slot.row) : nullptr);
        return std::move(rows_);
    }

  private:
    std::shared_ptr<Rec[]> block_;
    std::size_t capacity_ = 0;
    std::vector<RowSlot<Rec>> slots_;
    TableRows<Rec> rows_;
};

}  // namespace tables

// A table row: a class of the game's library, written after the dictionary's pairs that refer
// to it.
namespace engine::nrbf {

// The value of a pair read into its row's place in the table's block; a null leaves no row.
template <tables::TableRecord Rec>
struct Codec<tables::RowSlot<Rec>> {
    static constexpr bool kPrimitive = false;
    static void DirectFrom(DirectReader& r, const Held& held, tables::RowSlot<Rec>& slot) {
        if (held.kind == HeldKind::Null) return;
        // A text met again where a row stands: the document path reports it.
        if (held.kind == HeldKind::String) DirectReader::Refuse();
        Codec<Rec>::DirectFrom(r, held, *slot.row);
        slot.present = true;
    }
};

template <tables::TableRecord Rec>
struct Codec<Rec> {
    static constexpr bool kPrimitive = false;
    static constexpr bool kValueType = false;
    static constexpr bool kNullable = false;
    static constexpr bool kInlineFirst = false;

    template <typename T>
    using Cell = tables::nrbf_cells::Cell<T>;

    static const Wire& GetWire() {
        static const Wire w = OwnClassWire(Rec::kClassName);
        return w;
    }
    static const ClassLayout& Layout() {
        static const ClassLayout l = [] {
            ClassLayout layout(GetWire());
            tables::ForEachColumn<Rec>([&](const auto& column) {
                using T = typename std::decay_t<decltype(column)>::Type;
                layout.Add(column.name, Cell<T>::GetWire());
            });
            return layout;
        }();
        return l;
    }
    static void WriteObject(Encoder& e, const Rec& v, std::int32_t id) {
        e.BeginClass(Layout(), id);
        tables::ForEachColumn<Rec>([&](const auto& column) {
            using T = typename std::decay_t<decltype(column)>::Type;
            Cell<T>::Write(e, v.*(column.member));
        });
    }
    static void Write(Encoder& e, const Rec& v) {
        std::int32_t id = e.NewId();
        e.Reference(id);
        e.Enqueue(
            &v,
            [](Encoder& enc, const void* object, std::int32_t at) {
                WriteObject(enc, *static_cast<const Rec*>(object), at);
            },
            id);
    }
    static void WriteRoot(Encoder& e, const Rec& v) { WriteObject(e, v, e.NewId()); }
    static void Read(Binder& b, const Value& value, Rec& out) {
        ReadRoot(b, b.Resolve(value, GetWire()), out);
    }
    static void DirectObject(DirectReader& r, const RecordHead& h, Rec& out) {
        auto visit = r.Enter();
        r.Expect(r.ClassRecord(h), Layout());
        tables::ForEachColumn<Rec>([&](const auto& column) {
            using T = typename std::decay_t<decltype(column)>::Type;
            Cell<T>::Direct(r, out.*(column.member));
        });
    }
    static void DirectFrom(DirectReader& r, const Held& held, Rec& out) { r.Take<Codec>(held, out); }
    static void DirectRoot(DirectReader& r, const RecordHead& h, Rec& out) { DirectObject(r, h, out); }
    static void ReadRoot(Binder& b, const Node& node, Rec& out) {
        auto visit = b.Enter(node);
        b.ExpectClass(node, GetWire());
        const auto& m = b.Members(node, Layout());
        std::size_t i = 0;
        tables::ForEachColumn<Rec>([&](const auto& column) {
            using T = typename std::decay_t<decltype(column)>::Type;
            const Value& value = node.values[static_cast<std::size_t>(m[i++])];
            try {
                Cell<T>::Read(b, value, out.*(column.member));
            } catch (Failure& f) {
                f.Within(std::string(column.name));
                throw;
            }
        });
    }
    static void Collect(NameSet& s) {
        if (!s.Visit(&GetWire())) return;
        s.names.insert(GetWire().normalized);
        tables::ForEachColumn<Rec>([&](const auto& column) {
            using T = typename std::decay_t<decltype(column)>::Type;
            Cell<T>::Collect(s);
        });
    }
};

}  // namespace engine::nrbf

namespace tables {

// The dictionary a table's blob holds; rows may be null on the wire.
template <TableRecord Rec>
using TableDict = engine::OrderedDict<typename Rec::TableKey, std::shared_ptr<Rec>>;

// The pairs of a table blob in stored order. Throws engine::Error naming `source` when the bytes
// are no MS-NRBF stream or the root is not the table's dictionary.
template <TableRecord Rec>
using TablePairs = std::vector<std::pair<typename Rec::TableKey, std::shared_ptr<Rec>>>;

// The pairs read straight from the stream, without the dictionary's index; nothing when the
// direct reader leaves the blob to the document path.
template <TableRecord Rec>
std::optional<TablePairs<Rec>> DecodeTableDirect(std::span<const std::uint8_t> bytes) {
    using DictCodec = engine::nrbf::Codec<TableDict<Rec>>;
    TablePairs<Rec> rows;
    if (!engine::nrbf::ReadDirectWith<TableDict<Rec>>(
            bytes, [&](engine::nrbf::DirectReader& r, const engine::nrbf::RecordHead& root) {
                DictCodec::DirectInto(r, root, rows);
            }))
        return std::nullopt;
    return rows;
}

// The pairs through the document path, which reads every stream the direct reader leaves to it
// and gives every error text.
template <TableRecord Rec>
TablePairs<Rec> DecodeTableDocument(std::span<const std::uint8_t> bytes, const std::string& source) {
    ++engine::nrbf::ThreadDirectCounts().document;
    auto dict = engine::nrbf::DecodeDocument<TableDict<Rec>>(bytes);
    if (!dict) throw engine::Error(source + ": " + dict.Error());
    TablePairs<Rec> rows;
    rows.reserve(static_cast<std::size_t>(dict->Count()));
    for (auto& [key, row] : *dict)
        rows.emplace_back(key, std::move(row));
    return rows;
}

template <TableRecord Rec>
TablePairs<Rec> DecodeTable(std::span<const std::uint8_t> bytes, const std::string& source) {
    if (auto rows = DecodeTableDirect<Rec>(bytes)) {
        ++engine::nrbf::ThreadDirectCounts().direct;
        return std::move(*rows);
    }
    return DecodeTableDocument<Rec>(bytes, source);
}

// The rows of a table blob as its reader keeps them; the same rows, keys and errors as
// DecodeTable.
template <TableRecord Rec>
TableRows<Rec> DecodeTableRows(std::span<const std::uint8_t> bytes, const std::string& source) {
    {
        using DictCodec = engine::nrbf::Codec<TableDict<Rec>>;
        RowSink<Rec> sink;
        if (engine::nrbf::ReadDirectWith<TableDict<Rec>>(
                bytes, [&](engine::nrbf::DirectReader& r, const engine::nrbf::RecordHead& root) {
                    DictCodec::DirectInto(r, root, sink);
                })) {
            ++engine::nrbf::ThreadDirectCounts().direct;
            return sink.Take();
        }
    }
    TableRows<Rec> out;
    auto pairs = DecodeTableDocument<Rec>(bytes, source);
    out.keys.reserve(pairs.size());
    out.rows.reserve(pairs.size());
    for (auto& [key, row] : pairs) {
        out.keys.push_back(std::move(key));
        out.rows.push_back(std::move(row));
    }
    out.index.Build(out.keys);  // the keys of a dictionary are distinct
    return out;
}

// The blob of the rows, keyed by their key columns in row order. Throws engine::Error for a key
// that appears twice.
template <TableRecord Rec>
std::vector<std::uint8_t> EncodeTable(std::span<const Rec> rows) {
    TableDict<Rec> dict;
    for (const Rec& row : rows) {
        if (dict.Contains(KeyOf(row)))
            throw engine::Error(std::string(Rec::kClassName) + ": the key " + KeyText(KeyOf(row)) +
                                " appears twice");
        dict.Add(KeyOf(row), std::make_shared<Rec>(row));
    }
    return engine::nrbf::Encode(dict);
}

}  // namespace tables
