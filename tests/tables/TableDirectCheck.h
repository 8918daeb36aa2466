#pragma once
// What the tests of the direct table reader share: the build's blob of a table, the comparison of
// the direct reader with the document path, and the check of every table's blob, run in slices
// of the table list (one slice a file, so that no one file compiles the readers of every table).
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Error.h"
#include "engine/nrbf/Nrbf.h"
#include "tables/AllTables.h"
#include "tables/TableNrbf.h"

namespace snout::test::table_direct {

namespace nrbf = engine::nrbf;

inline std::vector<std::uint8_t> Blob(std::string_view table) {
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

// The build's blob of the table reads straight from its stream as the document path reads it,
// and writes back to the same bytes.
template <class Rec>
void CheckBlob() {
    auto bytes = Blob(Rec::kClassName);
    ASSERT_FALSE(bytes.empty()) << Rec::kClassName;
    EXPECT_TRUE(SameBothWays<Rec>(bytes)) << Rec::kClassName;
    EXPECT_EQ(nrbf::Encode(*nrbf::DecodeDirect<tables::TableDict<Rec>>(bytes)), bytes) << Rec::kClassName;
}

// Every table record, in the order of SNOUT_ALL_TABLES; the last entry only closes the list.
struct EndOfTables {};
#define SNOUT_TABLE_TYPE(Name) Name,
using AllTableTypes = std::tuple<SNOUT_ALL_TABLES(SNOUT_TABLE_TYPE) EndOfTables>;
#undef SNOUT_TABLE_TYPE
inline constexpr std::size_t kTableCount = std::tuple_size_v<AllTableTypes> - 1;

// The number of slices; slice n - 1 is checked by SNOUT_TABLE_DIRECT_SLICE_TEST(n) in its file.
inline constexpr std::size_t kSlices = 4;

template <std::size_t First, std::size_t... I>
void CheckBlobs(std::index_sequence<I...>) {
    (CheckBlob<std::tuple_element_t<First + I, AllTableTypes>>(), ...);
}

// Checks the blobs of slice `S` (from 0) of the table list.
template <std::size_t S>
void CheckSlice() {
    static_assert(S < kSlices);
    constexpr std::size_t first = kTableCount * S / kSlices;
    constexpr std::size_t last = kTableCount * (S + 1) / kSlices;
    CheckBlobs<first>(std::make_index_sequence<last - first>());
}

}  // namespace snout::test::table_direct

// The test of slice n (from 1), one in each file TableDirectBlobs<n>Test.cpp.
#define SNOUT_TABLE_DIRECT_SLICE_TEST(n)                                     \
    TEST(TableDirectTest, EveryBlobOfSlice##n##ReadsStraightFromItsStream) { \
        ::snout::test::table_direct::CheckSlice<(n)-1>();                    \
    }
