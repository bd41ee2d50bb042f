#pragma once
// The back-end's clock for the run: the login's server time anchored to the monotonic
// clock, so that changing the device's clock moves neither reading.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/time/DateTime.h"

namespace sdk {

class ServerTimeMgr {
public:
    // The form of the server's time text (universal time), e.g. "2024-05-01 00:00:00".
    // The local back-end writes the same form.
    static constexpr const char* kServerTimeFormat = "%Y-%m-%d %H:%M:%S";

    // Anchors the clock. A text not in the server's form is logged and keeps the
    // previous anchor; returns whether it anchored.
    static bool SetServerNow(std::string_view text);
    // Whether a login's server time anchored the clock in this run.
    static bool IsAnchored();
    // 0 until anchored; then the anchored seconds plus the real time since, fractional.
    static double GetRealTimeStamp();
    // 1970-01-01 plus the anchored seconds and the whole seconds of real time since.
    static DateTime GetRealDateTime();
    // 1970-01-01 plus the whole seconds in the text; the epoch (logged) when the text is
    // not a whole number.
    static DateTime SecondsToDateTime(std::string_view text);

    // Seconds of real time since the application started (the monotonic clock).
    static double RealtimeSinceStartup();
    // In place of the monotonic clock, seconds since the start from `source` (a replay's
    // frame clock, so that cool-downs measured on server time come out the same however
    // slowly the replay runs); empty puts the monotonic clock back. Set it before the
    // clock anchors: the real time since the start is taken anew from the source.
    static void SetRealtimeSource(std::function<double()> source);
    // Forgets the anchor and starts the application's real time anew (tests).
    static void Reset();
};

}  // namespace sdk
