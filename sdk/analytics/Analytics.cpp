#include "sdk/analytics/Analytics.h"

#include "platform/core/Clock.h"
#include "platform/vendors/AttributionSdk.h"
#include "sdk/crypto/Utils.h"
#include "sdk/log/QueltLog.h"
#include "sdk/stats/BigDataManager.h"

namespace sdk {
namespace {

std::function<bool()>& ThrottleSource() {
    static std::function<bool()> source;
    return source;
}

BigDataManager& Queue() { return *BigDataManager::getInstance(); }

const std::string kEmpty;

}  // namespace

std::string TrackArg::Text() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return Analytics::kAbsentValue;
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_same_v<V, std::int64_t>) return std::to_string(v);
            else if constexpr (std::is_same_v<V, double>) return Utils::DefaultText(v);
            else if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else return nlohmann::json(v).dump();
        },
        value_);
}

void Analytics::SetTrackThrottleSource(std::function<bool()> isThrottled) { ThrottleSource() = std::move(isThrottled); }

bool Analytics::IsTrackThrottle() {
    auto& source = ThrottleSource();
    return source && source();
}

Analytics::Pairing Analytics::PairsToParams(const TrackArgs& pairs) {
    Pairing out;
    if (!pairs.present) return out;
    const auto& items = pairs.items;
    if (items.size() == 1) {
        if (const EventParams* map = items[0].AsMap()) out.parameters = *map;
        return out;
    }
    if (items.size() % 2 != 0) {
        out.record = false;
        return out;
    }
    EventParams map;
    for (std::size_t i = 0; i < items.size(); i += 2) {
        if (items[i].IsNull()) continue;
        std::string key = items[i].Text();
        std::string value = items[i + 1].IsNull() ? std::string(kAbsentValue) : items[i + 1].Text();
        // A repeated key is the caller's mistake; the first value stands.
        if (!map.emplace(key, std::move(value)).second)
            QueltLog::LogWarning("statistics event parameter given twice; the first value is kept: " + key);
    }
    out.parameters = std::move(map);
    return out;
}

// --- queued

void Analytics::Track(const std::string& name) { Queue().AddEvent(name, kEmpty, 0, 1, kEmpty, kEmpty, false); }

void Analytics::Track(const std::string& name, const std::string& info) {
    Queue().AddEvent(name, kEmpty, 0, 1, kEmpty, info, false);
}

void Analytics::Track(const std::string& name, const std::optional<EventParams>& parameters) {
    Queue().AddEvent(name, kEmpty, 0, 1, kEmpty, parameters);
}

void Analytics::Track(const std::string& name, const TrackArgs& pairs) {
    Pairing pairing = PairsToParams(pairs);
    if (!pairing.record) {
        QueltLog::LogError("statistics event with an odd number of parameter texts; not recorded: " + name);
        return;
    }
    Track(name, pairing.parameters);
}

void Analytics::Track(const std::string& name, int id, const std::string& value, int status,
                      const std::string& message, const std::optional<EventParams>& parameters) {
    Queue().AddEvent(name, value, id, status, message, parameters);
}

void Analytics::Track(const std::string& name, int id, const std::string& value, int status,
                      const std::string& message, const std::string& info) {
    Queue().AddEvent(name, value, id, status, message, info, false);
}

// --- at once, unless throttled

void Analytics::TrackImmediately(const std::string& name) {
    if (IsTrackThrottle()) return Track(name);
    Queue().AddEventImmediately(name, kEmpty, 0, 1, kEmpty, kEmpty);
}

void Analytics::TrackImmediately(const std::string& name, const std::string& info) {
    if (IsTrackThrottle()) return Track(name, info);
    Queue().AddEventImmediately(name, kEmpty, 0, 1, kEmpty, info);
}

void Analytics::TrackImmediately(const std::string& name, const std::optional<EventParams>& parameters) {
    if (IsTrackThrottle()) return Track(name, parameters);
    Queue().AddEventImmediately(name, kEmpty, 0, 1, kEmpty, parameters);
}

void Analytics::TrackImmediately(const std::string& name, const TrackArgs& pairs) {
    if (IsTrackThrottle()) return Track(name, pairs);
    Pairing pairing = PairsToParams(pairs);
    if (!pairing.record) {
        QueltLog::LogError("statistics event with an odd number of parameter texts; not recorded: " + name);
        return;
    }
    TrackImmediately(name, pairing.parameters);
}

void Analytics::TrackImmediately(const std::string& name, int id, const std::string& value, int status,
                                 const std::string& message, const std::optional<EventParams>& parameters) {
    if (IsTrackThrottle()) return Track(name, id, value, status, message, parameters);
    Queue().AddEventImmediately(name, value, id, status, message, parameters);
}

void Analytics::TrackImmediately(const std::string& name, int id, const std::string& value, int status,
                                 const std::string& message, const std::string& info) {
    if (IsTrackThrottle()) return Track(name, id, value, status, message, info);
    Queue().AddEventImmediately(name, value, id, status, message, info);
}

// --- the rest

void Analytics::AFTrack(const std::string& name, const std::optional<EventParams>& parameters) {
    platform::AttributionSdk::Current().sendEvent(name, parameters.value_or(EventParams{}));
}

void Analytics::UpdateStrategyID(const std::string& id) { Queue().strategyId = id; }

std::string Analytics::GetStrategyID() { return Queue().strategyId; }

void Analytics::TrackLaunch() {
    Track(kLaunchEvent, 4, kLaunchValue, 1, kEmpty, EventParams{{kSessionIdKey, Utils::getuuId()}});
}

void Analytics::TrackSessionStart() {
    Track(kSessionStartEvent, 8, kSessionStartValue, 1, kEmpty, EventParams{{kSessionIdKey, Utils::getuuId()}});
}

void Analytics::TrackSessionEnd(const std::string& sessionStartMs) {
    std::string nowMs = std::to_string(Utils::ToMilliseconds(DateTime::Now()));
    Track(kSessionEndEvent, 9, kSessionEndValue, 1, kEmpty,
          EventParams{{kSessionIdKey, Utils::getuuId()}, {kEndTimeKey, nowMs}, {kStartTimeKey, sessionStartMs}});
}

}  // namespace sdk
