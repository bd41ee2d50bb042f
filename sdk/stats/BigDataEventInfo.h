#pragma once
// One analytics event as the statistics service stores it: 29 positional fields.

#include <string>

#include "platform/core/JsonFields.h"
#include "sdk/stats/BigDataSaveData.h"

namespace sdk {

struct BigDataEventInfo {
    std::string log_time;
    std::string create_date;
    std::string sdk_version_code;
    std::string sdk_version_name;
    std::string product_version_code;
    std::string product_version_name;
    int service_version = 13;
    int data_version = 13;
    std::string imei_id;
    std::string android_id;
    std::string google_id;
    std::string bat_id;
    std::string appkey;
    std::string conf_version_id;
    std::string event_name;
    std::string event_info;
    std::string event_value;
    int event_status = 0;
    std::string error_msg;
    int event_id = 0;
    std::string request_id;
    std::string od_id;
    std::string user_id;
    std::string idfa;
    std::string idfv;
    int ivpn = 0;
    int ivm = 0;
    int iagent = 0;
    int iroot = 0;

    // The event with this moment, this device and a new request id.
    static BigDataEventInfo From(const BigDataSaveData& event);
    // The fields in order, joined by the field separator.
    std::string ToLine() const;
};
JSON_FIELDS_DEFINE_RECORD(BigDataEventInfo, log_time, create_date, sdk_version_code,
                          sdk_version_name, product_version_code, product_version_name,
                          service_version, data_version, imei_id, android_id, google_id, bat_id,
                          appkey, conf_version_id, event_name, event_info, event_value,
                          event_status, error_msg, event_id, request_id, od_id, user_id, idfa, idfv,
                          ivpn, ivm, iagent, iroot)

}  // namespace sdk
