#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Prefs.h"

namespace {

// The store's side of one save: a 10 kB text entry set under one key, committed. The argument
// picks the durability: 0 survives a process crash (the default), 1 also a power loss.
void BM_PrefsSetText10k(benchmark::State& state) {
    auto durability =
        state.range(0) == 0 ? engine::Prefs::Durability::ProcessCrash : engine::Prefs::Durability::PowerLoss;
    std::filesystem::path folder = std::filesystem::path(SNOUT_BINARY_DIR) / "bench-prefs" /
                                   (std::to_string(getpid()) + "-" + std::to_string(state.range(0)));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    {
        engine::Prefs prefs(folder, durability);
        const std::string text(10 * 1024, 'Q');
        for (auto _ : state)
            benchmark::DoNotOptimize(prefs.SetString("ROLEDICu1", text));
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    }
    std::filesystem::remove_all(folder, ec);
    std::filesystem::remove(folder.parent_path(), ec);  // only when no other run uses it
}
BENCHMARK(BM_PrefsSetText10k)->Arg(0)->Arg(1)->ArgNames({"power_loss"});

}  // namespace
