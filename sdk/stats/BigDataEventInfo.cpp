/*
 * Turns a raw event into the text line that is uploaded. From fills a record from the clock, the
 * configuration and the device, and ToLine writes its fields one after another. The line carries
 * no field names, so a reader knows a field by its position alone.
 */
#include "sdk/stats/BigDataEventInfo.h"

#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/Utils.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/stats/BigDataFormat.h"

namespace sdk {

// Time and device values are those of this call: an event that waited in the offline queue gets
// the moment it is built, not the moment it was tracked. conf_version_id and user_id are not
// filled here, so their places in the line hold the placeholder.
BigDataEventInfo BigDataEventInfo::From(const BigDataSaveData& event) {
    BigDataEventInfo e;
    // One reading serves both texts, so log_time and create_date cannot fall on different days
    // around midnight.
    DateTime now = BigDataFormat::ServiceNow();
    e.log_time = BigDataFormat::EventLogTime(now);
    e.create_date = BigDataFormat::EventCreateDate(now);
    e.sdk_version_code = QueltConfig::SDKVersionCode();
    e.sdk_version_name = QueltConfig::SDKVersionName();
    e.product_version_code = QueltDeviceMgr::VersionCode();
    e.product_version_name = QueltDeviceMgr::VersionName();
    e.service_version = BigDataFormat::kEventVersion;
    e.data_version = BigDataFormat::kEventVersion;
    e.imei_id = QueltDeviceMgr::imei().value_or("");
    e.android_id = QueltDeviceMgr::androidId().value_or("");
    e.google_id = QueltDeviceMgr::gaid().value_or("");
    e.bat_id = QueltDeviceMgr::privateId();
    e.appkey = QueltConfig::AppKey();
    e.event_name = event.name;
    e.event_info = event.info;
    e.event_value = event.value;
    e.event_status = event.status;
    e.error_msg = event.msg;
    e.event_id = event.id;
    e.request_id = Utils::getuuId();
    e.od_id = QueltDeviceMgr::oaid().value_or("");
    e.idfa = QueltDeviceMgr::idfa().value_or("");
    e.idfv = QueltDeviceMgr::idfv().value_or("");
    e.ivpn = QueltDeviceMgr::isVpn() ? 1 : 0;
    e.ivm = QueltDeviceMgr::IsEmulator() ? 1 : 0;
    e.iagent = QueltDeviceMgr::isNetAgency() ? 1 : 0;
    e.iroot = QueltDeviceMgr::isRoot() ? 1 : 0;
    return e;
}

std::string BigDataEventInfo::ToLine() const {
    std::string line;
    line.reserve(256 + event_info.size());
    // Generic so that numbers and strings each reach their own AppendField: a 0 is written as "0",
    // and only an empty string becomes the placeholder.
    auto add = [&line](const auto& v) { BigDataFormat::AppendField(line, v); };
    // These calls must stay 29, as kEventFieldCount says, and in this order.
    add(log_time), add(create_date), add(sdk_version_code), add(sdk_version_name);
    add(product_version_code), add(product_version_name), add(service_version), add(data_version);
    add(imei_id), add(android_id), add(google_id), add(bat_id), add(appkey), add(conf_version_id);
    add(event_name), add(event_info), add(event_value), add(event_status), add(error_msg), add(event_id);
    add(request_id), add(od_id), add(user_id), add(idfa), add(idfv);
    add(ivpn), add(ivm), add(iagent), add(iroot);
    BigDataFormat::FinishLine(line);
    return line;
}

}  // namespace sdk
