#pragma once
// One line waiting for a batch upload; also the element of the offline file.

#include <string>

#include "platform/core/JsonFields.h"

namespace sdk {

struct BigDataFinalData {
    std::string logs;        // the event line
    std::string createDate;  // when it entered the pending list (BigDataFormat::PendingDateNow)
    int times = 0;           // failed upload tries
    bool operator==(const BigDataFinalData&) const = default;
};

// A line of the offline file. Its count decides when the line is given up (more than four
// tries), so a count that is not a whole number from 0 up, or a line without its text,
// refuses the whole record rather than reading as some other count.
inline void to_json(nlohmann::json& j, const BigDataFinalData& entry) {
    j = {{"logs", entry.logs}, {"createDate", entry.createDate}, {"times", entry.times}};
}
inline void from_json(const nlohmann::json& j, BigDataFinalData& entry) {
    if (!platform::json_fields::BeginRecord(j, "BigDataFinalData") || !j.contains("logs"))
        throw nlohmann::json::type_error::create(302, "statistics offline record has no line", &j);
    platform::json_fields::Read(j, "logs", entry.logs);
    platform::json_fields::Read(j, "createDate", entry.createDate);
    platform::json_fields::Read(j, "times", entry.times);
    if (entry.times < 0)
        throw nlohmann::json::type_error::create(302, "times is not a whole number from 0 up", &j);
}

}  // namespace sdk
