#pragma once
// The one entry point of ad mediation. It starts the ad networks in a fixed order, keeps
// every ad instance in one list per format, picks for each request the ready instance
// with the best score for the scene, shows it and turns the instance's notices into the
// caller's plain callbacks; a failed reward video falls back to an interstitial whose
// close grants the reward. It reports MAX revenue to analytics, Firebase and the SDK's
// notice hub, and fetches from the strategy service which further networks to start and
// which extra MAX units to create.
//
// Everything is static except the network strategy and the handlers the ad SDKs call;
// one Ad component lives on the persistent object "Ad" that Init creates. The networks'
// notices reach the main thread through the program's one main-thread dispatcher; Init
// puts one beside the Ad component only where none exists yet. Main thread.
//
// The definitions are split by job: Ad.cpp (start, choice and show), AdNetworkStartup.cpp
// (each network's start-up), AdThrottleRecords.cpp (the throttle strategy's units) and
// AdRevenue.cpp (stored counters, revenue and lifetime value).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/iAd.h"
#include "ads/tracking/AdInfoExtra.h"
#include "platform/core/Component.h"
#include "platform/vendors/MaxSdk.h"
#include "sdk/http/BackendValues.h"
#include "sdk/http/TolmBeans.h"

namespace ads {

class Ad : public platform::Component {
public:
    using Callback = std::function<void()>;

    // Declared vocabulary: stored keys and the revenue event.
    static constexpr const char* CURRENT_ADS_LTV = "CURRENT_ADS_LTV";
    static constexpr const char* PREVIOUS_ADS_LTV = "PREVIOUS_ADS_LTV";
    static constexpr const char* TAICHI_TROAS_CACHE = "TAICHI_TROAS_CACHE";
    static constexpr const char* BASE_AD_COUNT = "BASE_AD_COUNT";
    static constexpr const char* DAILY_AD_COUNT = "DAILY_AD_COUNT";
    static constexpr const char* max_impression_revenue = "max_impression_revenue";

    static constexpr const char* kObjectName = "Ad";
    // A fail text that tells the caller no reward was earned and no fallback is wanted.
    static constexpr const char* noFallbackMarker = "#no_fallback#";
    // Appended to the scene of an interstitial shown in place of a failed reward video.
    static constexpr const char* fallbackSceneSuffix = "_video_fallback";

    // The strategy service's answers: business codes, keys and members of the values.
    static constexpr const char* kNetworkBizCode = sdk::backend::kAdNetworkBizCode;
    static constexpr const char* kNetworkKey = sdk::backend::kAdNetworkKey;
    static constexpr const char* kThrottleBizCode = sdk::backend::kAdThrottleBizCode;
    static constexpr const char* kThrottleKey = sdk::backend::kAdThrottleKey;
    static constexpr const char* kConfigsMember = sdk::backend::kAdConfigsMember;
    // Words in a record's network names that start a network.
    static constexpr const char* kBigoMarker = "bigo";
    static constexpr const char* kNetMarvelMarker = "netmarvel";
    static constexpr const char* kBigoExtraKey = "extra";
    // The default configs' rules (without effect: default configs are never blocked).
    static constexpr const char* kDefaultIllegalClickRate = "10#30";
    static constexpr const char* kDefaultIllegalMultiClick = "3#3";
    // The network whose instances hear of app pause and resume.
    static const char* PauseNetworkName();

    // Revenue reports.
    static constexpr const char* kRevenueCurrency = "USD";
    static constexpr const char* kFirebaseRevenueEvent = "ad_impression";
    static constexpr const char* kFirebaseValueParam = "value";
    static constexpr const char* kFirebaseCurrencyParam = "currency";
    static constexpr const char* kFirebaseSourceParam = "ad_source";
    static constexpr const char* kFirebaseFormatParam = "ad_format";
    static constexpr const char* kTroasFirebaseEvent = "Total_Ads_Revenue_001";
    static constexpr const char* kTroasEvent = "ads_revenue_001";
    static constexpr const char* kTroasKey = "revenue";
    static constexpr double kTroasMinimum = 0.01;
    static constexpr double kTroasMaximum = 1.0;
    static constexpr const char* kAFRevenueEvent = "af_ad_revenue";
    static constexpr const char* kAFCurrencyKey = "af_currency";
    static constexpr const char* kAFRevenueKey = "af_revenue";
    static constexpr const char* kAFShowCountPattern = "af_ad_show_{0}";
    static constexpr const char* kDefaultNumberText = "0";

