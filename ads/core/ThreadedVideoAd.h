#pragma once
// A reward video of a network that notifies on its own thread. The reward is granted when
// both the reward notice and the close have come, in either order; a close without the
// reward notice tells the caller at once (with the no-fallback marker), and a reward
// notice that still comes later grants the reward then.

#include <string>

#include "ads/core/ThreadedAdUnit.h"
#include "ads/core/iAd.h"

namespace ads {

class ThreadedVideoAd : public iRewarVideoAd, public ThreadedAdUnit {
public:
    void Init(std::shared_ptr<ThrottleConfig> config) override;
    bool IsReady() override { return SdkReady(); }
    bool CheckBackFromActivity() override { return TakeLeftApp(); }
    std::string GetRequestCode() override { return requestCode; }
    std::string GetNetworkName() override { return networkName_; }
    double GetBidValue(const std::string& scene) override;
    QvAdInfo* GetAdInfo() override { return &adInfo; }
    // A return to the app while an ad shows counts as its close.
    void OnPause(bool paused) override;
    void Show(const std::string& sceneType, ADDelegate::DidReward didReward, ADDelegate::DidFail didFail,
              ADDelegate::DidHide didHide) override;

    // The notices, on the main thread.
    void HandleAdLoaded(double revenue);
    void HandleAdLoadFailed(int code, const std::string& message);
    void HandleAdDisplayed();
    void HandleAdDisplayFailed(int code, const std::string& message);
    void HandleAdClicked();
    void HandleAdHidden();
    void HandleUserEarnedReward();

    int RewardCount() const;

protected:
    ThreadedVideoAd(std::string format, std::string networkName, std::string revenueFormatLabel,
                    std::string rewardCountKey);
    void LoadRewardedAd() { QueueRequest(false); }

private:
    const std::string rewardCountKey_;
    bool rewarded = false;
    bool dismissed = false;
};

}  // namespace ads
