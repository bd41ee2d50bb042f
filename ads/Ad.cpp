#include "ads/Ad.h"

#include <cstdlib>

#include "ads/bigo/BigoInterstitialAdapter.h"
#include "ads/bigo/BigoOpenAdapter.h"
#include "ads/bigo/BigoRewardVideoAdapter.h"
#include "ads/core/AdPlatform.h"
#include "ads/core/AdUser.h"
#include "ads/max/MaxBannerAd.h"
#include "ads/max/MaxInterstitialAd.h"
#include "ads/max/MaxOpenAd.h"
#include "ads/max/MaxRewardVideoAd.h"
#include "ads/netmarvel/NMInterstitiaAd.h"
#include "ads/netmarvel/NMVideoAd.h"
#include "ads/netmarvel/SdkMgr.h"
#include "platform/core/Engine.h"
#include "platform/services/KeyValueStore.h"
#include "platform/vendors/BigoAdsSdk.h"
#include "platform/vendors/MessagingSdk.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/crypto/Utils.h"
#include "sdk/events/Events.h"
#include "sdk/http/HttpStrategy.h"
#include "sdk/log/QueltLog.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"

namespace ads {

using sdk::QueltConfig;
using sdk::QueltLog;

namespace {

struct State {
    std::vector<std::shared_ptr<iRewarVideoAd>> rewardVideoAds;
    std::vector<std::shared_ptr<iInterstitialAd>> interstitialAds;
    std::vector<std::shared_ptr<iOpenAd>> openAds;
    std::shared_ptr<iRewarVideoAd> defaultRewardVideo;
    std::shared_ptr<iInterstitialAd> defaultInterstitial;
    std::shared_ptr<iOpenAd> defaultOpenAd;
    std::shared_ptr<iBannerAds> defaultBanner;
    std::vector<std::shared_ptr<ThrottleConfig>> throttleConfigs;
    platform::Handle<Ad> instance;
    bool isInitialized = false;
};

State& S() {
    static State state;
    return state;
}

std::string DayKey(const char* key) { return key + std::to_string(AdUser::ActiveDays()); }

double ReadNumber(const std::string& key) {
    std::string text = platform::KeyValueStore::Default().GetString(key, Ad::kDefaultNumberText);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) {
        QueltLog::LogError("stored number " + key + " does not read: \"" + text + "\"; taken as 0");
        return 0;
    }
    return value;
}

void WriteNumber(const std::string& key, double value) {
    platform::KeyValueStore::Default().SetString(key, sdk::Utils::DefaultText(value));
}

// The choice rule, the same for every format.
template <class T>
std::shared_ptr<T> Pick(const std::vector<std::shared_ptr<T>>& list, const std::string& scene) {
    if (list.empty()) return nullptr;
    if (list.size() == 1) return list.front();
    std::size_t bestIndex = 0;
    double best = list[0]->GetBidValue(scene);
    QueltLog::Log("ad choice: first score " + sdk::Utils::DefaultText(best));
    for (std::size_t i = 1; i < list.size(); ++i) {
        double score = list[i]->GetBidValue(scene);
        if (best < score) {
            best = score;
            bestIndex = i;
        }
    }
    const QvAdInfo* info = list[bestIndex]->GetAdInfo();
    QueltLog::Log("ad choice: best score " + sdk::Utils::DefaultText(best));
    QueltLog::Log("ad choice: unit " + (info ? info->adUnitId : std::string()));
    return list[bestIndex];
}

template <class T>
std::shared_ptr<T> Default(const std::shared_ptr<T>& instance, const char* what) {
    if (!instance) QueltLog::LogError(std::string("no default ") + what + " instance");
    return instance;
}

// The list of records under the member of a strategy value; throws when it does not read.
std::vector<std::shared_ptr<ThrottleConfig>> ParseStrategyValue(const std::string& value) {
    nlohmann::json document = nlohmann::json::parse(value);
    if (!document.is_object()) throw std::invalid_argument("the strategy value is not a JSON object");
    auto member = document.find(Ad::kConfigsMember);
    if (member == document.end()) throw std::invalid_argument(std::string("the strategy value has no ") + Ad::kConfigsMember);
    std::vector<std::shared_ptr<ThrottleConfig>> out;
    for (auto& record : ReadThrottleConfigs(*member)) out.push_back(std::make_shared<ThrottleConfig>(std::move(record)));
    return out;
}

bool OnDevice() { return AdPlatform::IsDevice(); }

}  // namespace

const char* Ad::PauseNetworkName() { return BigoRewardVideoAdapter::kNetworkName; }

