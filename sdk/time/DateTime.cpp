#include "sdk/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Clock.h"

namespace sdk {
namespace {

using namespace std::chrono;

year_month_day CivilDate(std::int64_t ticks) {
    auto days = static_cast<int>((ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerDay -
                                 ((ticks - DateTime::kUnixEpochTicks) % DateTime::kTicksPerDay < 0 ? 1 : 0));
    return year_month_day{sys_days{std::chrono::days{days}}};
}

std::int64_t TicksOfDay(std::int64_t ticks) { return ticks % DateTime::kTicksPerDay; }

bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    std::int64_t days = sys_days{ymd}.time_since_epoch().count();
    std::int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return {kUnixEpochTicks + seconds * kTicksPerSecond, kind};
}

DateTime DateTime::FromUnixMillis(std::int64_t millis, DateTimeKind kind) {
    return {kUnixEpochTicks + millis * 10'000, kind};
}

DateTime DateTime::UtcNow() { return FromUnixMillis(platform::Clock::WallMillis(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TicksOfDay(ticks) / (kTicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>(TicksOfDay(ticks) / (kTicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(TicksOfDay(ticks) / kTicksPerSecond % 60); }

DateTime DateTime::Date() const { return {ticks - TicksOfDay(ticks), kind}; }

DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)), kind};
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    std::int64_t localSeconds = (ticks - kUnixEpochTicks) / kTicksPerSecond;
    // The offset at the guessed instant, then once more at the corrected one (DST edges).
    std::int64_t offset = LocalOffsetSeconds(localSeconds);
    offset = LocalOffsetSeconds(localSeconds - offset);
    return {ticks - offset * kTicksPerSecond, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    std::int64_t offset = LocalOffsetSeconds((ticks - kUnixEpochTicks) / kTicksPerSecond);
    return {ticks + offset * kTicksPerSecond, DateTimeKind::Local};
}

std::string DateTime::ToRoundTripString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", Year(), Month(), Day(), Hour(),
                  Minute(), Second(), static_cast<long long>(ticks % kTicksPerSecond));
    std::string out = text;
    if (kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind == DateTimeKind::Local) {
        std::int64_t offset = LocalOffsetSeconds(ToUniversalTime().ticks / kTicksPerSecond -
                                                 kUnixEpochTicks / kTicksPerSecond);
        char zone[48];
        std::int64_t magnitude = offset < 0 ? -offset : offset;
        std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60));
        out += zone;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    std::size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second))
        return std::nullopt;
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    DateTime result = FromParts(year, month, day, hour, minute, second);
    result.ticks += fraction;
    if (at == text.size()) return result;
    if (text[at] == 'Z' && at + 1 == text.size()) {
        result.kind = DateTimeKind::Utc;
        return result;
    }
    if (text[at] != '+' && text[at] != '-') return std::nullopt;
    int sign = text[at++] == '-' ? -1 : 1;
    int zoneHours, zoneMinutes;
    if (!ReadDigits(text, at, 2, zoneHours) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, zoneMinutes) ||
        at != text.size() || zoneHours > 14 || zoneMinutes > 59)
        return std::nullopt;
    // A text with an offset names an instant; it comes back in this device's local time.
    DateTime utc{result.ticks - sign * (zoneHours * 3600LL + zoneMinutes * 60LL) * kTicksPerSecond,
                 DateTimeKind::Utc};
    return utc.ToLocalTime();
}

std::string DateTime::ToInvariantDateString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", Year(), Month(), Day());
    return text;
}

}  // namespace sdk
