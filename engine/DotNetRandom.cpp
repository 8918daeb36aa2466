#include "engine/DotNetRandom.h"

#include <limits>
#include <string>

#include "engine/Error.h"

namespace engine {

namespace {

constexpr std::int32_t kMbig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMseed = 161803398;

// .NET computes the seed table with unchecked 32-bit arithmetic, which wraps on overflow (it
// does for large seeds); C++ signed overflow is undefined, so the wrapping is done explicitly.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

DotNetRandom::DotNetRandom(std::int32_t seed) {
    std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? kMbig : (seed < 0 ? -seed : seed);
    std::int32_t mj = kMseed - subtraction;
    seeds_[55] = mj;
    std::int32_t mk = 1;
    // Fills the table in the order 21, 42, 8, ... (21 * i mod 55); position 0 is never used.
    for (int i = 1; i < 55; ++i) {
        int ii = (21 * i) % 55;
        seeds_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kMbig);
        mj = seeds_[ii];
    }
    // Four rounds of mixing warm the table up.
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seeds_[i] = WrapSub(seeds_[i], seeds_[1 + (i + 30) % 55]);
            if (seeds_[i] < 0) seeds_[i] = WrapAdd(seeds_[i], kMbig);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

std::int32_t DotNetRandom::InternalSample() {
    int next = inext_ + 1;
    if (next >= 56) next = 1;
    int nextp = inextp_ + 1;
    if (nextp >= 56) nextp = 1;
    // Both entries lie in [0, kMbig], so the difference cannot overflow.
    std::int32_t value = seeds_[next] - seeds_[nextp];
    if (value == kMbig) --value;
    if (value < 0) value += kMbig;
    seeds_[next] = value;
    inext_ = next;
    inextp_ = nextp;
    return value;
}

double DotNetRandom::Sample() {
    // Multiplied by the reciprocal, as .NET does: dividing can differ in the last bit.
    return InternalSample() * (1.0 / kMbig);
}

double DotNetRandom::SampleForLargeRange() {
    std::int32_t result = InternalSample();
    bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += kMbig - 1;
    d /= 2.0 * static_cast<std::uint32_t>(kMbig) - 1;
    return d;
}

std::int32_t DotNetRandom::Next() {
    return InternalSample();
}

std::int32_t DotNetRandom::Next(std::int32_t max) {
    if (max < 0) throw Error("DotNetRandom::Next: max " + std::to_string(max) + " is below 0");
    return static_cast<std::int32_t>(Sample() * max);
}

std::int32_t DotNetRandom::Next(std::int32_t min, std::int32_t max) {
    if (min > max)
        throw Error("DotNetRandom::Next: min " + std::to_string(min) + " is above max " +
                    std::to_string(max));
    std::int64_t range = static_cast<std::int64_t>(max) - min;
    if (range <= kMbig) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + min;
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + min);
}

double DotNetRandom::NextDouble() {
    return Sample();
}

}  // namespace engine
