#pragma once
// A reward video of one MAX unit. MAX notifies on the main thread. The reward is granted
// when both the reward notice and the close have come, in either order; a close without
// the reward notice tells the caller at once (with the no-fallback marker), and a reward
// notice that still comes later grants the reward then.

#include <memory>
#include <string>

#include "ads/core/AdUnit.h"
#include "ads/core/iAd.h"
#include "platform/vendors/MaxSdk.h"

namespace ads {

class MaxRewardVideoAd : public iRewarVideoAd, public AdUnit {
public:
    static constexpr const char* kAdFormat = "REWARDED";
    static constexpr const char* kRewardCountKey = "max_reward_count";
    static constexpr const char* kImpressionAFEvent = "af_ad_view";
    static constexpr const char* kRewardAFEvent = "af_ad_rewarded";
    static constexpr const char* kClosedWithoutRewardReason = "closed without reward";

    MaxRewardVideoAd();

    void Init(std::shared_ptr<ThrottleConfig> config) override;
    bool IsReady() override;
    bool CheckBackFromActivity() override { return TakeLeftApp(); }
    std::string GetRequestCode() override { return requestCode; }
    std::string GetNetworkName() override { return adInfo.networkName; }
    double GetBidValue(const std::string& scene) override;
    QvAdInfo* GetAdInfo() override { return &adInfo; }
    void OnPause(bool) override {}
    void Show(const std::string& sceneType, ADDelegate::DidReward didReward, ADDelegate::DidFail didFail,
              ADDelegate::DidHide didHide) override;

    static int RewardCount();

    // MAX's notices.
    void HandleAdLoaded(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdLoadFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error);
    void HandleAdDisplayFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error,
                               const platform::MaxAdInfo& info);
    void HandleAdDisplayed(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdClicked(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdHidden(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdReceivedReward(const std::string& adUnitId, const platform::MaxReward& reward,
                                const platform::MaxAdInfo& info);

private:
    void LoadRewardedAd();
    bool Mine(const std::string& adUnitId) const { return adUnitId == adInfo.adUnitId; }

    bool rewarded = false;
    bool dismissed = false;
};

}  // namespace ads
