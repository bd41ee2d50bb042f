// The start-up of each ad network: AppLovin MAX with the configuration asset's units, then
// what the network strategy names: NetMarvel units at once, Bigo Ads once its SDK reports
// that it started.

#include "ads/Ad.h"
#include "ads/AdState.h"
#include "ads/bigo/BigoInterstitialAdapter.h"
#include "ads/bigo/BigoOpenAdapter.h"
#include "ads/bigo/BigoRewardVideoAdapter.h"
#include "ads/core/AdPlatform.h"
#include "ads/max/MaxBannerAd.h"
#include "ads/max/MaxInterstitialAd.h"
#include "ads/max/MaxOpenAd.h"
#include "ads/max/MaxRewardVideoAd.h"
#include "ads/netmarvel/NMInterstitiaAd.h"
#include "ads/netmarvel/NMVideoAd.h"
#include "platform/vendors/BigoAdsSdk.h"
#include "platform/vendors/MaxSdk.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/http/HttpStrategy.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using detail::State;
using sdk::QueltConfig;
using sdk::QueltLog;

// Builds a new config on each call from the units in the configuration asset. InitMax shares one
// such object among all the MAX instances it leads to.
std::shared_ptr<ThrottleConfig> Ad::DefaultConfig() {
    auto config = std::make_shared<ThrottleConfig>();
    config->videoID = QueltConfig::VideoUnitId();
    config->insID = QueltConfig::InsUnitId();
    config->openID = QueltConfig::OpenUnitId();
    config->banID = QueltConfig::BannerUnitId();
    detail::MakeDefault(*config);
    return config;
}

// --- AppLovin MAX

void Ad::InitMax() {
    std::shared_ptr<ThrottleConfig> config = DefaultConfig();
    // Off a device the instances are created at once, within this call. No handler is added and
    // the MAX SDK is not started, so no revenue notices are subscribed to either.
    if (!AdPlatform::IsDevice()) {
        OnMaxSdkInitialized(config);
        return;
    }
    QueltLog::Log("starting AppLovin MAX");
    auto& max = platform::MaxSdk::Current();
    // The handler and the revenue subscriptions are in place before InitializeSdk, so a notice
    // sent during start-up finds them. The config is captured by value, which keeps it alive until
    // then.
    max.AddSdkInitializedHandler([config] { OnMaxSdkInitialized(config); });
    for (auto format : {platform::MaxAdFormat::Interstitial, platform::MaxAdFormat::Rewarded,
                        platform::MaxAdFormat::Banner, platform::MaxAdFormat::AppOpen}) {
        platform::MaxAdCallbacks c;
        // The notice passes a unit and its info, so the format is captured here, by value because
        // the loop variable is gone by the time revenue comes.
        c.OnAdRevenuePaid = [format](const std::string& unit, const platform::MaxAdInfo& info) {
            HandleRevenuePaid(format, unit, info);
        };
        max.Subscribe(format, std::move(c));
    }
    max.SetVerboseLogging(QueltConfig::IsDebug());
    max.SetSdkKey(QueltConfig::MaxAppKey());
    max.InitializeSdk();
}

// Creates one MAX instance per format. Each becomes the default before its Init runs and joins its
// list afterwards, so Pick cannot return it before Init has returned.
void Ad::OnMaxSdkInitialized(const std::shared_ptr<ThrottleConfig>& config) {
    detail::AdState& s = State();
    auto interstitial = std::make_shared<MaxInterstitialAd>();
    s.defaultInterstitial = interstitial;
    interstitial->Init(config);
    s.interstitialAds.push_back(interstitial);

    auto video = std::make_shared<MaxRewardVideoAd>();
    s.defaultRewardVideo = video;
    video->Init(config);
    s.rewardVideoAds.push_back(video);

    // Banners have no list and are never scored; the default is the one instance.
    auto banner = std::make_shared<MaxBannerAd>();
    s.defaultBanner = banner;
    banner->Init(config);

    // With no app-open unit configured, defaultOpenAd is left unset here and OpenAd() logs an
    // error while it stays so.
    if (!config->openID.empty()) {
        auto open = std::make_shared<MaxOpenAd>();
        s.defaultOpenAd = open;
        open->Init(config);
        s.openAds.push_back(open);
    }
}

// --- the network strategy

