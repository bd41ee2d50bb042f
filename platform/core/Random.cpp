/*
 * Draws bounded numbers from a seeded engine, and each bounded draw advances that engine's state,
 * so the order of calls matters to a replay as much as the seed.
 */
#include "platform/core/Random.h"

namespace platform {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    float v = d(engine_);
    return v > maxInclusive ? maxInclusive : v;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

std::uint64_t Random::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace platform
