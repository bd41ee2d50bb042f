#include "ads/waterfall/WaterFallH5Helper.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "ads/core/AdUser.h"
#include "ads/waterfall/WaterfallH5Manager.h"
#include "sdk/log/QueltLog.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/time/ServerTimeMgr.h"

namespace ads {

using sdk::QueltLog;

namespace {

std::string DatedText(int value) {
    return WaterFallH5Helper::GetTodayString() + WaterFallH5Helper::kDateSeparator + std::to_string(value);
}

const WaterfallH5Config* Config() {
    auto& config = WaterfallH5Manager::GetInstance().config;
    return config ? &*config : nullptr;
}

}  // namespace

std::string WaterFallH5Helper::LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool WaterFallH5Helper::ListHasCode(const std::string& codes, const std::string& lowerCode) {
    const std::string lower = LowerCase(codes);
    std::size_t start = 0;
    while (true) {
        std::size_t end = lower.find(',', start);
        if (lower.compare(start, end == std::string::npos ? std::string::npos : end - start, lowerCode) == 0)
            return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

std::string WaterFallH5Helper::GetTodayString() { return sdk::ServerTimeMgr::GetRealDateTime().ToInvariantDateString(); }

// The device locale's language, as the SDK reads it over the Java bridge (a fixed code off
// the phone).
std::string WaterFallH5Helper::GetDeviceLanguage() { return sdk::QueltSDK::GetLanguage(); }

int WaterFallH5Helper::TodayCount(const std::string& key, const char* what) {
    auto& store = platform::KeyValueStore::Default();
    const std::string text = store.GetString(key, kDailyOpenDefault);
    const std::string today = GetTodayString();
    const std::size_t bar = text.find(kDateSeparator);
    if (bar != std::string::npos && text.compare(0, bar, today) == 0) {
        int value = 0;
        const char* first = text.data() + bar + 1;
        const char* last = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && ptr == last) return value;
        sdk::QueltLog::LogError(std::string("stored web-ad ") + what + " " + key + " does not read: \"" + text + "\"; taken as 0");
        return 0;
    }
    store.SetString(key, DatedText(0));
    return 0;
}

int WaterFallH5Helper::GetDailyOpenCount(int id) { return TodayCount(std::to_string(id) + kDailyOpenSuffix, "open count"); }

void WaterFallH5Helper::AddDailyOpen(int id) {
    // The read stores today with 0 on a new day, so the count is always today's.
    const int count = GetDailyOpenCount(id);
    platform::KeyValueStore::Default().SetString(std::to_string(id) + kDailyOpenSuffix, DatedText(count + 1));
}

int WaterFallH5Helper::GetTotalOpenCount(int id) {
    return platform::KeyValueStore::Default().GetInt(std::to_string(id) + kTotalOpenSuffix, 0);
}

void WaterFallH5Helper::AddTotalOpen(int id) {
    platform::KeyValueStore::Default().SetInt(std::to_string(id) + kTotalOpenSuffix, GetTotalOpenCount(id) + 1);
}

int WaterFallH5Helper::GetSceneCursor(const std::string& scene) { return TodayCount(scene + kCursorSuffix, "cursor"); }

void WaterFallH5Helper::SetSceneCursor(const std::string& scene, int index) {
    platform::KeyValueStore::Default().SetString(scene + kCursorSuffix, DatedText(index));
}

const std::vector<UrlsOrderConfig>* WaterFallH5Helper::GetUrlsOrder(const std::string& scene) {
    const WaterfallH5Config* config = Config();
    const AdScene* found = nullptr;
    if (config)
        for (auto& s : config->adScenes)
            if (s.adScene == scene) {
                found = &s;
                break;
            }
    sdk::QueltLog::Log("web-ad placement " + scene + ": " + (found ? nlohmann::json(*found).dump() : std::string("null")));
    if (!found) {
        sdk::QueltLog::LogError("web-ad placement " + scene + " is not configured");
        return nullptr;
    }
    return &found->urlsOrder;
}

const UrlsOrderConfig* WaterFallH5Helper::FindOrderForCountry(const std::vector<UrlsOrderConfig>& orders,
                                                              const std::string& country) {
    const std::string lower = LowerCase(country);
    for (auto& order : orders)
        if (order.sortType.empty() || ListHasCode(order.sortType, lower)) return &order;
    return nullptr;
}

const H5UrlConfig* WaterFallH5Helper::FindUrlById(int id) {
    const WaterfallH5Config* config = Config();
    if (!config) return nullptr;
    for (auto& url : config->urls)
        if (url.id == id) return &url;
    return nullptr;
}

bool WaterFallH5Helper::IsUrlAvailable(const H5UrlConfig& entry) {
    if (sdk::QueltDeviceMgr::gaid().value_or("").empty() && entry.closeWithoutGAID) {
        sdk::QueltLog::Log("web ad " + std::to_string(entry.id) + " needs an advertising id");
        return false;
    }
    const std::string country = AdUser::Country();
    for (auto& limit : entry.activityTimes)
        if (MatchesCountry(limit, entry.id, country)) return IsWithinLimits(limit, entry.id);
    return false;
}

const H5UrlConfig* WaterFallH5Helper::PickUrl(const std::string& scene, bool peek) {
    const auto* orders = GetUrlsOrder(scene);
    if (!orders) {
        sdk::QueltLog::LogError("no web ad for placement " + scene);
        return nullptr;
    }
    const std::string country = AdUser::Country();
    sdk::QueltLog::Log("web-ad country: " + country);
    const UrlsOrderConfig* order = FindOrderForCountry(*orders, country);
    if (!order) {
        sdk::QueltLog::Log("web-ad placement " + scene + " has no order for " + country);
        return nullptr;
    }
    const std::vector<int>& ids = order->sortOrder;
    sdk::QueltLog::Log("web-ad order: " + nlohmann::json(ids).dump());
    const int cursor = GetSceneCursor(scene);
    if (ids.empty()) {
        sdk::QueltLog::Log("web-ad order of " + scene + " is empty");
        return nullptr;
    }
    const int count = static_cast<int>(ids.size());
    int c = cursor >= 0 && cursor < count ? cursor : 0;
    for (int tried = 0; tried < count; ++tried) {
        const H5UrlConfig* entry = FindUrlById(ids[c]);
        c = c + 1 < count ? c + 1 : 0;
        if (entry && IsUrlAvailable(*entry)) {
            if (!peek) SetSceneCursor(scene, c);
            sdk::QueltLog::Log("web-ad placement " + scene + " takes " + std::to_string(entry->id) + " " + entry->friendlyName);
            return entry;
        }
    }
    sdk::QueltLog::Log("web-ad placement " + scene + " has no address available");
    return nullptr;
}

}  // namespace ads
