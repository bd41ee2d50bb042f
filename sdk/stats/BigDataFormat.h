#pragma once
// The statistics wire and file format, in one place for every writer and reader (the
// queue, the local back-end and the tests): separators, the empty-field placeholder,
// table names, versions, time texts and where the offline file lives.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/time/DateTime.h"

namespace sdk {

struct BigDataFormat {
    // Control characters that JSON text always escapes, so no event info can contain them.
    static constexpr std::string_view kFieldSeparator = "\x1f";
    static constexpr std::string_view kLineSeparator = "\x1e";
    // The member of the upload body that carries the joined lines.
    static constexpr const char* kContentMember = "logContent";
    // Stands in a line for a string field that is null or empty.
    static constexpr std::string_view kPlaceholder = "null";

    static constexpr int kEventFieldCount = 29;
    static constexpr int kUserFieldCount = 45;
    static constexpr int kEventVersion = 13;
    static constexpr int kUserVersion = 15;

    static constexpr const char* kEventTable = "quelt_event_log";
    static constexpr const char* kUserTable = "quelt_device_log";
    // An event that is always sent at once, never batched.
    static constexpr const char* kAlwaysImmediateEvent = "first_open";

    // The strategy member every event info carries, and its value before the strategy
    // answer names one.
    static constexpr const char* kStrategyMember = "strategy_id";
    static constexpr const char* kInitialStrategyId = "default";

    // The offline file, below the app's data directory.
    static constexpr const char* kOfflineSubPath = "quelt/stat";
    static constexpr const char* kOfflineFileName = "pending_logs.dat";

    static constexpr int kMaxBatchLines = 100;
    static constexpr std::size_t kOfflineQueueLimit = 10000;  // more than this: drop the oldest
    static constexpr double kSaveIntervalSeconds = 10;
    static constexpr double kUserInfoRetrySeconds = 30;

    // log_time and create_date of an event line: "yyyy-MM-dd HH:mm:ss.fff" and "yyyy-MM-dd".
    static std::string EventLogTime(const DateTime& time);
    static std::string EventCreateDate(const DateTime& time);
    // The same two of the device line: "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd HH:mm".
    static std::string UserLogTime(const DateTime& time);
    static std::string UserCreateDate(const DateTime& time);
    // Now in UTC+8, the statistics service's clock.
    static DateTime ServiceNow();
    // When a line entered the pending list: the local time as ISO-8601 with its offset.
    static std::string PendingDateNow();
    // The instant of such a text (universal time), none when it is not one.
    static std::optional<DateTime> ParsePendingDate(std::string_view text);

    // Line building: each field followed by the field separator, a string that is empty
    // written as the placeholder; FinishLine takes the last separator off again.
    static void AppendField(std::string& line, std::string_view value);
    static void AppendField(std::string& line, int value);
    static void FinishLine(std::string& line);

    // Splits at a separator; an empty text gives one empty piece.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
};

}  // namespace sdk
