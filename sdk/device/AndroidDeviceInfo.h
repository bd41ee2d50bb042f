#pragma once
// The device information of a phone: facts asked of the Java device library each time,
// the unique id asked once and then kept in the key-value store.

#include "sdk/device/iDeviceInfo.h"

namespace platform {
class JavaDeviceBridge;
}

namespace sdk {

class AndroidDeviceInfo : public iDeviceInfo {
public:
    explicit AndroidDeviceInfo(platform::JavaDeviceBridge& bridge);
    ~AndroidDeviceInfo() override;
    AndroidDeviceInfo(const AndroidDeviceInfo&) = delete;
    AndroidDeviceInfo& operator=(const AndroidDeviceInfo&) = delete;

    void getUniqueId(IdCallback callback) override;
    void UniqueIdCallback(const std::string& id) override;
    std::optional<std::string> idfa() override { return std::nullopt; }
    std::optional<std::string> gaid() override { return uniqueId_; }
    std::optional<std::string> oaid() override { return std::nullopt; }
    std::string privateId() override { return StoredPrivateId(); }
    std::optional<std::string> imei() override { return std::nullopt; }
    std::optional<std::string> androidId() override;
    std::string pkgName() override { return AppFacts::kPackageName; }
    std::string country() override;
    std::string brand() override;
    std::string deviceModel() override;
    // The English name of the device locale's language, as the engine names it.
    std::string language() override;
    bool isIpad() override;
    std::string getNetworkType() override;
    std::string getPhoneScreen() override;
    std::string getOperator() override;
    std::string getOsVersionCode() override;
    std::string getOsVersionName() override;
    bool getAppInstall(const std::string& pkgName) override;
    std::string getMac() override;
    bool isVpn() override;
    bool isRoot() override;
    bool isNetAgency() override;
    std::string VersionCode() override;
    std::string VersionName() override { return AppFacts::kVersionName; }
    std::optional<std::string> idfv() override { return std::nullopt; }
    bool isEmulator() override;
    std::string userAgent() override;
    // "English" for "en"; "Unknown" for a code without a name here.
    static std::string LanguageName(const std::string& code);
    void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                  const std::vector<std::string>& ml) override;
    void ShowAppReview() override;
    void ShowToast(const std::string& content, float seconds) override;

    static constexpr const char* kMailFormat = "App version: %s\nUser id: %s\n\n%s";
    static constexpr const char* kStorePagePrefix = "market://details?id=";

private:
    platform::JavaDeviceBridge& bridge_;
    IdCallback pending_;
    std::optional<std::string> uniqueId_;
};

}  // namespace sdk
