/*
 * Writes and reads the texts of the statistics lines. Dates are put together digit by digit in
 * Digits, with one path for the line times and another for the pending date, which
 * ParsePendingDate turns back into universal time. A line comes from repeated AppendField calls
 * closed by a single FinishLine, and Split takes such texts apart again.
 */
#include "sdk/stats/BigDataFormat.h"

#include <charconv>

#include "platform/core/Clock.h"

namespace sdk {
namespace {
// Zero-padded decimal digits; every tracked event writes several dates, and snprintf
// would be most of its cost.
void Digits(std::string& out, std::int64_t value, int width) {
    // Bounds width to 20. The value must not be negative, and one wider than width loses its
    // leading digits: with width 2, 7 gives "07" and 123 gives "23".
    char text[20];
    for (int i = width - 1; i >= 0; --i) {
        text[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(text, static_cast<std::size_t>(width));
}

void AppendDate(std::string& out, const DateTime& t) {
    Digits(out, t.Year(), 4);
    out += '-';
    Digits(out, t.Month(), 2);
    out += '-';
    Digits(out, t.Day(), 2);
}

// The flags do not imply one another, so seconds make sense only together with the time, and
// milliseconds only with seconds. The longest text has 23 characters, which the reserve covers.
std::string Format(const DateTime& t, bool withTime, bool withSeconds, bool withMillis) {
    std::string text;
    text.reserve(24);
    AppendDate(text, t);
    if (withTime) {
        text += ' ';
        Digits(text, t.Hour(), 2);
        text += ':';
        Digits(text, t.Minute(), 2);
    }
    if (withSeconds) {
        text += ':';
        Digits(text, t.Second(), 2);
    }
    if (withMillis) {
        text += '.';
        // A tick is 100 ns, so 10,000 make a millisecond; 1,234,567 ticks into the second give
        // "123", cut off rather than rounded.
        Digits(text, t.ticks % DateTime::kTicksPerSecond / 10'000, 3);
    }
    return text;
}
}  // namespace

std::string BigDataFormat::EventLogTime(const DateTime& time) { return Format(time, true, true, true); }
std::string BigDataFormat::EventCreateDate(const DateTime& time) { return Format(time, false, false, false); }
std::string BigDataFormat::UserLogTime(const DateTime& time) { return Format(time, true, true, false); }
std::string BigDataFormat::UserCreateDate(const DateTime& time) { return Format(time, true, false, false); }

DateTime BigDataFormat::ServiceNow() {
    DateTime t = DateTime::UtcNow().AddSeconds(8 * 3600.0);
    // After the shift the reading is no longer universal time, so it must not keep that kind.
    t.kind = DateTimeKind::Unspecified;
    return t;
}

std::string BigDataFormat::PendingDateNow() {
    // One offset lookup instead of the several a local reading's text would take: this
    // runs for every tracked event.
    std::int64_t millis = platform::Clock::WallMillis();
    // The offset is asked for this very instant, so it fits the daylight-saving state at that
    // moment.
    std::int64_t offset = LocalOffsetSeconds(millis / 1000);
    DateTime local = DateTime::FromUnixMillis(millis + offset * 1000, DateTimeKind::Unspecified);
    // Digits takes no negative value, so the sign is written apart. An offset of -12,600 seconds
    // gives 12,600 / 3600 = 3 and 210 % 60 = 30, hence "-03:30".
    std::int64_t magnitude = offset < 0 ? -offset : offset;
    std::string text;
    text.reserve(40);
    AppendDate(text, local);
    text += 'T';
    Digits(text, local.Hour(), 2);
    text += ':';
    Digits(text, local.Minute(), 2);
    text += ':';
    Digits(text, local.Second(), 2);
    text += '.';
    Digits(text, local.ticks % DateTime::kTicksPerSecond, 7);
    text += offset < 0 ? '-' : '+';
    Digits(text, magnitude / 3600, 2);
    text += ':';
    Digits(text, magnitude / 60 % 60, 2);
    return text;
}

// The text carries its own offset, so the result stays right when the device has changed its time
// zone since.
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
    // A 32-bit int takes at most 11 characters with its sign, so to_chars cannot run out of room.
    char text[16];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    line.append(text, end);
    line += kFieldSeparator;
}

void BigDataFormat::FinishLine(std::string& line) {
    // Cuts from the last separator to the end, so it belongs directly after the last AppendField;
    // a second call would take off the last field as well.
    auto at = line.rfind(kFieldSeparator);
    if (at != std::string::npos) line.erase(at);
}

// The pieces are views into text, which must outlive them. The separator must not be empty, or the
// search would never move on. Splitting "a,,b" at "," gives "a", "" and "b".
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
