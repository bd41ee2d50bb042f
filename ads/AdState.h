#pragma once
// The facade's static state, shared by the files of the facade (start-up of the networks,
// throttle records, revenue). Nothing outside the facade reads it. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "ads/Ad.h"
#include "platform/core/Object.h"

namespace ads::detail {

struct AdState {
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
    // MAX and the network strategy were started: a later Init leaves them as they are.
    bool networksStarted = false;
};

AdState& State();

// The default-config rules every merged config carries (without effect: such configs
// are never blocked).
void MakeDefault(ThrottleConfig& config);

// The records listed under the configs member of a strategy value; throws when the value
// does not read.
std::vector<std::shared_ptr<ThrottleConfig>> ParseStrategyValue(const std::string& value);

}  // namespace ads::detail
