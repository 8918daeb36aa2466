#pragma once
#include <array>
#include <cstdint>

namespace engine {

// The seeded pseudo-random generator of .NET's System.Random (the Knuth subtractive generator
// of .NET Framework): for the same seed it gives the same sequence as `new Random(seed)`, so
// numbers drawn from a seed made the .NET way come out as they do there.
class DotNetRandom {
  public:
    explicit DotNetRandom(std::int32_t seed);

    // A number from 0 up to but excluding 2147483647.
    std::int32_t Next();
    // A number from 0 up to but excluding max; 0 when max is 0. A negative max throws
    // engine::Error.
    std::int32_t Next(std::int32_t max);
    // A number from min up to but excluding max; min when they are equal. min above max throws
    // engine::Error.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    // A number from 0.0 up to but excluding 1.0.
    double NextDouble();

  private:
    std::int32_t InternalSample();
    double Sample();
    double SampleForLargeRange();

    std::array<std::int32_t, 56> seeds_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
