#include "engine/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr std::uint32_t kFractionSteps = 1u << 24;  // floats hold every k / 2^24 exactly

std::uint64_t ClockSeed() {
    auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return wall ^ (steady * 0x9E3779B97F4A7C15ull);
}

}  // namespace

Rng::Rng(std::uint64_t seed) {
    Seed(seed);
}

void Rng::Seed(std::uint64_t seed) {
    seed_ = seed;
    // seed_seq spreads all 64 bits over the generator's state, the same way everywhere.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

std::uint32_t Rng::Below(std::uint64_t span) {
    // Lemire's multiply-and-reject: the high half of a 64-bit product, redrawn in the rare case
    // that the low half falls in the biased zone.
    auto s = static_cast<std::uint32_t>(span);
    if (span > std::numeric_limits<std::uint32_t>::max()) {
        // Only the full 32-bit range is this wide: every draw is fine.
        return Next();
    }
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * s;
    auto low = static_cast<std::uint32_t>(product);
    if (low < s) {
        std::uint32_t threshold = static_cast<std::uint32_t>(0u - s) % s;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * s;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Rng::Range(int min, int max) {
    if (min >= max) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float Rng::Fraction() {
    return static_cast<float>(Below(kFractionSteps + 1u)) / static_cast<float>(kFractionSteps);
}

float Rng::Value01() {
    return Fraction();
}

float Rng::Range(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
    float t = Fraction();
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    // In double so that the difference of two large floats cannot overflow.
    double value =
        static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * static_cast<double>(t);
    float low = std::min(a, b);
    float high = std::max(a, b);
    return std::clamp(static_cast<float>(value), low, high);
}

std::uint64_t Random::SeedFromClock() {
    std::uint64_t seed = ClockSeed();
    Generator().Seed(seed);
    return seed;
}

Rng& Random::Generator() {
    static Rng generator(ClockSeed());
    return generator;
}

}  // namespace engine
