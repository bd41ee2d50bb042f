#pragma once
// The device information of a desktop machine: a stored unique id answered at once,
// fixed texts and false flags.

#include "sdk/device/iDeviceInfo.h"

namespace sdk {

class EditorDeviceInfo : public iDeviceInfo {
public:
    void getUniqueId(IdCallback callback) override;
    std::optional<std::string> idfa() override { return std::nullopt; }
    std::optional<std::string> gaid() override { return uniqueId_; }
    std::optional<std::string> oaid() override { return std::nullopt; }
    std::string privateId() override { return StoredPrivateId(); }
    std::optional<std::string> imei() override { return std::nullopt; }
    std::optional<std::string> androidId() override { return std::nullopt; }
    std::string pkgName() override { return AppFacts::kPackageName; }
    std::string country() override { return "US"; }
    std::string brand() override { return AppFacts::kDeviceModel; }
    std::string deviceModel() override { return AppFacts::kDeviceName; }
    std::string language() override { return AppFacts::kLanguage; }
    bool isIpad() override { return false; }
    std::string getNetworkType() override { return "wifi"; }
    std::string getPhoneScreen() override { return "1280*720"; }
    std::string getOperator() override { return "editor"; }
    std::string getOsVersionCode() override { return "0"; }
    std::string getOsVersionName() override { return "editor"; }
    bool getAppInstall(const std::string&) override { return false; }
    std::string getMac() override { return "02:00:00:00:00:00"; }
    bool isVpn() override { return false; }
    bool isRoot() override { return false; }
    bool isNetAgency() override { return false; }
    std::string VersionCode() override { return ""; }
    std::string VersionName() override { return AppFacts::kVersionName; }
    std::optional<std::string> idfv() override { return std::nullopt; }
    bool isEmulator() override { return false; }
    std::string userAgent() override { return "TileTray/editor"; }
    void sendMail(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&) override {}
    void ShowAppReview() override {}
    void ShowToast(const std::string&, float) override {}
    void UniqueIdCallback(const std::string&) override {}

private:
    std::optional<std::string> uniqueId_;
};

}  // namespace sdk
