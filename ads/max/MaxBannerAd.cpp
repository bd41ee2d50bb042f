/*
 * Listens to MAX's banner notices, reports them to the event tracker and hides a banner as soon as
 * it loads. Init sets the unit id and request code that the handlers use, then subscribes.
 */
#include "ads/max/MaxBannerAd.h"

#include "ads/tracking/ADEventTracker.h"
#include "sdk/crypto/Utils.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using sdk::QueltLog;

void MaxBannerAd::Init(std::shared_ptr<ThrottleConfig> config) {
    bannerUnitId_ = config ? config->banID : std::string();
    // One code serves every notice until Init runs again.
    requestCode_ = sdk::Utils::getuuId();
    // The instance must already be owned by a shared_ptr; otherwise this pointer is empty and the
    // handlers below are never reached. Being weak, it does not let the subscription keep the
    // banner alive.
    std::weak_ptr<MaxBannerAd> weak = weak_from_this();
    platform::MaxAdCallbacks c;
    c.OnAdLoaded = [weak](const std::string& u, const platform::MaxAdInfo& i) {
        if (auto s = weak.lock()) s->HandleAdLoaded(u, i);
    };
    c.OnAdLoadFailed = [weak](const std::string& u, const platform::MaxErrorInfo& e) {
        if (auto s = weak.lock()) s->HandleAdLoadFailed(u, e);
    };
    c.OnAdClicked = [weak](const std::string& u, const platform::MaxAdInfo& i) {
        if (auto s = weak.lock()) s->HandleAdClicked(u, i);
    };
    // These two only log and capture nothing, so they do not depend on the banner being alive.
    c.OnAdExpanded = [](const std::string& u, const platform::MaxAdInfo&) { QueltLog::Log("MAX banner expanded: " + u); };
    c.OnAdCollapsed = [](const std::string& u, const platform::MaxAdInfo&) { QueltLog::Log("MAX banner collapsed: " + u); };
    platform::MaxSdk::Current().Subscribe(platform::MaxAdFormat::Banner, std::move(c));
}

void MaxBannerAd::HandleAdLoaded(const std::string&, const platform::MaxAdInfo& info) {
    ADEventTracker::OnLoaded(kAdFormat, requestCode_, std::nullopt, info.NetworkName);
    // Hides the configured unit, not the one named in the notice.
    platform::MaxSdk::Current().HideBanner(bannerUnitId_);
}

// This notice brings no ad info, so the failure is booked under MAX itself instead of a network
// name.
void MaxBannerAd::HandleAdLoadFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error) {
    QueltLog::Log("MAX banner " + adUnitId + " failed to load: " + error.ToString());
    ADEventTracker::OnLoadFailure(kAdFormat, requestCode_, std::nullopt,
                                  std::string("load failed: ") + platform::MaxErrorCodeName(error.Code) +
                                      ", message: " + error.Message,
                                  std::string(ADEventTracker::kMax));
}

void MaxBannerAd::HandleAdClicked(const std::string&, const platform::MaxAdInfo& info) {
    ADEventTracker::OnClicked(kAdFormat, requestCode_, std::nullopt, info.NetworkName);
}

}  // namespace ads
