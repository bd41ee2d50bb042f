#pragma once
// The banner of the MAX unit of the configuration. Nothing in the system creates or loads
// a banner; the instance only listens, and hides a banner that loads anyway.

#include <memory>
#include <string>

#include "ads/core/iAd.h"
#include "platform/vendors/MaxSdk.h"

namespace ads {

class MaxBannerAd : public iBannerAds, public std::enable_shared_from_this<MaxBannerAd> {
public:
    static constexpr const char* kAdFormat = "BANNER";

    void Init(std::shared_ptr<ThrottleConfig> config) override;
    bool IsReady() override { return true; }
    bool CheckBackFromActivity() override { return false; }
    std::string GetRequestCode() override { return requestCode_; }
    std::string GetNetworkName() override { return {}; }
    double GetBidValue(const std::string&) override { return 0; }
    QvAdInfo* GetAdInfo() override { return nullptr; }
    void OnPause(bool) override {}

    const std::string& bannerUnitId() const { return bannerUnitId_; }

    void HandleAdLoaded(const std::string& adUnitId, const platform::MaxAdInfo& info);
    void HandleAdLoadFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error);
    void HandleAdClicked(const std::string& adUnitId, const platform::MaxAdInfo& info);

private:
    std::string bannerUnitId_;
    std::string requestCode_;
};

}  // namespace ads
