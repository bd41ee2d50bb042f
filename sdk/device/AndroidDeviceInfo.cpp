#include "sdk/device/AndroidDeviceInfo.h"

#include <cstdio>
#include <map>

#include "platform/core/Log.h"
#include "platform/services/KeyValueStore.h"
#include "platform/vendors/JavaDeviceBridge.h"

namespace sdk {

AndroidDeviceInfo::AndroidDeviceInfo(platform::JavaDeviceBridge& bridge) : bridge_(bridge) {
    bridge_.SetUniqueIdHandler([this](const std::string& id) { UniqueIdCallback(id); });
}

AndroidDeviceInfo::~AndroidDeviceInfo() { bridge_.SetUniqueIdHandler({}); }

void AndroidDeviceInfo::getUniqueId(IdCallback callback) {
    std::string stored = platform::KeyValueStore::Default().GetString(DeviceKeys::kUniqueId);
    if (!stored.empty()) {
        uniqueId_ = stored;
        if (callback) callback(stored);
        return;
    }
    // Only the latest caller hears the answer.
    pending_ = std::move(callback);
    bridge_.RequestUniqueId();
}

void AndroidDeviceInfo::UniqueIdCallback(const std::string& id) {
    uniqueId_ = id;
    platform::KeyValueStore::Default().SetString(DeviceKeys::kUniqueId, id);
    if (auto callback = std::move(pending_)) {
        pending_ = nullptr;
        callback(id);
    }
}

std::optional<std::string> AndroidDeviceInfo::androidId() { return bridge_.AndroidId(); }
std::string AndroidDeviceInfo::country() { return bridge_.Country(); }
bool AndroidDeviceInfo::isIpad() { return bridge_.IsIpad(); }
std::string AndroidDeviceInfo::getNetworkType() { return bridge_.NetworkType(); }
std::string AndroidDeviceInfo::getPhoneScreen() { return bridge_.PhoneScreen(); }
std::string AndroidDeviceInfo::getOperator() { return bridge_.Operator(); }
std::string AndroidDeviceInfo::getOsVersionCode() { return bridge_.OsVersionCode(); }
std::string AndroidDeviceInfo::getOsVersionName() { return bridge_.OsVersionName(); }
std::string AndroidDeviceInfo::getMac() { return bridge_.Mac(); }
bool AndroidDeviceInfo::isVpn() { return bridge_.IsVpn(); }
bool AndroidDeviceInfo::isRoot() { return bridge_.IsRoot(); }
bool AndroidDeviceInfo::isNetAgency() { return bridge_.IsNetAgency(); }
std::string AndroidDeviceInfo::VersionCode() { return bridge_.VersionCode(); }
bool AndroidDeviceInfo::isEmulator() { return bridge_.IsEmulator(); }
std::string AndroidDeviceInfo::userAgent() { return bridge_.UserAgent(); }
std::string AndroidDeviceInfo::brand() { return bridge_.Brand(); }
std::string AndroidDeviceInfo::deviceModel() { return bridge_.DeviceModel(); }
std::string AndroidDeviceInfo::language() { return LanguageName(bridge_.LocaleLanguage()); }

std::string AndroidDeviceInfo::LanguageName(const std::string& code) {
    static const std::map<std::string, std::string, std::less<>> kNames = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
        {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
        {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
        {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
        {"nl", "Dutch"},     {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"sk", "Slovak"},  {"sl", "Slovenian"}, {"sv", "Swedish"},
        {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
        {"hi", "Hindi"}};
    auto it = kNames.find(code);
    return it == kNames.end() ? "Unknown" : it->second;
}

bool AndroidDeviceInfo::getAppInstall(const std::string& pkgName) {
    try {
        return bridge_.IsAppInstalled(pkgName);
    } catch (const std::exception& e) {
        platform::Log::Error(e.what());
        return false;
    }
}

void AndroidDeviceInfo::sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                                 const std::vector<std::string>& ml) {
    try {
        int size = std::snprintf(nullptr, 0, kMailFormat, AppFacts::kVersionName, uniqueId_.value_or("").c_str(),
                                 content.c_str());
        std::string body(static_cast<std::size_t>(size) + 1, '\0');
        std::snprintf(body.data(), body.size(), kMailFormat, AppFacts::kVersionName, uniqueId_.value_or("").c_str(),
                      content.c_str());
        body.resize(static_cast<std::size_t>(size));
        bridge_.SendMail(mail, subject, body, ml);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("sendMail failed: ") + e.what());
    }
}

void AndroidDeviceInfo::ShowAppReview() { bridge_.OpenStorePage(std::string(kStorePagePrefix) + AppFacts::kPackageName); }

void AndroidDeviceInfo::ShowToast(const std::string& content, float seconds) { bridge_.ShowToast(content, seconds); }

}  // namespace sdk
