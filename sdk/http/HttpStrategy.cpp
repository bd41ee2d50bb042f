/*
 * Asks the service which settings apply to this device and user. Fetch has BuildStrategyRequest
 * gather device, version and channel values, plus the user's figures when a record exists, and
 * passes the answer's list to the callback. The user record comes through a function kept in a
 * file-wide variable, so one source serves every instance.
 */
#include "sdk/http/HttpStrategy.h"

#include <cstdio>

#include "sdk/config/QueltConfig.h"
#include "sdk/device/DevicePlatform.h"
#include "sdk/device/QueltDeviceMgr.h"

namespace sdk {
namespace {

constexpr const char* kStrategyMethod = "strategy";
HttpStrategy::UserInfoSource gUserInfo;

}  // namespace

// Replaces any earlier source. Until one is set, or while it returns null, requests go out without
// the creation time and the day counts.
void HttpStrategy::SetUserInfoSource(UserInfoSource source) { gUserInfo = std::move(source); }

void HttpStrategy::Init() {
    baseUrl = QueltConfig::ServerUrl();
    defaultHeaders.clear();
    SetDefaultHeader(backend::kHeaderA, backend::kHeaderAValue);
    SetDefaultHeader(backend::kHeaderB, CredentialsText());
}

TolmRequestBean HttpStrategy::BuildStrategyRequest(const std::string& bizCodes) const {
    TolmRequestBean request;
    auto& extra = request.extra;
    extra[kExtraVpn] = QueltDeviceMgr::isVpn();
    extra[kExtraRoot] = QueltDeviceMgr::isRoot();
    extra[kExtraProxy] = QueltDeviceMgr::isNetAgency();
    extra[kExtraFourth] = false;
    // Android builds send the advertising id under one key, others the idfa under another.
    if (DevicePlatform::IsAndroid()) {
        extra[kExtraGaid] = Nullable(QueltDeviceMgr::gaid());
    } else {
        extra[kExtraIdfa] = Nullable(QueltDeviceMgr::idfa());
    }
    extra[kExtraChannel] = ConversionInfo().channel;
    extra[kExtraVersionCode] = QueltDeviceMgr::VersionCode();
    extra[kExtraVersionName] = QueltDeviceMgr::VersionName();
    if (auto user = gUserInfo ? gUserInfo() : nullptr) {
        char stamp[64];
        // "%.0f" writes the whole number without a fraction or exponent, so 1700000000000 goes out
        // as "1700000000000", as text and not as a JSON number.
        std::snprintf(stamp, sizeof stamp, "%.0f", user->CreateTimeStamp);
        extra[kExtraCreateTime] = stamp;
        extra[kExtraRegisterDays] = user->RegisterDays;
        extra[kExtraActiveDays] = user->ActiveDays;
    }

    request.bizCode = bizCodes;
    // These fields are filled on every platform; only the id copied into extra depends on it.
    request.goID = QueltDeviceMgr::gaid();
    request.anID = QueltDeviceMgr::androidId();
    request.o = QueltDeviceMgr::oaid();
    request.i = QueltDeviceMgr::imei();
    request.idfa = QueltDeviceMgr::idfa();
    request.idfv = QueltDeviceMgr::idfv();
    request.packageName = QueltDeviceMgr::pkgName();
    request.sdkVersion = QueltConfig::SDKVersionCode();
    request.pdVersionName = QueltDeviceMgr::VersionName();
    request.pdVersionCode = QueltDeviceMgr::VersionCode();
    request.country = QueltDeviceMgr::country();
    request.pinpai = QueltDeviceMgr::brand();
    request.model = QueltDeviceMgr::deviceModel();
    request.yuyan = QueltDeviceMgr::language();
    request.method = kStrategyMethod;
    request.new_ = backend::kNewMarker;
    return request;
}

void HttpStrategy::Fetch(const std::string& bizCodes, OnStrategyCompleted completeAction) {
    SendRequest<TolmResponseBean>(
        BuildStrategyRequest(bizCodes), backend::kPathStrategy,
        [bizCodes, completeAction](bool success, const TolmResponseBean& answer) {
            if (!success) {
                if (completeAction) completeAction(false, nullptr);
                return;
            }
            // Only missing data fails here. An empty list counts as success, unlike in
            // HttpGame::FetchConfig, so receivers must expect a list without entries.
            if (!answer.data) {
                QueltLog::LogError("strategy answered without data for " + bizCodes);
                if (completeAction) completeAction(false, nullptr);
                return;
            }
            if (completeAction) completeAction(true, &*answer.data);
        });
}

}  // namespace sdk
