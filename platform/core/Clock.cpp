/*
 * Answers both clocks from a replaceable source when one is set, and from the system otherwise.
 * ManualClock sets sources that read its own fields, so moving it changes what the static calls
 * return everywhere in the process.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <mutex>

namespace platform {
namespace {

struct Sources {
    std::mutex mutex;
    std::function<double()> monotonic;
    std::function<std::int64_t()> wall;
};
Sources& TheSources() {
    static Sources s;
    return s;
}

}  // namespace

double Clock::MonotonicSeconds() {
    auto& s = TheSources();
    {
        // The source is called with the mutex held, so it must not call Clock itself.
        std::lock_guard lock(s.mutex);
        if (s.monotonic) return s.monotonic();
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::WallMillis() {
    auto& s = TheSources();
    {
        std::lock_guard lock(s.mutex);
        if (s.wall) return s.wall();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetMonotonicSource(std::function<double()> source) {
    std::lock_guard lock(TheSources().mutex);
    TheSources().monotonic = std::move(source);
}

void Clock::SetWallSource(std::function<std::int64_t()> source) {
    std::lock_guard lock(TheSources().mutex);
    TheSources().wall = std::move(source);
}

void Clock::UseSystemClocks() {
    SetMonotonicSource({});
    SetWallSource({});
}

ManualClock::ManualClock(double monotonicSeconds, std::int64_t wallMillis)
    : monotonic_(monotonicSeconds), wall_(wallMillis) {
    Clock::SetMonotonicSource([this] { return monotonic_; });
    Clock::SetWallSource([this] { return wall_; });
}

// The installed sources capture this object, so they must be gone before it is.
ManualClock::~ManualClock() { Clock::UseSystemClocks(); }

void ManualClock::Advance(double seconds) {
    monotonic_ += seconds;
    // The cast drops part milliseconds on each call: Advance(0.0015) adds 1.
    wall_ += static_cast<std::int64_t>(seconds * 1000.0);
}

void ManualClock::SetWallMillis(std::int64_t wallMillis) { wall_ = wallMillis; }

}  // namespace platform
