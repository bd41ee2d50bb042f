#pragma once
// One line waiting for a batch upload; also the element of the offline file.

#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

struct BigDataFinalData {
    std::string logs;        // the event line
    std::string createDate;  // when it entered the pending list (BigDataFormat::PendingDateNow)
    int times = 0;           // failed upload tries
    bool operator==(const BigDataFinalData&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BigDataFinalData, logs, createDate, times)

}  // namespace sdk
