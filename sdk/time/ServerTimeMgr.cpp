#include "sdk/time/ServerTimeMgr.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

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
};
State& TheState() {
    static State s;
    return s;
}

}  // namespace

double ServerTimeMgr::RealtimeSinceStartup() {
    auto& s = TheState();
    double start;
    {
        std::lock_guard lock(s.mutex);
        start = s.startMonotonic;
    }
    return platform::Clock::MonotonicSeconds() - start;
}

bool ServerTimeMgr::SetServerNow(std::string_view text) {
    std::tm parts{};
    std::string copy(text);
    const char* end = strptime(copy.c_str(), kServerTimeFormat, &parts);
    if (!end || *end != '\0' || copy.size() != 19) {
        QueltLog::LogError("ServerTimeMgr: the server time \"" + copy + "\" is not in the expected form; keeping the previous time");
        return false;
    }
    int year = parts.tm_year + 1900, month = parts.tm_mon + 1, day = parts.tm_mday;
    if (!std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}}
             .ok()) {
        QueltLog::LogError("ServerTimeMgr: the server time \"" + copy + "\" is no date; keeping the previous time");
        return false;
    }
    DateTime server = DateTime::FromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                                          parts.tm_min, parts.tm_sec);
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
    return TheState().serverSeconds + (now - TheState().anchorRealtime);
}

DateTime ServerTimeMgr::GetRealDateTime() {
    double now = RealtimeSinceStartup();
    double seconds;
    {
        std::lock_guard lock(TheState().mutex);
        seconds = TheState().serverSeconds + std::trunc(now - TheState().anchorRealtime);
    }
    return SecondsToDateTime(std::to_string(static_cast<long long>(seconds)));
}

DateTime ServerTimeMgr::SecondsToDateTime(std::string_view text) {
    long long seconds = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    constexpr long long kLimit = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || seconds > kLimit ||
        seconds < -DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond) {
        QueltLog::LogError("ServerTimeMgr: \"" + std::string(text) + "\" is not a count of seconds");
        return DateTime::Epoch();
    }
    return {DateTime::kUnixEpochTicks + seconds * DateTime::kTicksPerSecond};
}

void ServerTimeMgr::Reset() {
    std::lock_guard lock(TheState().mutex);
    TheState().startMonotonic = platform::Clock::MonotonicSeconds();
    TheState().serverSeconds = 0;
    TheState().anchorRealtime = 0;
    TheState().anchored = false;
}

}  // namespace sdk
