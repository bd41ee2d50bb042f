#pragma once
// The interfaces every ad instance of the facade implements: one unit of one network.

#include <memory>
#include <string>

#include "ads/core/ADDelegate.h"
#include "ads/core/QvAdInfo.h"
#include "ads/core/ThrottleConfig.h"

namespace ads {

class iAd {
public:
    virtual ~iAd() = default;
    // Binds the instance to its unit and starts loading unless the unit is blocked.
    virtual void Init(std::shared_ptr<ThrottleConfig> config) = 0;
    virtual bool IsReady() = 0;
    // Whether a show took the player out of the app since the last ask; clears the flag.
    virtual bool CheckBackFromActivity() = 0;
    virtual std::string GetRequestCode() = 0;
    // Network of the loaded ad; empty when none.
    virtual std::string GetNetworkName() = 0;
    // The facade's score for the scene (empty: none): -1 blocked, 0 not ready, else a value.
    virtual double GetBidValue(const std::string& scene) = 0;
    virtual QvAdInfo* GetAdInfo() = 0;
    virtual void OnPause(bool paused) = 0;
};

class iRewarVideoAd : public iAd {
public:
    virtual void Show(const std::string& sceneType, ADDelegate::DidReward didReward, ADDelegate::DidFail didFail,
                      ADDelegate::DidHide didHide) = 0;
};

class iInterstitialAd : public iAd {
public:
    virtual void Show(const std::string& sceneType, ADDelegate::DidFail didFail, ADDelegate::DidHide didHide) = 0;
};

class iOpenAd : public iAd {
public:
    virtual void Show(const std::string& sceneType, ADDelegate::DidFail didFail, ADDelegate::DidHide didHide) = 0;
};

class iBannerAds : public iAd {};

}  // namespace ads
