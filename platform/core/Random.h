#pragma once
// The one seedable source of chance. Everything that draws a number takes it
// from here (or from an instance injected for a test), so a seed replays a run.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eedULL) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& Engine() { return engine_; }

    // The process-wide source.
    static Random& Shared();
    // A seed drawn from the system's entropy source, for runs that are not to be replayed.
    static std::uint64_t EntropySeed();

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
