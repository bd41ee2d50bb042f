#pragma once
// An interstitial or app-open ad of a network that notifies on its own thread. The close
// reaches the caller through the main-thread dispatcher.

#include <string>

#include "ads/core/ThreadedAdUnit.h"
#include "ads/core/iAd.h"

namespace ads {

template <class Interface>
class ThreadedFullscreenAd : public Interface, public ThreadedAdUnit {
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
    void Show(const std::string& sceneType, ADDelegate::DidFail didFail, ADDelegate::DidHide didHide) override;

    bool loading() const { return isLoading; }

    // The notices, on the main thread.
    void HandleAdLoaded(double revenue) { Loaded(revenue); }
    void HandleAdLoadFailed(int code, const std::string& message);
    void HandleAdDisplayed() { Impression(); }
    void HandleAdDisplayFailed(int code, const std::string& message);
    void HandleAdClicked() { Clicked(); }
    void HandleAdHidden();

protected:
    // useFloor: a ready ad whose revenue reaches the floor scores above every MAX ad.
    ThreadedFullscreenAd(std::string format, std::string networkName, std::string revenueFormatLabel, bool useFloor,
                         bool appOpenUnit);
    void LoadAd() { QueueRequest(true); }

private:
    const bool useFloor_;
    const bool appOpenUnit_;
};

extern template class ThreadedFullscreenAd<iInterstitialAd>;
extern template class ThreadedFullscreenAd<iOpenAd>;

}  // namespace ads
