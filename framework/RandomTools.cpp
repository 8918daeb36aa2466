#include "framework/RandomTools.h"

#include <string>

#include "engine/Clock.h"
#include "engine/DotNetRandom.h"
#include "engine/Error.h"
#include "engine/Random.h"

namespace KoroFramework {

int RandomTools::randomindex = 0;

std::int32_t RandomTools::SeedFor(std::int64_t ticks, int index) {
    // 32-bit arithmetic that wraps, as the seed is made on the .NET side.
    auto high = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32);
    auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(index) + high) | low);
}

int RandomTools::GetRandomInt(int min, int max) {
    if (min > max)
        throw engine::Error("RandomTools.GetRandomInt: min " + std::to_string(min) + " is above max " +
                            std::to_string(max));
    int index = randomindex;
    // The count wraps like the 32-bit counter it stands for, instead of overflowing.
    randomindex = static_cast<int>(static_cast<std::uint32_t>(randomindex) + 1u);
    engine::DotNetRandom generator(SeedFor(engine::Clock::Now().ticks, index));
    return generator.Next(min, max);
}

float RandomTools::Range(float from, float to) {
    return engine::Random::Range(from, to);
}

}  // namespace KoroFramework
