#pragma once
// An interstitial or app-open ad of one MAX unit: the two formats share everything but a
// few steps (the app-open unit is the only one of its format, reports the close through
// the dispatcher and keeps whether it is showing). MAX notifies on the main thread.

#include <memory>
#include <string>

#include "ads/core/AdUnit.h"
#include "ads/core/iAd.h"
#include "platform/vendors/MaxSdk.h"

namespace ads {

template <class Interface>
class MaxFullscreenAd : public Interface, public AdUnit {
public:
    static constexpr const char* kImpressionAFEvent = "af_ad_view";

    void Init(std::shared_ptr<ThrottleConfig> config) override;
    bool IsReady() override;
    bool CheckBackFromActivity() override { return TakeLeftApp(); }
    std::string GetRequestCode() override { return requestCode; }
    std::string GetNetworkName() override { return adInfo.networkName; }
    double GetBidValue(const std::string& scene) override { return Score(scene, IsReady(), adInfo.revenue); }
    QvAdInfo* GetAdInfo() override { return &adInfo; }
    void OnPause(bool) override {}
    void Show(const std::string& sceneType, ADDelegate::DidFail didFail, ADDelegate::DidHide didHide) override;

    bool loading() const { return isLoading; }
    bool showing() const { return isShowing; }

    void HandleAdLoaded(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdLoadFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error);
    void HandleAdDisplayFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error,
                               const platform::MaxAdInfo& info);
    void HandleAdDisplayed(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdClicked(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdHidden(const std::string& adUnitId, const platform::MaxAdInfo& info);

protected:
    MaxFullscreenAd(platform::MaxAdFormat format, const char* label);

private:
    bool IsOpen() const { return format_ == platform::MaxAdFormat::AppOpen; }
    // The app-open unit answers every notice of its format; the others only their own.
    bool Mine(const std::string& adUnitId) const { return IsOpen() || adUnitId == adInfo.adUnitId; }
    // The network the tracker hears of: the app-open unit's own, else the notice's.
    std::string Network(const platform::MaxAdInfo& info) { return IsOpen() ? GetNetworkName() : info.NetworkName; }
    const char* Name() const { return IsOpen() ? "MAX app-open" : "MAX interstitial"; }
    void LoadAd();

    platform::MaxAdFormat format_;
    bool isLoading = false;
    bool isShowing = false;
};

extern template class MaxFullscreenAd<iInterstitialAd>;
extern template class MaxFullscreenAd<iOpenAd>;

}  // namespace ads
