#include "sdk/stats/BigDataUserInfo.h"

#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/Utils.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/stats/BigDataFormat.h"

namespace sdk {

BigDataUserInfo BigDataUserInfo::FromDevice() {
    BigDataUserInfo u;
    DateTime now = BigDataFormat::ServiceNow();
    u.log_time = BigDataFormat::UserLogTime(now);
    u.create_date = BigDataFormat::UserCreateDate(now);
    u.sdk_version_code = QueltConfig::SDKVersionCode();
    u.sdk_version_name = QueltConfig::SDKVersionName();
    u.product_version_code = QueltDeviceMgr::VersionCode();
    u.product_version_name = QueltDeviceMgr::VersionName();
    u.service_sersion = BigDataFormat::kUserVersion;
    u.data_version = BigDataFormat::kUserVersion;
    u.imei_id = QueltDeviceMgr::imei().value_or("");
    u.android_id = QueltDeviceMgr::androidId().value_or("");
    u.google_id = QueltDeviceMgr::gaid().value_or("");
    u.bat_id = QueltDeviceMgr::privateId();
    u.appkey = QueltConfig::AppKey();
    const AFConversionInfo& attribution = QueltAppsflyerAdapter::conversionInfo();
    u.channel_code = attribution.channel;
    u.country_code_client = QueltDeviceMgr::country();
    u.languange = QueltDeviceMgr::language();
    u.brand = QueltDeviceMgr::brand();
    u.model = QueltDeviceMgr::deviceModel();
    u.model_type = QueltDeviceMgr::isIpad() ? 2 : 1;
    u.network_type = QueltDeviceMgr::getNetworkType();
    u.resolution = QueltDeviceMgr::getPhoneScreen();
    u.operators = QueltDeviceMgr::getOperator();
    u.platform = 1;  // this build is the Android one
    u.os_version_code = QueltDeviceMgr::getOsVersionCode();
    u.os_version_name = QueltDeviceMgr::getOsVersionName();
    u.oa_id = QueltDeviceMgr::oaid().value_or("");
    u.request_id = Utils::getuuId();
    u.installer = QueltDeviceMgr::afInstaller;
    u.mac = QueltDeviceMgr::getMac();
    u.idfa = QueltDeviceMgr::idfa().value_or("");
    u.idfv = QueltDeviceMgr::idfv().value_or("");
    u.agency = attribution.channelDetail;
    u.extend_data = attribution.conversionData;
    u.ivpn = QueltDeviceMgr::isVpn() ? 1 : 0;
    u.ivm = QueltDeviceMgr::IsEmulator() ? 1 : 0;
    u.iagent = QueltDeviceMgr::isNetAgency() ? 1 : 0;
    u.iroot = QueltDeviceMgr::isRoot() ? 1 : 0;
    return u;
}

std::string BigDataUserInfo::ToLine() const {
    std::string line;
    line.reserve(512 + extend_data.size());
    auto add = [&line](const auto& v) { BigDataFormat::AppendField(line, v); };
    add(log_time), add(create_date), add(sdk_version_code), add(sdk_version_name);
    add(product_version_code), add(product_version_name), add(service_sersion), add(data_version);
    add(imei_id), add(android_id), add(google_id), add(bat_id), add(appkey);
    add(usr_id), add(channel_code), add(country_code_client);
    add(province), add(city), add(longitude), add(latitude);
    add(languange), add(brand), add(model), add(model_type), add(network_type), add(resolution);
    add(operators), add(platform), add(os_version_code), add(os_version_name);
    add(biz_sdk_version), add(fb_install), add(oa_id), add(request_id), add(user_id);
    add(installer), add(mac), add(idfa), add(idfv), add(agency), add(extend_data);
    add(ivpn), add(ivm), add(iagent), add(iroot);
    BigDataFormat::FinishLine(line);
    return line;
}

}  // namespace sdk
