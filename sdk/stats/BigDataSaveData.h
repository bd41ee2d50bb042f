#pragma once
// A raw analytics event, held in memory while the device is offline or has no ids yet.

#include <map>
#include <string>

#include "platform/core/JsonFields.h"

namespace sdk {

// Parameters of an analytics event.
using EventParams = std::map<std::string, std::string>;

struct BigDataSaveData {
    std::string name;
    int id = 0;
    std::string value;
    std::string msg;
    int status = 0;
    std::string info;  // already carries the strategy id
};
JSON_FIELDS_DEFINE_RECORD(BigDataSaveData, name, id, value, msg, status, info)

}  // namespace sdk
