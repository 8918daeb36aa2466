#pragma once
#include <cstdint>

namespace KoroFramework {

// Random numbers: integers from a generator seeded by the clock for each draw, and floats from
// the engine's generator.
class RandomTools {
  public:
    // A uniform integer from `min` up to but excluding `max` (`min` when they are equal), drawn
    // by a new .NET-style generator seeded with SeedFor(the local time's ticks, the draw count).
    // min above max throws engine::Error.
    static int GetRandomInt(int min, int max);
    // A uniform float between `from` and `to`, both ends included.
    static float Range(float from, float to);

    // The seed of a draw: (index + the ticks' upper 32 bits) bitwise-or the ticks' lower 32 bits,
    // as a 32-bit value. Ticks are 100 ns units since the start of year 1.
    static std::int32_t SeedFor(std::int64_t ticks, int index);
    // How many draws GetRandomInt has made in this run.
    static int RandomIndex() { return randomindex; }

  private:
    static int randomindex;
};

}  // namespace KoroFramework
