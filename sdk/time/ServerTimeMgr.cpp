/*
 * Runs one process-wide server clock from an anchor, a parsed server time paired with the running
 * seconds read at that moment. SetServerNow writes the pair, and the later readings add the
 * running seconds passed since then. Those seconds come from the monotonic clock or from an
 * installed source. The shared state sits behind one non-recursive mutex, and RealtimeSinceStartup
 * locks it too, so the other methods must call it before they take the lock themselves.
 */
#include "sdk/time/ServerTimeMgr.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "sdk/log/QueltLog.h"

namespace sdk {
namespace {

struct State {
    std::mutex mutex;
    double startMonotonic = platform::Clock::MonotonicSeconds();
    double serverSeconds = 0;
    double anchorRealtime = 0;
    bool anchored = false;
    std::function<double()> realtimeSource;  // seconds since the start; empty: the monotonic clock
};
// Built on the first call, so startMonotonic counts from the first use of this state until
// SetRealtimeSource or Reset takes it anew.
State& TheState() {
    static State s;
    return s;
}

// Exactly "yyyy-MM-dd HH:mm:ss" (kServerTimeFormat): digits where digits stand, no blank
// before or after, year from 1, a real day of its month, hours to 23, minutes and seconds
// to 59. A library parse would take a leading blank, a leap second or year 0.
struct TimeParts {
    int year, month, day, hour, minute, second;
};
std::optional<TimeParts> ParseServerTime(std::string_view text) {
    static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
    // The length check comes first because the loop and the fixed offsets below index the text
    // without further checks.
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    TimeParts p{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    // ok() refuses month 0 or 13 and days the month lacks: 2023-02-29 fails, 2024-02-29 passes.
    const std::chrono::year_month_day date{std::chrono::year{p.year},
                                           std::chrono::month{static_cast<unsigned>(p.month)},
                                           std::chrono::day{static_cast<unsigned>(p.day)}};
    if (p.year < 1 || !date.ok() || p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
    return p;
}

}  // namespace

double ServerTimeMgr::RealtimeSinceStartup() {
    auto& s = TheState();
    double start;
    std::function<double()> source;
    {
        // Start and source are copied under the lock, but the source runs after it is released, so
        // a source that calls IsAnchored, for instance, does not deadlock.
        std::lock_guard lock(s.mutex);
        start = s.startMonotonic;
        source = s.realtimeSource;
    }
    return source ? source() : platform::Clock::MonotonicSeconds() - start;
}

void ServerTimeMgr::SetRealtimeSource(std::function<double()> source) {
    std::lock_guard lock(TheState().mutex);
    TheState().realtimeSource = std::move(source);
    TheState().startMonotonic = platform::Clock::MonotonicSeconds();
}

bool ServerTimeMgr::SetServerNow(std::string_view text) {
    const std::string copy(text);
    const auto parts = ParseServerTime(text);
    if (!parts) {
        QueltLog::LogError("ServerTimeMgr: the server time \"" + copy +
                           "\" is not a date in the expected form; keeping the previous time");
        return false;
    }
    DateTime server = DateTime::FromParts(parts->year, parts->month, parts->day, parts->hour,
                                          parts->minute, parts->second);
    // Whole seconds from 1970, negative for earlier dates: "1970-01-02 00:00:00" gives 86400.
    double seconds = static_cast<double>((server.ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    double now = RealtimeSinceStartup();
    std::lock_guard lock(TheState().mutex);
    TheState().serverSeconds = seconds;
    TheState().anchorRealtime = now;
    TheState().anchored = true;
    return true;
}

bool ServerTimeMgr::IsAnchored() {
    std::lock_guard lock(TheState().mutex);
    return TheState().anchored;
}

double ServerTimeMgr::GetRealTimeStamp() {
    double now = RealtimeSinceStartup();
    std::lock_guard lock(TheState().mutex);
    if (!TheState().anchored) return 0;
    // Anchored at 1000 when the running seconds read 5.0, a reading at 7.5 returns 1002.5.
    return TheState().serverSeconds + (now - TheState().anchorRealtime);
}

DateTime ServerTimeMgr::GetRealDateTime() {
    double now = RealtimeSinceStartup();
    double seconds;
    {
        std::lock_guard lock(TheState().mutex);
        // Just the elapsed part needs cutting, as serverSeconds is whole already: 2.9 seconds
        // after the anchor adds 2. Without an anchor both fields are 0, and the result is 1970
        // plus the running seconds.
        seconds = TheState().serverSeconds + std::trunc(now - TheState().anchorRealtime);
    }
    return SecondsToDateTime(std::to_string(static_cast<long long>(seconds)));
}

DateTime ServerTimeMgr::SecondsToDateTime(std::string_view text) {
    long long seconds = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    constexpr long long kLimit = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    // The parse must use up the whole text, so "12x" and " 12" are refused while "-5" passes. The
    // two limits are checked before the multiplication below, which keeps the ticks between 0 and
    // kMaxTicks.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || seconds > kLimit ||
        seconds < -DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond) {
        QueltLog::LogError("ServerTimeMgr: \"" + std::string(text) + "\" is not a count of seconds");
        return DateTime::Epoch();
    }
    return {DateTime::kUnixEpochTicks + seconds * DateTime::kTicksPerSecond};
}

void ServerTimeMgr::Reset() {
    // The installed realtime source survives a reset; passing an empty one to SetRealtimeSource
    // removes it.
    std::lock_guard lock(TheState().mutex);
    TheState().startMonotonic = platform::Clock::MonotonicSeconds();
    TheState().serverSeconds = 0;
    TheState().anchorRealtime = 0;
    TheState().anchored = false;
}

}  // namespace sdk
