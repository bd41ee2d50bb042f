#pragma once
// The device and attribution facts as the statistics service stores them: 45 positional
// fields. Two field names keep the service's own spelling (service_sersion, languange).

#include <string>

#include "platform/core/JsonFields.h"

namespace sdk {

struct BigDataUserInfo {
    std::string log_time;
    std::string create_date;
    std::string sdk_version_code;
    std::string sdk_version_name;
    std::string product_version_code;
    std::string product_version_name;
    int service_sersion = 15;
    int data_version = 15;
    std::string imei_id;
    std::string android_id;
    std::string google_id;
    std::string bat_id;
    std::string appkey;
    std::string usr_id;
    std::string channel_code;
    std::string country_code_client;
    std::string province;
    std::string city;
    std::string longitude;
    std::string latitude;
    std::string languange;
    std::string brand;
    std::string model;
    int model_type = 1;
    std::string network_type;
    std::string resolution;
    std::string operators;
    int platform = 1;
    std::string os_version_code;
    std::string os_version_name;
    std::string biz_sdk_version;
    std::string fb_install;
    std::string oa_id;
    std::string request_id;
    std::string user_id;
    std::string installer;
    std::string mac;
    std::string idfa;
    std::string idfv;
    std::string agency;
    std::string extend_data;
    int ivpn = 0;
    int ivm = 0;
    int iagent = 0;
    int iroot = 0;

    // This moment, this device and the cached attribution record.
    static BigDataUserInfo FromDevice();
    std::string ToLine() const;
};
JSON_FIELDS_DEFINE_RECORD(BigDataUserInfo, log_time, create_date, sdk_version_code,
                          sdk_version_name, product_version_code, product_version_name,
                          service_sersion, data_version, imei_id, android_id, google_id, bat_id,
                          appkey, usr_id, channel_code, country_code_client, province, city,
                          longitude, latitude, languange, brand, model, model_type, network_type,
                          resolution, operators, platform, os_version_code, os_version_name,
                          biz_sdk_version, fb_install, oa_id, request_id, user_id, installer, mac,
                          idfa, idfv, agency, extend_data, ivpn, ivm, iagent, iroot)

}  // namespace sdk
