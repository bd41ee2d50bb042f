#pragma once
// The ad subsystem's side of the SDK's ad mediation interface: the SDK's start-up and its
// facade reach the ad facade and the web-ad waterfall through it. The app installs it
// once, before the SDK starts.

#include "sdk/ads/AdMediation.h"

namespace ads {

class AdMediationService : public sdk::AdMediation {
public:
    static void Install();

    void Init() override;
    void StartThrottle() override;
    void ShowVideo(const std::string& sceneType, Action didReward, Action didFail) override;
    bool IsVideoAvailable() override;
    void ShowInterstitial(const std::string& sceneType, Action didHide, Action didFailed) override;
    bool IsInterstitialAvailable() override;
    void ShowOpenAd(const std::string& sceneType, Action didHide, Action didFailed) override;
    bool IsOpenAdAvailable() override;
    sdk::WebAdWaterfall& GetInstance() override;
    int GetH5AdCount() override;
};

}  // namespace ads
