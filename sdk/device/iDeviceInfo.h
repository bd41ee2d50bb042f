#pragma once
// What the SDK asks of the device. Values that may be unknown are optional: none is
// sent as null, unlike an empty text.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class iDeviceInfo {
public:
    using IdCallback = std::function<void(const std::string&)>;
    virtual ~iDeviceInfo() = default;

    virtual void getUniqueId(IdCallback callback) = 0;
    virtual std::optional<std::string> idfa() = 0;
    virtual std::optional<std::string> gaid() = 0;
    virtual std::optional<std::string> oaid() = 0;
    virtual std::string privateId() = 0;
    virtual std::optional<std::string> imei() = 0;
    virtual std::optional<std::string> androidId() = 0;
    virtual std::string pkgName() = 0;
    virtual std::string country() = 0;
    virtual std::string brand() = 0;
    virtual std::string deviceModel() = 0;
    virtual std::string language() = 0;
    virtual bool isIpad() = 0;
    virtual std::string getNetworkType() = 0;
    virtual std::string getPhoneScreen() = 0;
    virtual std::string getOperator() = 0;
    virtual std::string getOsVersionCode() = 0;
    virtual std::string getOsVersionName() = 0;
    virtual bool getAppInstall(const std::string& pkgName) = 0;
    virtual std::string getMac() = 0;
    virtual bool isVpn() = 0;
    virtual bool isRoot() = 0;
    virtual bool isNetAgency() = 0;
    virtual std::string VersionCode() = 0;
    virtual std::string VersionName() = 0;
    virtual std::optional<std::string> idfv() = 0;
    virtual bool isEmulator() = 0;
    virtual std::string userAgent() = 0;
    virtual void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                          const std::vector<std::string>& ml) = 0;
    virtual void ShowAppReview() = 0;

    virtual void ShowToast(const std::string& content, float seconds) = 0;
    virtual void UniqueIdCallback(const std::string& id) = 0;
    std::string afInstaller;

protected:
    // The private id: made once per installation and kept in the key-value store.
    std::string StoredPrivateId();

private:
    std::optional<std::string> privateId_;
};

// Facts of the app itself, the same for every implementation.
struct AppFacts {
    static constexpr const char* kPackageName = "com.tiletray.game";
    static constexpr const char* kVersionName = "1.0.0";
    static constexpr const char* kLanguage = "English";
    static constexpr const char* kDeviceName = "Desktop";
    static constexpr const char* kDeviceModel = "Linux PC";
};

// Keys of the ids kept in the key-value store, and the desktop id's prefix.
struct DeviceKeys {
    static constexpr const char* kUniqueId = "quelt_device_unique_id";
    static constexpr const char* kPrivateId = "quelt_device_private_id";
    static constexpr const char* kEditorIdPrefix = "editor-";
};

}  // namespace sdk
