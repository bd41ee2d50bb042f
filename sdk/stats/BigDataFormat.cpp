#include "sdk/stats/BigDataFormat.h"

#include <cstdio>

#include "platform/core/Clock.h"

namespace sdk {
namespace {
std::string Format(const DateTime& t, bool withTime, bool withSeconds, bool withMillis) {
    char text[96];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year(), t.Month(), t.Day());
    if (withTime) n += std::snprintf(text + n, sizeof text - n, " %02d:%02d", t.Hour(), t.Minute());
    if (withSeconds) n += std::snprintf(text + n, sizeof text - n, ":%02d", t.Second());
    if (withMillis)
        std::snprintf(text + n, sizeof text - n, ".%03d",
                      static_cast<int>(t.ticks % DateTime::kTicksPerSecond / 10'000));
    return text;
}
}  // namespace

std::string BigDataFormat::EventLogTime(const DateTime& time) { return Format(time, true, true, true); }
std::string BigDataFormat::EventCreateDate(const DateTime& time) { return Format(time, false, false, false); }
std::string BigDataFormat::UserLogTime(const DateTime& time) { return Format(time, true, true, false); }
std::string BigDataFormat::UserCreateDate(const DateTime& time) { return Format(time, true, false, false); }

DateTime BigDataFormat::ServiceNow() {
    DateTime t = DateTime::UtcNow().AddSeconds(8 * 3600.0);
    t.kind = DateTimeKind::Unspecified;
    return t;
}

std::string BigDataFormat::PendingDateNow() {
    // One offset lookup instead of the several a local reading's text would take: this
    // runs for every tracked event.
    std::int64_t millis = platform::Clock::WallMillis();
    std::int64_t offset = LocalOffsetSeconds(millis / 1000);
    DateTime local = DateTime::FromUnixMillis(millis + offset * 1000, DateTimeKind::Unspecified);
    char text[112];
    std::int64_t magnitude = offset < 0 ? -offset : offset;
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02lld:%02lld", local.Year(),
                  local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second(),
                  static_cast<long long>(local.ticks % DateTime::kTicksPerSecond), offset < 0 ? '-' : '+',
                  static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60));
    return text;
}

std::optional<DateTime> BigDataFormat::ParsePendingDate(std::string_view text) {
    auto parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) return std::nullopt;
    return parsed->ToUniversalTime();
}

void BigDataFormat::AppendField(std::string& line, std::string_view value) {
    line += value.empty() ? kPlaceholder : value;
    line += kFieldSeparator;
}

void BigDataFormat::AppendField(std::string& line, int value) {
    char text[16];
    int n = std::snprintf(text, sizeof text, "%d", value);
    line.append(text, static_cast<std::size_t>(n));
    line += kFieldSeparator;
}

void BigDataFormat::FinishLine(std::string& line) {
    auto at = line.rfind(kFieldSeparator);
    if (at != std::string::npos) line.erase(at);
}

std::vector<std::string_view> BigDataFormat::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace sdk
