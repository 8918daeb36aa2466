// The save codec on the largest player value: the pig dictionary (Dictionary<int,
// KoroGame.RoleSeri>) of 200 and of 5,000 pigs, as raw streams and as the Base64 text that a
// save entry holds. tests/golden/nrbf/MonoTiming.cs times the same values on mono; the ratio
// is in bench/README.md.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/RoleSeri.h"

namespace {

using Pigs = engine::OrderedDict<std::int32_t, KoroGame::RoleSeri>;

// The same pigs as MonoTiming.cs.
Pigs MakePigs(int count) {
    Pigs pigs;
    for (int i = 0; i < count; ++i) {
        KoroGame::RoleSeri p;
        // Keys run from 4000 without gaps or repeats, so the dictionary ends with exactly `count`
        // entries, and each key equals its pig's own roleID.
        p.roleID = 4000 + i;
        p.pp = p.pp_Max = 100 + i % 50;
        // The four cycles have lengths 7, 5, 3 and 11, which share no factor, so a combination of
        // abilities returns only after 1,155 pigs. Pig 8 gets power 11, intelligence 14, diligent
        // 14 and luck 21.
        p.power = 10 + i % 7;
        p.intelligence = 11 + i % 5;
        p.diligent = 12 + i % 3;
        p.luck = 13 + i % 11;
        p.power_Max = p.intelligence_Max = p.diligent_Max = p.luck_Max = 99;
        // Pigs 0, 4, 8 and so on carry a weapon; the others hold 0.
        p.weaponID = i % 4 ? 0 : 1001;
        // Every third pig has a place of its own: pig 3 gets 30003, pigs 4 and 5 get 0.
        p.woringPlaceID = i % 3 ? 0 : 30000 + i;
        p.state = static_cast<RoleState>(i % 15);
        pigs.Set(p.roleID, p);
    }
    return pigs;
}

void BM_NrbfEncodePigs(benchmark::State& state) {
    Pigs pigs = MakePigs(static_cast<int>(state.range(0)));
    // Declared outside the loop because each stream dies with its iteration, while the throughput
    // below needs its length.
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = engine::nrbf::Encode(pigs);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_NrbfDecodePigs(benchmark::State& state) {
    // Encoded once before the loop, so the time covers decoding alone.
    auto bytes = engine::nrbf::Encode(MakePigs(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto pigs = engine::nrbf::Decode<Pigs>(bytes);
        // A failed decode marks the run as an error, so its time does not pass for a result.
        if (!pigs) state.SkipWithError(pigs.Error().c_str());
        benchmark::DoNotOptimize(pigs);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// A save record with four int-keyed dictionaries of 100 entries each, which share one comparer
// object on the wire: encoded, and decoded (straight from the stream, see Direct.h).
struct Counters {
    engine::OrderedDict<std::int32_t, std::int32_t> a, b, c, d;
};
NRBF_RECORD(Counters, "Bench.Counters", NRBF_FIELD(a), NRBF_FIELD(b), NRBF_FIELD(c), NRBF_FIELD(d));

Counters MakeCounters() {
    Counters v;
    // The key ranges don't overlap, and the values differ by dictionary: i = 7 stores 7 under 7,
    // 14 under 1007, 21 under 2007 and 28 under 3007.
    for (int i = 0; i < 100; ++i) {
        v.a.Set(i, i);
        v.b.Set(1000 + i, 2 * i);
        v.c.Set(2000 + i, 3 * i);
        v.d.Set(3000 + i, 4 * i);
    }
    return v;
}

void BM_NrbfEncodeSharedComparer(benchmark::State& state) {
    const Counters v = MakeCounters();
    for (auto _ : state) {
        auto bytes = engine::nrbf::Encode(v);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_NrbfDecodeSharedComparer(benchmark::State& state) {
    const auto bytes = engine::nrbf::Encode(MakeCounters());
    // The count is a running total for the thread, so its value before the loop is subtracted
    // afterwards.
    const auto directBefore = engine::nrbf::ThreadDirectCounts().direct;
    for (auto _ : state) {
        auto v = engine::nrbf::Decode<Counters>(bytes);
        if (!v) state.SkipWithError(v.Error().c_str());
        benchmark::DoNotOptimize(v);
    }
    // The mean per decode: 500 iterations that raise the count by 500 give 1.
    state.counters["direct"] = static_cast<double>(engine::nrbf::ThreadDirectCounts().direct - directBefore) /
                               static_cast<double>(state.iterations());
}

// Takes the same pigs as BM_NrbfEncodePigs, so the gap between the two times is the price of the
// text form.
void BM_NrbfEncodePigsBase64(benchmark::State& state) {
    Pigs pigs = MakePigs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto text = engine::nrbf::EncodeBase64(pigs);
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_NrbfDecodePigsBase64(benchmark::State& state) {
    auto text = engine::nrbf::EncodeBase64(MakePigs(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto pigs = engine::nrbf::DecodeBase64<Pigs>(text);
        benchmark::DoNotOptimize(pigs);
    }
}

// Base64 alone on 1 MiB, each way (MonoTiming.cs times Convert.ToBase64String and
// FromBase64String on the same bytes).
std::vector<std::uint8_t> Block() {
    std::vector<std::uint8_t> block(1 << 20);
    // The multiplier is odd, so every 256 bytes in a row hold each byte value once; index 2 gives
    // 269, stored as 13.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return block;
}

void BM_Base64Encode(benchmark::State& state) {
    auto block = Block();
    for (auto _ : state) {
        std::string text = engine::Base64Encode(block);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}

void BM_Base64Decode(benchmark::State& state) {
    auto block = Block();
    std::string text = engine::Base64Encode(block);
    for (auto _ : state) {
        auto bytes = engine::Base64Decode(text);
        benchmark::DoNotOptimize(bytes);
    }
    // Counts the decoded bytes, not the roughly one-third longer text, so the rate compares
    // directly with that of BM_Base64Encode.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}

BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMicrosecond);
// Each Arg is a separate run, read through state.range(0); linear cost would make the second about
// 25 times the first.
BENCHMARK(BM_NrbfEncodePigs)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NrbfDecodePigs)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NrbfEncodePigsBase64)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NrbfDecodePigsBase64)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NrbfEncodeSharedComparer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NrbfDecodeSharedComparer)->Unit(benchmark::kMicrosecond);

}  // namespace
