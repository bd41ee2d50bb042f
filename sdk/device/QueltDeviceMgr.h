#pragma once
// The SDK's one way to the device: its ids, facts for the back-end requests, the review
// page and the mail request. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/device/iDeviceInfo.h"

namespace sdk {

class QueltDeviceMgr {
public:
    // The implementation, created on first use: the desktop one on this platform.
    static iDeviceInfo& Instance();
    // Replaces the implementation (tests, or a phone build with AndroidDeviceInfo).
    static void SetImplementation(std::unique_ptr<iDeviceInfo> implementation);

    static void GetUniqueID(iDeviceInfo::IdCallback callback) { Instance().getUniqueId(std::move(callback)); }
    static bool IsEmulator() { return Instance().isEmulator(); }
    static std::optional<std::string> gaid() { return Instance().gaid(); }
    static std::optional<std::string> oaid() { return Instance().oaid(); }
    static std::string privateId() { return Instance().privateId(); }
    static std::optional<std::string> imei() { return Instance().imei(); }
    static std::optional<std::string> androidId() { return Instance().androidId(); }
    static std::string pkgName() { return Instance().pkgName(); }
    static std::string country() { return Instance().country(); }
    static std::string brand() { return Instance().brand(); }
    static std::string deviceModel() { return Instance().deviceModel(); }
    static std::string language() { return Instance().language(); }
    static bool isIpad() { return Instance().isIpad(); }
    static std::string getNetworkType() { return Instance().getNetworkType(); }
    static std::string getPhoneScreen() { return Instance().getPhoneScreen(); }
    static std::string getOperator() { return Instance().getOperator(); }
    static std::string getOsVersionCode() { return Instance().getOsVersionCode(); }
    static std::string getOsVersionName() { return Instance().getOsVersionName(); }
    static bool getAppInstall(const std::string& pkgName) { return Instance().getAppInstall(pkgName); }
    static std::string getMac() { return Instance().getMac(); }
    static bool isVpn() { return Instance().isVpn(); }
    static bool isRoot() { return Instance().isRoot(); }
    static bool isNetAgency() { return Instance().isNetAgency(); }
    static std::string VersionCode() { return Instance().VersionCode(); }
    static std::string VersionName() { return Instance().VersionName(); }
    static std::optional<std::string> idfa() { return Instance().idfa(); }
    static std::optional<std::string> idfv() { return Instance().idfv(); }
    static std::string userAgent() { return Instance().userAgent(); }
    static void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                         const std::vector<std::string>& ml) {
        Instance().sendMail(mail, subject, content, ml);
    }
    static void ShowAppReview() { Instance().ShowAppReview(); }
    static void ShowToast(const std::string&, float) {}

    static std::string afInstaller;
    static std::string afInfo;
};

}  // namespace sdk
