// The table blobs of the build read straight from the stream give what the document path gives,
// also when damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "engine/Error.h"
#include "engine/nrbf/Nrbf.h"
#include "tables/AllTables.h"
#include "tables/TableNrbf.h"

namespace {

namespace nrbf = engine::nrbf;

std::vector<std::uint8_t> Blob(std::string_view table) {
    std::ifstream in(std::filesystem::path(SNOUT_BINARY_DIR) / "assets" / "data" / std::string(table),
                     std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Whether the direct reader took the blob; either way the value (by its encoding) or the error
// is the document path's.
template <class Rec>
bool SameBothWays(std::span<const std::uint8_t> bytes) {
    using Dict = tables::TableDict<Rec>;
    auto direct = nrbf::DecodeDirect<Dict>(bytes);
    auto document = nrbf::DecodeDocument<Dict>(bytes);
    if (direct) {
        EXPECT_TRUE(document) << "taken directly, refused by the document: " << document.Error();
        if (document) {
            EXPECT_EQ(nrbf::Encode(*direct), nrbf::Encode(*document));
        }
    }
    auto decoded = nrbf::Decode<Dict>(bytes);
    EXPECT_EQ(decoded.Error(), document.Error());
    // The pairs a table reader loads, read without the dictionary.
    auto pairs = tables::DecodeTableDirect<Rec>(bytes);
    EXPECT_EQ(pairs.has_value(), direct.has_value());
    if (pairs && document) {
        EXPECT_EQ(static_cast<std::int32_t>(pairs->size()), document->Count());
        std::size_t i = 0;
        for (const auto& [key, row] : *document) {
            if (i >= pairs->size()) break;
            const auto& [gotKey, gotRow] = (*pairs)[i++];
            EXPECT_TRUE(gotKey == key);
            EXPECT_EQ(gotRow == nullptr, row == nullptr);
            if (gotRow && row) {
                EXPECT_EQ(nrbf::Encode(*gotRow), nrbf::Encode(*row));
            }
        }
    }
    // The rows a table reader keeps: the same keys and rows, or the document's error.
    try {
        const tables::TableRows<Rec> rows = tables::DecodeTableRows<Rec>(bytes, "data/T");
        EXPECT_TRUE(document) << "read into rows, refused by the document: " << document.Error();
        if (document) {
            EXPECT_EQ(static_cast<std::int32_t>(rows.keys.size()), document->Count());
            EXPECT_EQ(rows.rows.size(), rows.keys.size());
            std::size_t i = 0;
            for (const auto& [key, row] : *document) {
                if (i >= rows.keys.size()) break;
                EXPECT_TRUE(rows.keys[i] == key);
                EXPECT_EQ(rows.index.Find(rows.keys, key), std::optional<std::size_t>(i));
                EXPECT_EQ(rows.rows[i] == nullptr, row == nullptr);
                if (rows.rows[i] && row) {
                    EXPECT_EQ(nrbf::Encode(*rows.rows[i]), nrbf::Encode(*row));
                }
                ++i;
            }
        }
    } catch (const engine::Error& e) {
        EXPECT_FALSE(document) << "refused as rows, read by the document: " << e.what();
        EXPECT_EQ(std::string(e.what()), "data/T: " + document.Error());
    }
    return direct.has_value();
}

TEST(TableDirectTest, EveryBlobReadsStraightFromItsStream){
#define SNOUT_CHECK_DIRECT(Name)                                                                      \
    {                                                                                                 \
        auto bytes = Blob(Name::kClassName);                                                          \
        ASSERT_FALSE(bytes.empty()) << #Name;                                                         \
        EXPECT_TRUE(SameBothWays<Name>(bytes)) << #Name;                                              \
        EXPECT_EQ(nrbf::Encode(*nrbf::DecodeDirect<tables::TableDict<Name>>(bytes)), bytes) << #Name; \
    }
    SNOUT_ALL_TABLES(SNOUT_CHECK_DIRECT)
#undef SNOUT_CHECK_DIRECT
}

// Cuts and random damage to blobs of a few row shapes (texts, lists of texts, protected values
// and their lists, nested enumerations).
TEST(TableDirectTest, DamagedBlobsReadTheSame) {
    std::mt19937 rng(5081);
    auto damage = [&](auto check, std::vector<std::uint8_t> bytes) {
        for (std::size_t n = 0; n < bytes.size(); n += 1 + bytes.size() / 300)
            EXPECT_FALSE(check(std::span<const std::uint8_t>(bytes.data(), n))) << "cut at " << n;
        for (int i = 0; i < 300; ++i) {
            auto copy = bytes;
            int edits = 1 + static_cast<int>(rng() % 3);
            for (int e = 0; e < edits; ++e)
                copy[rng() % copy.size()] = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0xFF : rng());
            check(copy);
        }
    };
    damage(&SameBothWays<BuildingData>, Blob(BuildingData::kClassName));
    damage(&SameBothWays<FrameData>, Blob(FrameData::kClassName));
    damage(&SameBothWays<LanguageData>, Blob(LanguageData::kClassName));
}

}  // namespace
