#include "ads/waterfall/WaterfallH5Manager.h"

#include "ads/Ad.h"
#include "ads/core/AdPlatform.h"
#include "ads/core/AdUser.h"
#include "ads/netmarvel/SdkMgr.h"
#include "ads/waterfall/WaterFallH5Helper.h"
#include "platform/core/Engine.h"
#include "sdk/log/QueltLog.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/crypto/Utils.h"
#include "sdk/events/Events.h"

namespace ads {

using sdk::QueltLog;

namespace {

std::unique_ptr<WaterfallH5Manager>& Installed() {
    static std::unique_ptr<WaterfallH5Manager> manager;
    return manager;
}

double RealSeconds() {
    auto* engine = platform::Engine::TryCurrent();
    return engine ? engine->time().unscaledTime : 0;
}

}  // namespace

WaterfallH5Manager& WaterfallH5Manager::GetInstance() {
    auto& manager = Installed();
    if (!manager) {
        manager = std::make_unique<WaterfallH5Manager>();
        manager->Init();
    }
    return *manager;
}

void WaterfallH5Manager::ResetForTests() { Installed().reset(); }

int WaterfallH5Manager::H5AdCount() { return platform::KeyValueStore::Default().GetInt(kH5AdCountKey, 0); }
void WaterfallH5Manager::SetH5AdCount(int count) { platform::KeyValueStore::Default().SetInt(kH5AdCountKey, count); }

void WaterfallH5Manager::Init() {
    if (sdk::QueltConfig::NetMarvelKey().empty()) return;
    openTimes.clear();
    QueltLog::Log("web-ad waterfall starting");
    if (!LoadConfig()) return;
    PreloadAll();
    if (!SelectText()) return;
    initialized = true;
    QueltLog::Log("web-ad waterfall ready");
}

bool WaterfallH5Manager::LoadConfig() {
    QueltLog::Log("web-ad waterfall loading its configuration");
    auto text = sdk::QueltSDK::Instance().GetExtraJson(kConfigModule);
    if (!text || text->empty()) {
        QueltLog::LogError(std::string("web-ad waterfall: no configuration module ") + kConfigModule);
        return false;
    }
    try {
        config = nlohmann::json::parse(*text).get<WaterfallH5Config>();
    } catch (const std::exception& e) {
        QueltLog::LogError(std::string("web-ad waterfall: the configuration does not read: ") + e.what());
        config.reset();
        return false;
    }
    QueltLog::Log("web-ad waterfall configuration: " + nlohmann::json(*config).dump());
    return true;
}

void WaterfallH5Manager::PreloadAll() {
    QueltLog::Log("web-ad waterfall preloading");
    for (auto& url : config->urls) SdkMgr::LoadInteractive(url.placementId, url.rewardDelay);
    QueltLog::Log("web-ad waterfall preloads requested");
}

bool WaterfallH5Manager::SelectText() {
    const std::string language = WaterFallH5Helper::LowerCase(WaterFallH5Helper::GetDeviceLanguage());
    QueltLog::Log("web-ad device language: " + language);
    for (auto& t : config->txt)
        if (WaterFallH5Helper::ListHasCode(t.code, language)) {
            defaultText = t;
            return true;
        }
    const std::string country = WaterFallH5Helper::LowerCase(AdUser::Country());
    QueltLog::Log("web-ad user country: " + country);
    for (auto& t : config->txt)
        if (WaterFallH5Helper::ListHasCode(t.code, country)) {
            defaultText = t;
            return true;
        }
    if (config->txt.empty()) {
        QueltLog::LogError("web-ad waterfall: no dialog texts");
        return false;
    }
    defaultText = config->txt.front();
    return true;
}

std::optional<H5UrlConfig> WaterfallH5Manager::GetNextUrl(const std::string& scene) {
    if (!config) return std::nullopt;
    const H5UrlConfig* entry = WaterFallH5Helper::PickUrl(scene, true);
    return entry ? std::optional<H5UrlConfig>(*entry) : std::nullopt;
}

void WaterfallH5Manager::Show(const std::string& scene, Action openFail, Action close, Action reward,
                              const std::string& realScene, const H5TxtConfig* texts) {
    if (!initialized) {
        // The caller hears of it, so a bubble or a claim does not wait for an ad that never comes.
        QueltLog::LogError("web-ad waterfall is not started; " + scene + " fails to open");
        if (openFail) openFail();
        return;
    }
    const H5UrlConfig* picked = WaterFallH5Helper::PickUrl(scene, false);
    if (!picked) {
        QueltLog::Log("no web ad for " + scene + "; a reward video stands in");
        Ad::ShowVideo(
            scene,
            [reward, close] {
                if (reward) reward();
                if (close) close();
            },
            openFail);
        return;
    }
    const H5UrlConfig entry = *picked;
    QueltLog::Log("web ad opens: " + nlohmann::json(entry).dump());

    const std::string guid = sdk::Utils::getuuId();
    openTimes[guid] = RealSeconds();
    WaterFallH5Helper::AddDailyOpen(entry.id);
    WaterFallH5Helper::AddTotalOpen(entry.id);

    if (AdPlatform::IsEditor()) {
        openTimes.erase(guid);
        if (reward) reward();
        if (close) close();
        return;
    }

    const std::string adid = realScene.empty() ? scene : scene + kAdIdSeparator + realScene;
    auto pick = [&](std::string H5TxtConfig::*field) {
        return texts && !((*texts).*field).empty() ? (*texts).*field : defaultText.*field;
    };
    const std::string rewardTitle = pick(&H5TxtConfig::rewardTitle);
    const std::string dialogTitle = pick(&H5TxtConfig::dialogTitle);
    const std::string dialogContent = pick(&H5TxtConfig::dialogContent);
    const std::string dialogButton = pick(&H5TxtConfig::dialogButton);

    auto pairs = [adid, entry](std::vector<sdk::TrackArg> head = {}) {
        head.insert(head.end(), {kAdIdKey, adid, kNameKey, entry.friendlyName, kUrlKey, entry.url, kPlacementKey,
                                 entry.placementId});
        return sdk::TrackArgs(std::move(head));
    };
    sdk::Analytics::Track(kOpenEvent, pairs());

    std::weak_ptr<bool> alive = alive_;
    SdkMgr::OpenInteractive(
        entry.placementId, static_cast<double>(entry.rewardDelay), entry.rewardDelay, "", rewardTitle, dialogTitle,
        dialogContent, dialogButton,
        [pairs] {
            sdk::Events::OnAdShow(true);
            sdk::Analytics::Track(kOpenSuccessEvent, pairs());
        },
        [this, alive, pairs, openFail, guid] {
            sdk::Events::OnAdShow(false);
            if (openFail) openFail();
            sdk::Analytics::Track(kOpenFailEvent, pairs());
            if (!alive.expired()) openTimes.erase(guid);
        },
        [this, alive, pairs, close, guid, entry] {
            if (close) close();
            if (alive.expired()) return;
            double opened = openTimes.count(guid) ? openTimes[guid] : RealSeconds();
            const auto seconds = static_cast<std::int64_t>(RealSeconds() - opened);
            sdk::Analytics::Track(kCloseEvent, pairs({kDurationKey, seconds}));
            openTimes.erase(guid);
            SdkMgr::ReloadInteractive(entry.placementId, entry.rewardDelay);
        },
        [reward] {
            SetH5AdCount(H5AdCount() + 1);
            if (reward) reward();
        });
}

}  // namespace ads
