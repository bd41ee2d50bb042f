#pragma once
// A calendar reading: 100-nanosecond ticks since 0001-01-01 00:00:00 and whether the
// reading is universal time, the device's local time, or neither.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 end

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Year 1, January 1, 00:00:00.
    static constexpr DateTime MinValue() { return {}; }
    // 1970-01-01 00:00:00, kind unspecified.
    static constexpr DateTime Epoch() { return {kUnixEpochTicks}; }
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMillis(std::int64_t millis, DateTimeKind kind = DateTimeKind::Utc);
    // The wall clock (platform::Clock), in universal and in local time.
    static DateTime UtcNow();
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // The same day at 00:00:00, same kind.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime ToUniversalTime() const;  // Local converts; Unspecified is taken as local
    DateTime ToLocalTime() const;      // Utc converts; Unspecified is taken as universal

    // ISO-8601 round-trip text: "2024-05-01T00:00:00.0000000" followed by "Z" (Utc), the
    // local offset "+02:00" (Local) or nothing (Unspecified).
    std::string ToRoundTripString() const;
    // Reads that text back with its kind; none when it is not such a text.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    // "yyyy-MM-dd", the same on every device.
    std::string ToInvariantDateString() const;

    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
};

// The device's offset from universal time, in seconds, at the given universal instant.
std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds);

}  // namespace sdk
