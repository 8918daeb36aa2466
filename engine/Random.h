#pragma once
#include <cstdint>
#include <random>

namespace engine {

// A seeded random generator: a Mersenne Twister (std::mt19937) with its own range functions, so
// that one seed gives the same numbers with every compiler and standard library.
class Rng {
  public:
    explicit Rng(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return seed_; }

    // A uniform integer from min up to but excluding max; min when min >= max.
    int Range(int min, int max);
    // A uniform float between a and b with both ends included (in either order).
    float Range(float a, float b);
    // A uniform float from 0 to 1, both included.
    float Value01();
    // 32 raw random bits.
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

  private:
    // A uniform integer in [0, span) for span >= 1, without modulo bias.
    std::uint32_t Below(std::uint64_t span);
    // A uniform fraction k / 2^24 with k in [0, 2^24], so 0 and 1 both occur.
    float Fraction();

    std::mt19937 engine_;
    std::uint64_t seed_ = 0;
};

// The engine's one generator, seeded from the clock at start (or by Seed from the settings).
// Main thread only.
class Random {
  public:
    static void Seed(std::uint64_t seed) { Generator().Seed(seed); }
    // A new seed from the clock; returns it so that it can be logged and a run repeated.
    static std::uint64_t SeedFromClock();
    static std::uint64_t SeedValue() { return Generator().SeedValue(); }

    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float a, float b) { return Generator().Range(a, b); }
    static float Value01() { return Generator().Value01(); }

    static Rng& Generator();
};

}  // namespace engine
