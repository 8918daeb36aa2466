// Cold load of every data table: each iteration forgets the 56 readers and loads them again
// from blobs, as the first use of each table in a run does. Goal: under 2 ms for today's content
// set, and a time linear in the blobs' bytes as the content grows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Error.h"
#include "tables/AllTables.h"
#include "tables/TableBlobs.h"
#include "tables/TableCatalog.h"
#include "tables/TableCompiler.h"

namespace {

void LoadAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tables::ResetAllTablesForTests();
        state.ResumeTiming();
        for (const auto& table : tables::AllTableEntries())
            table.load();
    }
    tables::ResetAllTablesForTests();
}

// The build's blobs (assets/data, compiled from assets/tables).
void BM_ColdLoadAllTables(benchmark::State& state) {
    tables::TableBlobs::SetToolRoot(std::filesystem::path(SNOUT_BINARY_DIR) / "assets");
    LoadAll(state);
    tables::TableBlobs::SetToolRoot(std::nullopt);
}
BENCHMARK(BM_ColdLoadAllTables)->Unit(benchmark::kMicrosecond);

// Each table's rows `copies` times over, under new keys (an int key moved past the table's
// largest, a text key with "#n" added); tables keyed by an enumeration keep their one set.
template <tables::TableRecord Rec>
std::vector<Rec> Grown(const std::vector<Rec>& rows, int copies) {
    using Key = typename Rec::TableKey;
    if constexpr (std::is_same_v<Key, int> || std::is_same_v<Key, std::string>) {
        std::vector<Rec> out;
        int span = 1;
        if constexpr (std::is_same_v<Key, int>)
            for (const Rec& row : rows)
                span = std::max(span, tables::KeyOf(row) + 1);
        for (int c = 0; c < copies; ++c)
            for (Rec row : rows) {
                Key& key = row.*(std::get<0>(Rec::Columns()).member);
                if constexpr (std::is_same_v<Key, int>)
                    key += c * span;
                else if (c > 0)
                    key += "#" + std::to_string(c);
                out.push_back(std::move(row));
            }
        return out;
    } else {
        return rows;
    }
}

// Writes the grown content set's blobs under a folder of this run; answers the asset root and
// the blobs' bytes.
std::pair<std::filesystem::path, std::uintmax_t> WriteGrown(int copies) {
    static tables::TableSet sources = [] {
        tables::TableSet set;
        std::vector<std::string> problems;
        if (!tables::TableCompiler::ReadFolder(std::filesystem::path(SNOUT_SOURCE_DIR) / "assets" / "tables",
                                               set, problems))
            throw engine::Error("the table sources do not read: " + (problems.empty() ? "" : problems[0]));
        return set;
    }();
    const std::filesystem::path root = std::filesystem::path(SNOUT_BINARY_DIR) / "bench-tables" /
                                       (std::to_string(getpid()) + "-" + std::to_string(copies));
    std::uintmax_t bytes = 0;
#define SNOUT_WRITE_GROWN(Name)                                          \
    {                                                                    \
        const auto rows = Grown(sources.Rows<Name>(), copies);           \
        const auto file = root / "data" / std::string(Name::kClassName); \
        tables::TableBlobs::SaveToFile<Name>(rows, file);                \
        bytes += std::filesystem::file_size(file);                       \
    }
    SNOUT_ALL_TABLES(SNOUT_WRITE_GROWN)
#undef SNOUT_WRITE_GROWN
    return {root, bytes};
}

void BM_ColdLoadGrownTables(benchmark::State& state) {
    auto [root, bytes] = WriteGrown(static_cast<int>(state.range(0)));
    tables::TableBlobs::SetToolRoot(root);
    LoadAll(state);
    tables::TableBlobs::SetToolRoot(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    std::filesystem::remove(root.parent_path(), ec);  // only when no other run uses it
    state.SetComplexityN(static_cast<std::int64_t>(bytes));
    state.counters["blob_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ColdLoadGrownTables)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
