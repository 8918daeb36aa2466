#pragma once
// Structured save values: one value as one MS-NRBF stream (the bytes a .NET binary formatter
// writes for the same value), or as the Base64 text of it.
//
//   std::string text = engine::nrbf::EncodeBase64(dic);          // OrderedDict<int, RoleSeri>
//   auto loaded = engine::nrbf::DecodeBase64<engine::OrderedDict<int, KoroGame::RoleSeri>>(text);
//   if (!loaded) engine::Log::Error(loaded.Error());              // "... at offset 120"
//
// T is a declared record or enum (Record.h), a number, bool, std::string, engine::DateTime,
// std::vector<T>, engine::nrbf::Array<T>, engine::OrderedDict<K, V>, std::shared_ptr<T> or
// std::optional<T>. Reading binds only the classes T can hold (its own types by name, whatever
// library the stream names, and the system types around them); any other class, a bad length,
// count or reference, a cycle, or nesting deeper than kMaxDepth fails the decode with the
// reason and the byte offset.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Codec.h"
#include "engine/nrbf/Direct.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Result.h"

namespace engine::nrbf {

template <class T>
const NameSet& AllowedNames() {
    static const NameSet names = [] {
        NameSet s;
        Codec<T>::Collect(s);
        if constexpr (requires { Codec<T>::CollectRoot(s); }) Codec<T>::CollectRoot(s);
        return s;
    }();
    return names;
}

// Throws engine::Error for a value that has no stream (a null root, a text that is not UTF-8,
// a DateTime before year 1 or after year 9999).
template <class T>
std::vector<std::uint8_t> Encode(const T& value) {
    Encoder e;
    Codec<T>::WriteRoot(e, value);
    return e.Finish();
}

template <class T>
std::string EncodeBase64(const T& value) {
    Encoder e;
    Codec<T>::WriteRoot(e, value);
    return e.FinishBase64();
}

// Reads a value from a parsed stream.
template <class T>
Result<T> Bind(const Document& doc) {
    try {
        Binder b(doc, doc.size);
        b.CheckClasses(AllowedNames<T>());
        T value{};
        Codec<T>::ReadRoot(b, doc.Root(), value);
        return value;
    } catch (const Failure& f) {
        return Result<T>::Failure(f.Message());
    }
}

// Reads a stream of a T straight from its bytes (Direct.h), its root through
// `read(reader, rootHead)`; false when the stream is one the direct reader leaves to the
// document (what was read is then to be dropped).
template <class T, class Read>
bool ReadDirectWith(std::span<const std::uint8_t> bytes, Read&& read) {
    try {
        DirectReader r(bytes, AllowedNames<T>());
        const RecordHead root = r.BeginRoot();
        read(r, root);
        r.Finish();
        return true;
    } catch (const NotDirect&) {
    } catch (const Failure&) {
    }
    return false;
}

// Reads a value straight from the stream into `out`, a fresh value.
template <class T>
bool ReadDirect(std::span<const std::uint8_t> bytes, T& out) {
    return ReadDirectWith<T>(
        bytes, [&](DirectReader& r, const RecordHead& root) { Codec<T>::DirectRoot(r, root, out); });
}

// The two ways of reading, each alone (for the tests and the fuzzer).
template <class T>
std::optional<T> DecodeDirect(std::span<const std::uint8_t> bytes) {
    std::optional<T> value(std::in_place);
    if (!ReadDirect(bytes, *value)) value.reset();
    return value;
}
template <class T>
Result<T> DecodeDocument(std::span<const std::uint8_t> bytes) {
    auto doc = ParseDocument(bytes);
    if (!doc) return Result<T>::Failure(doc.Error());
    Result<T> value = Bind<T>(*doc);
    RecycleDocument(std::move(*doc));
    return value;
}

// Straight from the stream when the direct reader takes it, else through the document, which
// gives the same value and every error text.
template <class T>
Result<T> Decode(std::span<const std::uint8_t> bytes) {
    {
        T value{};
        if (ReadDirect(bytes, value)) {
            ++ThreadDirectCounts().direct;
            return value;
        }
    }
    ++ThreadDirectCounts().document;
    return DecodeDocument<T>(bytes);
}

template <class T>
Result<T> DecodeBase64(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes) return Result<T>::Failure("not Base64 text");
    return Decode<T>(*bytes);
}

}  // namespace engine::nrbf