    // --- mediation
    // Starts the NetMarvel bridge and MAX and asks for the network strategy; MAX and the
    // strategy are started once, however often Init is called.
    static void Init();
    static void StartThrottle();
    static bool isInitialized();

    static void ShowVideo(const std::string& sceneType, Callback didReward, Callback didFail);
    static void ShowInterstitial(const std::string& sceneType, Callback didHide, Callback didFailed);
    static void ShowOpenAd(const std::string& sceneType, Callback didHide, Callback didFailed);
    static bool IsVideoAvailable();
    static bool IsInterstitialAvailable();
    static bool IsOpenAdAvailable();

    // The default instances (an error log first when there is none).
    static std::shared_ptr<iRewarVideoAd> RewardVideo();
    static std::shared_ptr<iInterstitialAd> Interstitial();
    static std::shared_ptr<iOpenAd> OpenAd();
    static std::shared_ptr<iBannerAds> Banner();
    static bool CheckBackFromAndroidActivity();
    static void ShowMaxMediationDebugger();

    // The instance with the best score for the scene (empty: none); none for an empty list.
    static std::shared_ptr<iRewarVideoAd> PickRewardVideo(const std::string& scene);
    static std::shared_ptr<iInterstitialAd> PickInterstitial(const std::string& scene);
    static std::shared_ptr<iOpenAd> PickOpenAd(const std::string& scene);

    // Every instance, in creation order; the lists only grow.
    static std::vector<std::shared_ptr<iRewarVideoAd>>& rewardVideoAds();
    static std::vector<std::shared_ptr<iInterstitialAd>>& interstitialAds();
    static std::vector<std::shared_ptr<iOpenAd>>& openAds();
    static std::vector<std::shared_ptr<ThrottleConfig>>& throttleConfigs();
    static Ad* instance();

    // --- stored counters and values
    static int ShowCount();
    static void SetShowCount(int count);
    static int DailyShowCount();
    static void SetDailyShowCount(int count);
    static double CurrentAdsLTV();
    static void SetCurrentAdsLTV(double value);
    static double PreviousAdsLTV();
    static void SetPreviousAdsLTV(double value);
    static double tRoasCache();
    static void SettRoasCache(double value);

    // --- revenue
    static void SendMaxRevenueToFirebase(const AdInfoExtra& record);
    static void CheckTaichiTroasFirebaseAdRevenueEvent(double revenue);
    static void TrackRevenueToAF(double revenue);
    static void CheckTaiChiTcpaAdRevenueEvent(double revenue);
    static void TrackKwaiValueToAF(double revenue);

    // --- what the SDKs and the strategy service call
    static void HandleRevenuePaid(platform::MaxAdFormat format, const std::string& adUnitId,
                                  const platform::MaxAdInfo& adInfo);
    void OnNetworkStrategy(bool success, const std::vector<sdk::TolmData>* records);
    // Bigo's start-finished notice, handed to the main thread (the SDK sends it on its own).
    void OnBigoInitialized();
    static void OnThrottleStrategy(bool success, const std::vector<sdk::TolmData>* records);
    static void ApplyThrottleConfig(const std::string& value);
    // Pause and resume reach the first instance of each list of the pause network.
    static void ForwardPause(bool paused);

    // The default config of the configuration asset's units.
    static std::shared_ptr<ThrottleConfig> DefaultConfig();
    // Forgets every instance, default and flag (tests).
    static void ResetForTests();

    std::vector<std::shared_ptr<ThrottleConfig>> networkConfigs;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitMax();
    void FetchNetworkStrategy();
    void InitNetMarvel(const std::shared_ptr<ThrottleConfig>& record);
    void StartBigo(const ThrottleConfig& record);
    static void OnMaxSdkInitialized(const std::shared_ptr<ThrottleConfig>& config);
};

}  // namespace ads