// --- lifecycle

void Ad::Awake() { S().instance = this; }

void Ad::OnDestroy() {
    if (S().instance.get() == this) S().instance.reset();
}

void Ad::OnApplicationPause(bool paused) { ForwardPause(paused); }

Ad* Ad::instance() { return S().instance.get(); }
bool Ad::isInitialized() { return S().isInitialized; }

std::vector<std::shared_ptr<iRewarVideoAd>>& Ad::rewardVideoAds() { return S().rewardVideoAds; }
std::vector<std::shared_ptr<iInterstitialAd>>& Ad::interstitialAds() { return S().interstitialAds; }
std::vector<std::shared_ptr<iOpenAd>>& Ad::openAds() { return S().openAds; }
std::vector<std::shared_ptr<ThrottleConfig>>& Ad::throttleConfigs() { return S().throttleConfigs; }

void Ad::ResetForTests() {
    S() = State{};
    SdkMgr::ResetForTests();
}

// --- start

void Ad::Init() {
    const std::string nmKey = QueltConfig::NetMarvelKey();
    if (!nmKey.empty()) {
        SdkMgr::Init(nmKey);
        SdkMgr::SetAdDebug(QueltConfig::IsDebug());
        SdkMgr::SetLogDebug(QueltConfig::IsDebug());
    }
    if (QueltConfig::MaxAppKey().empty()) {
        QueltLog::Log("no MAX key: ad mediation stays off");
        return;
    }
    if (!S().isInitialized) {
        auto* engine = platform::Engine::TryCurrent();
        if (!engine) {
            QueltLog::LogError("ad mediation needs a running engine");
            return;
        }
        if (!engine->Find(kObjectName)) {
            platform::GameObject* object = engine->CreateObject(kObjectName);
            object->AddComponent<Ad>();
            object->AddComponent<sdk::MainThreadDispatcher>();
            object->DontDestroyOnLoad();
        }
        S().isInitialized = true;
    }
    Ad* ad = instance();
    if (!ad) {
        QueltLog::LogError("the object \"Ad\" carries no Ad component; mediation cannot start");
        return;
    }
    ad->InitMax();
    ad->FetchNetworkStrategy();
}

std::shared_ptr<ThrottleConfig> Ad::DefaultConfig() {
    auto config = std::make_shared<ThrottleConfig>();
    config->videoID = QueltConfig::VideoUnitId();
    config->insID = QueltConfig::InsUnitId();
    config->openID = QueltConfig::OpenUnitId();
    config->banID = QueltConfig::BannerUnitId();
    config->showLoading = 0;
    config->SetIllegalClickRate(kDefaultIllegalClickRate);
    config->SetIllegalMultiClick(kDefaultIllegalMultiClick);
    config->isDefault = true;
    config->maxDisplay = -1;
    return config;
}

void Ad::InitMax() {
    std::shared_ptr<ThrottleConfig> config = DefaultConfig();
    if (!OnDevice()) {
        OnMaxSdkInitialized(config);
        return;
    }
    QueltLog::Log("starting AppLovin MAX");
    auto& max = platform::MaxSdk::Current();
    max.AddSdkInitializedHandler([config] { OnMaxSdkInitialized(config); });
    for (auto format : {platform::MaxAdFormat::Interstitial, platform::MaxAdFormat::Rewarded,
                        platform::MaxAdFormat::Banner, platform::MaxAdFormat::AppOpen}) {
        platform::MaxAdCallbacks c;
        c.OnAdRevenuePaid = [format](const std::string& unit, const platform::MaxAdInfo& info) {
            HandleRevenuePaid(format, unit, info);
        };
        max.Subscribe(format, std::move(c));
    }
    max.SetVerboseLogging(QueltConfig::IsDebug());
    max.SetSdkKey(QueltConfig::MaxAppKey());
    max.InitializeSdk();
}

void Ad::OnMaxSdkInitialized(const std::shared_ptr<ThrottleConfig>& config) {
    State& s = S();
    auto interstitial = std::make_shared<MaxInterstitialAd>();
    s.defaultInterstitial = interstitial;
    interstitial->Init(config);
    s.interstitialAds.push_back(interstitial);

    auto video = std::make_shared<MaxRewardVideoAd>();
    s.defaultRewardVideo = video;
    video->Init(config);
    s.rewardVideoAds.push_back(video);

    auto banner = std::make_shared<MaxBannerAd>();
    s.defaultBanner = banner;
    banner->Init(config);

    if (!config->openID.empty()) {
        auto open = std::make_shared<MaxOpenAd>();
        s.defaultOpenAd = open;
        open->Init(config);
        s.openAds.push_back(open);
    }
}

