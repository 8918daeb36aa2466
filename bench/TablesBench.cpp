// Cold load of every data table: each iteration forgets the 56 readers and loads them again
// from the build's blobs (assets/data), as the first use of each table in a run does.
// Goal: under 30 ms for all of them together.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tables/TableBlobs.h"
#include "tables/TableCatalog.h"

namespace {

void BM_ColdLoadAllTables(benchmark::State& state) {
    tables::TableBlobs::SetToolRoot(std::filesystem::path(SNOUT_BINARY_DIR) / "assets");
    for (auto _ : state) {
        state.PauseTiming();
        tables::ResetAllTablesForTests();
        state.ResumeTiming();
        for (const auto& table : tables::AllTableEntries())
            table.load();
    }
    tables::ResetAllTablesForTests();
    tables::TableBlobs::SetToolRoot(std::nullopt);
}
BENCHMARK(BM_ColdLoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
