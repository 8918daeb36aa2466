// libFuzzer target for the MS-NRBF reader. Any input must come back as a document or a clean
// error; a document must write back to bytes that read again into the same bytes; a value read
// straight from the stream must be the one the document path reads; and a value decoded as one
// of the game's save types must encode and decode to an equal value.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/OrderedDict.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Dump.h"
#include "engine/nrbf/Nrbf.h"
#include "state/RoleSeri.h"

namespace {

namespace nrbf = engine::nrbf;

// A type that holds itself, for references, sharing and cycles.
struct Tree {
    std::string name;
    std::shared_ptr<Tree> left;
    std::shared_ptr<Tree> right;
    nrbf::Array<std::optional<std::string>> tags;
    std::vector<engine::DateTime> times;
};
NRBF_RECORD(Tree, "Golden.Tree", NRBF_FIELD(name), NRBF_FIELD(left), NRBF_FIELD(right), NRBF_FIELD(tags),
            NRBF_FIELD(times));

// The direct reader must take only what the document path takes, with the same value (compared
// by encoding, which shows versions, bucket counts and sharing too).
template <class T>
void Typed(std::span<const std::uint8_t> bytes) {
    auto direct = nrbf::DecodeDirect<T>(bytes);
    auto document = nrbf::DecodeDocument<T>(bytes);
    if (direct && (!document || nrbf::Encode(*direct) != nrbf::Encode(*document))) std::abort();
    auto value = nrbf::Decode<T>(bytes);
    if (value.Error() != document.Error()) std::abort();
    if (!value) return;
    auto again = nrbf::Decode<T>(nrbf::Encode(*value));
    if (!again) std::abort();
    if constexpr (requires { *again == *value; }) {
        if (!(*again == *value)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    auto doc = nrbf::ParseDocument(bytes);
    if (doc) {
        (void)nrbf::DumpDocument(*doc);
        auto written = nrbf::WriteDocument(*doc);
        auto again = nrbf::ParseDocument(written);
        if (!again || nrbf::WriteDocument(*again) != written) std::abort();
    }
    Typed<engine::OrderedDict<std::int32_t, KoroGame::RoleSeri>>(bytes);
    Typed<engine::OrderedDict<std::int32_t, std::int32_t>>(bytes);
    Typed<engine::OrderedDict<RoleState, std::int32_t>>(bytes);
    Typed<engine::OrderedDict<std::string, std::vector<std::int32_t>>>(bytes);
    Typed<std::vector<std::string>>(bytes);
    Typed<std::shared_ptr<Tree>>(bytes);
    Typed<std::int32_t>(bytes);
    Typed<engine::DateTime>(bytes);
    Typed<std::string>(bytes);
    return 0;
}