void Ad::FetchNetworkStrategy() {
    if (!OnDevice()) return;
    sdk::HttpStrategy* strategy = sdk::HttpStrategy::Instance();
    if (!strategy) return;
    platform::Handle<Ad> self(this);
    strategy->Fetch(kNetworkBizCode, [self](bool success, const std::vector<sdk::TolmData>* records) {
        if (Ad* ad = self.get()) ad->OnNetworkStrategy(success, records);
    });
}

void Ad::OnNetworkStrategy(bool success, const std::vector<sdk::TolmData>* records) {
    if (!success || !records) return;
    for (auto& data : *records) {
        for (auto& pair : data.fields) {
            if (pair.fkey != kNetworkKey || pair.fvalue.empty()) continue;
            try {
                networkConfigs = ParseStrategyValue(pair.fvalue);
            } catch (const std::exception& e) {
                QueltLog::LogError(std::string("the network strategy does not read: ") + e.what());
                return;
            }
            for (auto& record : networkConfigs) {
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

void Ad::StartBigo(const ThrottleConfig& record) {
    QueltLog::Log("starting Bigo Ads");
    platform::BigoAdConfig config;
    config.appId = record.appkey;
    config.debugLog = QueltConfig::IsDebug();
    if (!record.extra.empty()) config.extras[kBigoExtraKey] = record.extra;
    auto& bigo = platform::BigoAdsSdk::Current();
    platform::Handle<Ad> self(this);
    bigo.AddInitializationHandler([self] {
        // The notice comes on the SDK's thread; the lists are the main thread's.
        sdk::MainThreadDispatcher::Enqueue([self] {
            if (Ad* ad = self.get()) ad->OnBigoInitialized();
        });
    });
    bigo.Initialize(config);
}

void Ad::OnBigoInitialized() {
    auto config = std::make_shared<ThrottleConfig>();
    for (auto& record : networkConfigs) {
        if (!sdk::StringCategory::ContainsIgnoreCase(record->networkNameStr, kBigoMarker)) continue;
        config->videoID = record->videoID;
        config->insID = record->insID;
        config->openID = record->openID;
        config->floor = record->floor;
    }
    config->showLoading = 0;
    config->SetIllegalClickRate(kDefaultIllegalClickRate);
    config->SetIllegalMultiClick(kDefaultIllegalMultiClick);
    config->isDefault = true;
    config->maxDisplay = -1;

    State& s = S();
    auto video = std::make_shared<BigoRewardVideoAdapter>();
    s.defaultRewardVideo = video;
    video->Init(config);
    s.rewardVideoAds.push_back(video);

    auto interstitial = std::make_shared<BigoInterstitialAdapter>();
    s.defaultInterstitial = interstitial;
    interstitial->Init(config);
    s.interstitialAds.push_back(interstitial);

    auto open = std::make_shared<BigoOpenAdapter>();
    open->Init(config);
    s.openAds.push_back(open);
}

void Ad::InitNetMarvel(const std::shared_ptr<ThrottleConfig>& record) {
    QueltLog::Log("adding NetMarvel units");
    record->isDefault = true;
    auto video = std::make_shared<NMVideoAd>();
    video->Init(record);
    auto interstitial = std::make_shared<NMInterstitiaAd>();
    interstitial->Init(record);
    S().rewardVideoAds.push_back(video);
    S().interstitialAds.push_back(interstitial);
}

void Ad::StartThrottle() {
    sdk::HttpStrategy* strategy = sdk::HttpStrategy::Instance();
    if (!strategy) return;
    strategy->Fetch(kThrottleBizCode, [](bool success, const std::vector<sdk::TolmData>* records) {
        OnThrottleStrategy(success, records);
    });
}

void Ad::OnThrottleStrategy(bool success, const std::vector<sdk::TolmData>* records) {
    if (!success || !records || records->empty()) return;
    for (auto& data : *records)
        for (auto& pair : data.fields)
            if (pair.fkey == kThrottleKey && !pair.fvalue.empty()) ApplyThrottleConfig(pair.fvalue);
}

void Ad::ApplyThrottleConfig(const std::string& value) {
    try {
        S().throttleConfigs = ParseStrategyValue(value);
    } catch (const std::exception& e) {
        QueltLog::LogError(std::string("the throttle strategy does not read: ") + e.what());
        return;
    }
    for (auto& record : S().throttleConfigs) {
        if (!record->insID.empty()) {
            auto interstitial = std::make_shared<MaxInterstitialAd>();
            interstitial->Init(record);
            S().interstitialAds.push_back(interstitial);
        }
        if (!record->videoID.empty()) {
            auto video = std::make_shared<MaxRewardVideoAd>();
            video->Init(record);
            S().rewardVideoAds.push_back(video);
        }
    }
}

// --- choice and show

std::shared_ptr<iRewarVideoAd> Ad::PickRewardVideo(const std::string& scene) { return Pick(S().rewardVideoAds, scene); }
std::shared_ptr<iInterstitialAd> Ad::PickInterstitial(const std::string& scene) { return Pick(S().interstitialAds, scene); }
std::shared_ptr<iOpenAd> Ad::PickOpenAd(const std::string& scene) { return Pick(S().openAds, scene); }

void Ad::ShowVideo(const std::string& sceneType, Callback didReward, Callback didFail) {
    auto video = PickRewardVideo(sceneType);
    if (!video) {
        QueltLog::LogError("no reward video to show for " + sceneType);
        if (didFail) didFail();
        return;
    }
    auto closed = std::make_shared<bool>(false);
    auto reward = [closed, didReward](const std::string&) {
        *closed = true;
        if (didReward) didReward();
    };
    auto fail = [closed, sceneType, didReward, didFail](const std::string& text) {
        if (text == noFallbackMarker) {
            if (didFail) didFail();
            return;
        }
        if (*closed) return;
        auto interstitial = PickInterstitial(sceneType);
        if (!interstitial) {
            if (didFail) didFail();
            return;
        }
        interstitial->Show(
            sceneType + fallbackSceneSuffix,
            [didFail](const std::string&) {
                if (didFail) didFail();
            },
            [didReward](const std::string&) {
                if (didReward) didReward();
            });
    };
    video->Show(sceneType, reward, fail, nullptr);
}

namespace {
template <class T>
void ShowFullscreen(const std::shared_ptr<T>& ad, const std::string& sceneType, Ad::Callback didHide,
                    Ad::Callback didFailed, const char* what) {
    if (!ad) {
        QueltLog::LogError(std::string("no ") + what + " to show for " + sceneType);
        if (didFailed) didFailed();
        return;
    }
    ad->Show(
        sceneType,
        [didFailed](const std::string&) {
            if (didFailed) didFailed();
        },
        [didHide](const std::string&) {
            if (didHide) didHide();
        });
}
}  // namespace

void Ad::ShowInterstitial(const std::string& sceneType, Callback didHide, Callback didFailed) {
    ShowFullscreen(PickInterstitial(sceneType), sceneType, std::move(didHide), std::move(didFailed), "interstitial");
}

void Ad::ShowOpenAd(const std::string& sceneType, Callback didHide, Callback didFailed) {
    ShowFullscreen(PickOpenAd(sceneType), sceneType, std::move(didHide), std::move(didFailed), "app-open ad");
}

bool Ad::IsVideoAvailable() {
    auto ad = PickRewardVideo("");
    return ad && ad->IsReady();
}

bool Ad::IsInterstitialAvailable() {
    auto ad = PickInterstitial("");
    return ad && ad->IsReady();
}

bool Ad::IsOpenAdAvailable() {
    auto ad = PickOpenAd("");
    return ad && ad->IsReady();
}

std::shared_ptr<iRewarVideoAd> Ad::RewardVideo() { return Default(S().defaultRewardVideo, "reward video"); }
std::shared_ptr<iInterstitialAd> Ad::Interstitial() { return Default(S().defaultInterstitial, "interstitial"); }
std::shared_ptr<iOpenAd> Ad::OpenAd() { return Default(S().defaultOpenAd, "app-open"); }
std::shared_ptr<iBannerAds> Ad::Banner() { return Default(S().defaultBanner, "banner"); }

bool Ad::CheckBackFromAndroidActivity() {
    State& s = S();
    if (!s.defaultInterstitial || !s.defaultRewardVideo) return false;
    if (s.defaultInterstitial->CheckBackFromActivity()) return true;
    return s.defaultRewardVideo->CheckBackFromActivity();
}

void Ad::ShowMaxMediationDebugger() { platform::MaxSdk::Current().ShowMediationDebugger(); }

void Ad::ForwardPause(bool paused) {
    if (!OnDevice() || S().rewardVideoAds.empty()) return;
    const std::string network = PauseNetworkName();
    auto first = [&](auto& list) {
        for (auto& ad : list)
            if (ad->GetNetworkName() == network) {
                ad->OnPause(paused);
                return;
            }
    };
    first(S().rewardVideoAds);
    first(S().interstitialAds);
    first(S().openAds);
}

// --- stored counters

int Ad::ShowCount() { return platform::KeyValueStore::Default().GetInt(BASE_AD_COUNT, 0); }

void Ad::SetShowCount(int count) {
    platform::KeyValueStore::Default().SetInt(BASE_AD_COUNT, count);
    std::string name = kAFShowCountPattern;
    name.replace(name.find("{0}"), 3, std::to_string(count));
    sdk::Analytics::AFTrack(name);
}

int Ad::DailyShowCount() { return platform::KeyValueStore::Default().GetInt(DayKey(DAILY_AD_COUNT), 0); }
void Ad::SetDailyShowCount(int count) { platform::KeyValueStore::Default().SetInt(DayKey(DAILY_AD_COUNT), count); }
double Ad::CurrentAdsLTV() { return ReadNumber(DayKey(CURRENT_ADS_LTV)); }
void Ad::SetCurrentAdsLTV(double value) { WriteNumber(DayKey(CURRENT_ADS_LTV), value); }
double Ad::PreviousAdsLTV() { return ReadNumber(DayKey(PREVIOUS_ADS_LTV)); }
void Ad::SetPreviousAdsLTV(double value) { WriteNumber(DayKey(PREVIOUS_ADS_LTV), value); }
double Ad::tRoasCache() { return ReadNumber(TAICHI_TROAS_CACHE); }
void Ad::SettRoasCache(double value) { WriteNumber(TAICHI_TROAS_CACHE, value); }

// --- revenue

void Ad::HandleRevenuePaid(platform::MaxAdFormat format, const std::string&, const platform::MaxAdInfo& adInfo) {
    AdInfoExtra record(adInfo);
    State& s = S();
    std::shared_ptr<iAd> current;
    switch (format) {
        case platform::MaxAdFormat::Interstitial: current = s.defaultInterstitial; break;
        case platform::MaxAdFormat::Rewarded: current = s.defaultRewardVideo; break;
        case platform::MaxAdFormat::Banner: current = s.defaultBanner; break;
        case platform::MaxAdFormat::AppOpen: current = s.defaultOpenAd; break;
    }
    record.requestCode = current ? current->GetRequestCode() : std::string();
    sdk::Analytics::TrackImmediately(max_impression_revenue, record.ToJson());
    SendMaxRevenueToFirebase(record);
    CheckTaichiTroasFirebaseAdRevenueEvent(adInfo.Revenue);
    sdk::Events::OnRevenuePaid(adInfo.Revenue);
}

void Ad::SendMaxRevenueToFirebase(const AdInfoExtra& record) {
    if (!sdk::QueltFirebaseAdapter::isFirebaseInitialized) return;
    platform::MessagingSdk::Current().LogEvent(kFirebaseRevenueEvent, {{kFirebaseValueParam, record.Revenue},
                                                                       {kFirebaseCurrencyParam, std::string(kRevenueCurrency)},
                                                                       {kFirebaseSourceParam, record.NetworkName},
                                                                       {kFirebaseFormatParam, record.AdFormat}});
    QueltLog::Log("ad revenue sent to Firebase: " + sdk::Utils::DefaultText(record.Revenue));
}

void Ad::CheckTaichiTroasFirebaseAdRevenueEvent(double revenue) {
    if (!sdk::QueltFirebaseAdapter::isFirebaseInitialized) return;
    const double sum = tRoasCache() + revenue;
    SettRoasCache(sum);
    if (sum < kTroasMinimum) return;
    if (sum <= kTroasMaximum) {
        platform::MessagingSdk::Current().LogEvent(
            kTroasFirebaseEvent, {{kFirebaseValueParam, sum}, {kFirebaseCurrencyParam, std::string(kRevenueCurrency)}});
        sdk::Analytics::Track(kTroasEvent, sdk::TrackArgs{kTroasKey, sum});
        QueltLog::Log("ad revenue step reported: " + sdk::Utils::DefaultText(sum));
    }
    SettRoasCache(0);
}

void Ad::TrackRevenueToAF(double revenue) {
    sdk::Analytics::AFTrack(kAFRevenueEvent, sdk::EventParams{{kAFCurrencyKey, kRevenueCurrency},
                                                              {kAFRevenueKey, sdk::Utils::DefaultText(revenue)}});
}

void Ad::CheckTaiChiTcpaAdRevenueEvent(double) {}
void Ad::TrackKwaiValueToAF(double) {}

}  // namespace ads
