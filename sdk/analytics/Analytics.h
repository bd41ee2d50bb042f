#pragma once
// The one entry through which the system records analytics events. Track queues an event
// for the next batch upload; TrackImmediately sends it at once unless the strategy has
// switched tracking to throttled, when it is queued like Track. AFTrack goes to the
// attribution SDK only. Main thread.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sdk/stats/BigDataSaveData.h"

namespace sdk {

// One element of an event's parameter pairs: none, a text, a number, a flag, or (alone)
// a whole parameter map.
class TrackArg {
public:
    using Value = std::variant<std::monostate, std::string, std::int64_t, double, bool, EventParams>;
    TrackArg(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): pairs read like the call site
    TrackArg(const char* text) : value_(std::string(text)) {}  // NOLINT(google-explicit-constructor)
    TrackArg(std::string text) : value_(std::move(text)) {}    // NOLINT(google-explicit-constructor)
    TrackArg(int number) : value_(std::int64_t{number}) {}     // NOLINT(google-explicit-constructor)
    TrackArg(long number) : value_(std::int64_t{number}) {}    // NOLINT(google-explicit-constructor)
    TrackArg(long long number) : value_(std::int64_t{number}) {}  // NOLINT(google-explicit-constructor)
    TrackArg(double number) : value_(number) {}                // NOLINT(google-explicit-constructor)
    TrackArg(bool flag) : value_(flag) {}                      // NOLINT(google-explicit-constructor)
    TrackArg(EventParams map) : value_(std::move(map)) {}      // NOLINT(google-explicit-constructor)

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const EventParams* AsMap() const { return std::get_if<EventParams>(&value_); }
    // The element's text form (numbers in their shortest form, flags "True"/"False").
    std::string Text() const;

private:
    Value value_;
};

// An event's parameter pairs: key, value, key, value... An absent list is not an empty one.
struct TrackArgs {
    TrackArgs(std::initializer_list<TrackArg> items) : items(items), present(true) {}
    explicit TrackArgs(std::vector<TrackArg> items) : items(std::move(items)), present(true) {}
    static TrackArgs Absent() { return TrackArgs(); }
    std::vector<TrackArg> items;
    bool present = false;

private:
    TrackArgs() = default;
};

class Analytics {
public:
    // Stands for a pair whose value is none.
    static constexpr const char* kAbsentValue = "null";

    static void Track(const std::string& name);
    static void Track(const std::string& name, const std::string& info);
    static void Track(const std::string& name, const char* info) { Track(name, std::string(info)); }
    static void Track(const std::string& name, const std::optional<EventParams>& parameters);
    static void Track(const std::string& name, const EventParams& parameters) {
        Track(name, std::optional<EventParams>(parameters));
    }
    static void Track(const std::string& name, const TrackArgs& pairs);
    static void Track(const std::string& name, int id, const std::string& value, int status, const std::string& message,
                      const std::optional<EventParams>& parameters);
    static void Track(const std::string& name, int id, const std::string& value, int status, const std::string& message,
                      const std::string& info);

    static void TrackImmediately(const std::string& name);
    static void TrackImmediately(const std::string& name, const std::string& info);
    static void TrackImmediately(const std::string& name, const char* info) { TrackImmediately(name, std::string(info)); }
    static void TrackImmediately(const std::string& name, const std::optional<EventParams>& parameters);
    static void TrackImmediately(const std::string& name, const EventParams& parameters) {
        TrackImmediately(name, std::optional<EventParams>(parameters));
    }
    static void TrackImmediately(const std::string& name, const TrackArgs& pairs);
    static void TrackImmediately(const std::string& name, int id, const std::string& value, int status,
                                 const std::string& message, const std::optional<EventParams>& parameters);
    static void TrackImmediately(const std::string& name, int id, const std::string& value, int status,
                                 const std::string& message, const std::string& info);

    // An in-app event of the attribution SDK; nothing goes to the statistics queue.
    static void AFTrack(const std::string& name, const std::optional<EventParams>& parameters = std::nullopt);

    static void UpdateStrategyID(const std::string& id);
    static std::string GetStrategyID();

    static void TrackLaunch();
    static void TrackSessionStart();
    static void TrackSessionEnd(const std::string& sessionStartMs);

    // The throttle switch is the SDK manager's; it hands over how to read it.
    static void SetTrackThrottleSource(std::function<bool()> isThrottled);
    static bool IsTrackThrottle();

    // The pairing rule: the parameters of a pairs list; none for an odd list (nothing is
    // recorded), an empty optional map inside for "no parameters".
    struct Pairing {
        bool record = true;
        std::optional<EventParams> parameters;
    };
    static Pairing PairsToParams(const TrackArgs& pairs);

    // Names of the fixed events.
    static constexpr const char* kLaunchEvent = "app_launch";
    static constexpr const char* kLaunchValue = "launch";
    static constexpr const char* kSessionStartEvent = "session_start";
    static constexpr const char* kSessionStartValue = "start";
    static constexpr const char* kSessionEndEvent = "session_end";
    static constexpr const char* kSessionEndValue = "end";
    static constexpr const char* kSessionIdKey = "session_id";
    static constexpr const char* kEndTimeKey = "end_ms";
    static constexpr const char* kStartTimeKey = "start_ms";
};

}  // namespace sdk
