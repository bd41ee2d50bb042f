#pragma once
// Process clocks: a monotonic clock (never goes back, ignores changes of the wall
// clock) and the wall clock. Both can be replaced by tests.

#include <cstdint>
#include <functional>

namespace platform {

class Clock {
public:
    // Seconds on a monotonic clock; the origin is arbitrary.
    static double MonotonicSeconds();
    // Milliseconds since the Unix epoch, UTC.
    static std::int64_t WallMillis();

    static void SetMonotonicSource(std::function<double()> source);
    static void SetWallSource(std::function<std::int64_t()> source);
    // Back to the system's clocks.
    static void UseSystemClocks();
};

// A clock a test moves by hand; installs itself while it lives.
class ManualClock {
public:
    explicit ManualClock(double monotonicSeconds = 1000.0,
                         std::int64_t wallMillis = 1767225600000 /* 2026-01-01T00:00:00Z */);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(double seconds);  // moves both clocks
    void SetWallMillis(std::int64_t wallMillis);  // moves only the wall clock
    double Monotonic() const { return monotonic_; }
    std::int64_t Wall() const { return wall_; }

private:
    double monotonic_;
    std::int64_t wall_;
};

}  // namespace platform