void Ad::FetchNetworkStrategy() {
    if (!AdPlatform::IsDevice()) return;
    sdk::HttpStrategy* strategy = sdk::HttpStrategy::Instance();
    if (!strategy) {
        QueltLog::LogWarning("no strategy service: only AppLovin MAX starts");
        return;
    }
    // The answer may come after this component is gone. The handle then gives null and the answer
    // is dropped, where a captured this would dangle.
    platform::Handle<Ad> self(this);
    strategy->Fetch(kNetworkBizCode, [self](bool success, const std::vector<sdk::TolmData>* records) {
        if (Ad* ad = self.get()) ad->OnNetworkStrategy(success, records);
    });
}

void Ad::OnNetworkStrategy(bool success, const std::vector<sdk::TolmData>* records) {
    if (!success || !records) {
        QueltLog::LogWarning("the network strategy did not come: only AppLovin MAX starts");
        return;
    }
    for (auto& data : *records) {
        for (auto& pair : data.fields) {
            if (pair.fkey != kNetworkKey || pair.fvalue.empty()) continue;
            try {
                // The assignment happens only after parsing succeeds, so a value that throws
                // leaves the earlier networkConfigs intact. They are kept as a member because
                // OnBigoInitialized reads them again later.
                networkConfigs = detail::ParseStrategyValue(pair.fvalue);
            } catch (const std::exception& e) {
                QueltLog::LogError(std::string("the network strategy does not read: ") + e.what());
                return;
            }
            for (auto& record : networkConfigs) {
                // The marker may stand anywhere in the network names and in any letter case, so
                // "Bigo,Other" matches "bigo".
                if (sdk::StringCategory::ContainsIgnoreCase(record->networkNameStr, kBigoMarker)) {
                    StartBigo(*record);
                    break;
                }
                if (sdk::StringCategory::ContainsIgnoreCase(record->networkNameStr, kNetMarvelMarker))
                    InitNetMarvel(record);
            }
        }
    }
}

// --- Bigo Ads

void Ad::StartBigo(const ThrottleConfig& record) {
    QueltLog::Log("starting Bigo Ads");
    platform::BigoAdConfig config;
    config.appId = record.appkey;
    config.debugLog = QueltConfig::IsDebug();
    if (!record.extra.empty()) config.extras[kBigoExtraKey] = record.extra;
    auto& bigo = platform::BigoAdsSdk::Current();
    platform::Handle<Ad> self(this);
    // Added before Initialize, so that the start-finished notice has a receiver. The handle is
    // checked on the main thread, since the component may be destroyed between the notice and the
    // queued action.
    bigo.AddInitializationHandler([self] {
        // The notice comes on the SDK's thread; the lists are the main thread's.
        sdk::MainThreadDispatcher::Enqueue([self] {
            if (Ad* ad = self.get()) ad->OnBigoInitialized();
        });
    });
    bigo.Initialize(config);
}

// Creates the Bigo instances from the unit ids and floor kept in networkConfigs. If no record
// matches, the config's ids stay at their initial values.
void Ad::OnBigoInitialized() {
    auto config = std::make_shared<ThrottleConfig>();
    for (auto& record : networkConfigs) {
        if (!sdk::StringCategory::ContainsIgnoreCase(record->networkNameStr, kBigoMarker)) continue;
        config->videoID = record->videoID;
        config->insID = record->insID;
        config->openID = record->openID;
        config->floor = record->floor;
    }
    detail::MakeDefault(*config);

    detail::AdState& s = State();
    auto video = std::make_shared<BigoRewardVideoAdapter>();
    // Replaces the default reward video, and the interstitial below does likewise. The MAX
    // instances stay in their lists, so they can still be picked by score.
    s.defaultRewardVideo = video;
    video->Init(config);
    s.rewardVideoAds.push_back(video);

    auto interstitial = std::make_shared<BigoInterstitialAdapter>();
    s.defaultInterstitial = interstitial;
    interstitial->Init(config);
    s.interstitialAds.push_back(interstitial);

    // Joins the list without becoming the default, so OpenAd() never returns this instance.
    auto open = std::make_shared<BigoOpenAdapter>();
    open->Init(config);
    s.openAds.push_back(open);
}

// --- NetMarvel

void Ad::InitNetMarvel(const std::shared_ptr<ThrottleConfig>& record) {
    QueltLog::Log("adding NetMarvel units");
    // Changes the shared record itself, so networkConfigs sees the flag too. It is set before
    // either Init gets the record.
    record->isDefault = true;
    auto video = std::make_shared<NMVideoAd>();
    video->Init(record);
    auto interstitial = std::make_shared<NMInterstitiaAd>();
    interstitial->Init(record);
    // These instances join the lists but do not become defaults: show calls can reach them, while
    // RewardVideo() and Interstitial() do not return them.
    State().rewardVideoAds.push_back(video);
    State().interstitialAds.push_back(interstitial);
}

}  // namespace ads
