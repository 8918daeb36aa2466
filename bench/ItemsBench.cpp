#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/OrderedDict.h"
#include "engine/nrbf/Nrbf.h"
#include "framework/AccountModule.h"
#include "framework/SaveStore.h"
#include "state/ItemsModule.h"
#include "tables/RootModule.h"

namespace {

// A logged-in player holding 500 plain items (all of them in the handbook too), on a store of
// its own.
class HeldItems {
  public:
    explicit HeldItems(const std::string& name)
        : folder_(std::filesystem::path(SNOUT_BINARY_DIR) / "bench-items" /
                  (std::to_string(getpid()) + "-" + name)) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        engine::Log::ClearSinks();
        KoroFramework::SaveStore::Open(folder_);
        KoroGame::AccountModule::Instance().SetUserID("u1");
        auto& items = KoroGame::ItemsModule::Instance();
        items.AddItems(KoroGame::ItemsModule::coinID, 2'000'000'000);
        for (int id = 5; id < 504; ++id)
            items.AddItems(id, 10);
    }
    ~HeldItems() {
        KoroFramework::RootModule::DestroyInstance();
        KoroFramework::SaveStore::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::remove(folder_.parent_path(), ec);  // only when no other run uses it
    }

  private:
    engine::Engine engine_;  // first: current before the modules, gone after them
    std::filesystem::path folder_;
};

// One item taken: the module's change, the dictionary of 500 entries encoded and its Base64 text
// committed to the store.
void BM_ItemsReduceOne_500Held(benchmark::State& state) {
    HeldItems held("reduce");
    auto& items = KoroGame::ItemsModule::Instance();
    for (auto _ : state)
        items.ReduceItems(KoroGame::ItemsModule::coinID, 1);
    benchmark::DoNotOptimize(items.GetItemsCount(KoroGame::ItemsModule::coinID));
}
BENCHMARK(BM_ItemsReduceOne_500Held)->Unit(benchmark::kMicrosecond);

// One item given: as above, plus the collect notice and the handbook's mark, which saves the
// handbook's 500 entries as well.
void BM_ItemsAddOne_500Held(benchmark::State& state) {
    HeldItems held("add");
    auto& items = KoroGame::ItemsModule::Instance();
    for (auto _ : state)
        items.AddItems(100, 1);
    benchmark::DoNotOptimize(items.GetItemsCount(100));
}
BENCHMARK(BM_ItemsAddOne_500Held)->Unit(benchmark::kMicrosecond);

// The encoding alone, without the module and the store: the 500 held counts as the Base64 text
// of their stream.
void BM_ItemsEncode_500Held(benchmark::State& state) {
    engine::OrderedDict<std::int32_t, std::int32_t> dic;
    dic.Add(KoroGame::ItemsModule::coinID, 2'000'000'000);
    for (int id = 5; id < 504; ++id)
        dic.Add(id, 10);
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = engine::nrbf::EncodeBase64(dic);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["text_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ItemsEncode_500Held)->Unit(benchmark::kMicrosecond);

}  // namespace
