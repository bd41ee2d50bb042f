#pragma once
// Records of the statistics queue: what waits in memory, what waits in the offline file,
// and the upload body.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

// Parameters of an analytics event.
using EventParams = std::map<std::string, std::string>;

// One line waiting for a batch upload (also the element of the offline file).
struct BigDataFinalData {
    std::string logs;        // the event line
    std::string createDate;  // when it entered the pending list (BigDataFormat::PendingDateNow)
    int times = 0;           // failed upload tries
    bool operator==(const BigDataFinalData&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BigDataFinalData, logs, createDate, times)

// A raw event held while the device is offline or has no ids yet.
struct BigDataSaveData {
    std::string name;
    int id = 0;
    std::string value;
    std::string msg;
    int status = 0;
    std::string info;  // already carries the strategy id
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BigDataSaveData, name, id, value, msg, status, info)

// The upload body of the statistics service.
struct BigData {
    std::string cst;
    std::string tableName;
    int versioncode = 0;
    std::string logContent;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BigData, cst, tableName, versioncode, logContent)

}  // namespace sdk
