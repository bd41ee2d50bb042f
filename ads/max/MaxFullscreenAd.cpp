/*
 * Drives a full-screen MAX ad through a repeating cycle of load, show and reload, with IsOpen()
 * choosing the few steps where app-open and interstitial differ. Init subscribes the handlers and
 * starts the first load; Show hands the ad to MAX, and the outcome arrives later in the HandleAd
 * methods. Those drop the notices that Mine refuses, report to ADEventTracker and settle the
 * state. A failed load comes back as a delayed retry, a failed display loads anew at once, and a
 * close does so unless the throttle blocks it.
 */
#include "ads/max/MaxFullscreenAd.h"

#include "ads/Ad.h"
#include "ads/max/MaxCallbacks.h"
#include "ads/core/AdPlatform.h"
#include "ads/tracking/ADEventTracker.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/events/Events.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using platform::MaxSdk;
using sdk::QueltLog;

template <class Interface>
MaxFullscreenAd<Interface>::MaxFullscreenAd(platform::MaxAdFormat format, const char* label)
    : AdUnit(label), format_(format) {}

// The object must already be owned by a shared_ptr, since weak_from_this() is empty otherwise. The
// subscription gets only a weak reference, so it does not keep the ad alive.
template <class Interface>
void MaxFullscreenAd<Interface>::Init(std::shared_ptr<ThrottleConfig> config) {
    if (!config) config = std::make_shared<ThrottleConfig>();
    throttle = std::make_unique<AdThrottle>(config);
    adInfo = QvAdInfo{};
    // The unit id has to be in place before the subscription and the first load: Mine compares
    // notices with it, and LoadAd sends it to MAX.
    adInfo.adUnitId = IsOpen() ? config->openID : config->insID;
    if (IsOpen()) adInfo.floor = config->floor;

    MaxSdk::Current().Subscribe(format_, MaxCallbacksFor<MaxFullscreenAd>(weak_from_this()));

    if (!throttle->IsBlocked("")) LoadAd();
    else QueltLog::Log(std::string(Name()) + " " + adInfo.adUnitId + " is blocked; not loading");
}

template <class Interface>
void MaxFullscreenAd<Interface>::LoadAd() {
    // Stays set until HandleAdLoaded or HandleAdLoadFailed clears it; meanwhile loadUnlessLoading
    // in Show starts no second request.
    isLoading = true;
    QueltLog::Log(std::string(Name()) + " loading " + adInfo.adUnitId);
    // Comes before OnRequest, so the request and the load and show events after it are reported
    // under the same code until the next LoadAd.
    NewRequestCode();
    ADEventTracker::OnRequest(adFormat, requestCode, adScene,
                              IsOpen() ? GetNetworkName() : std::string(ADEventTracker::kMax));
    MaxSdk::Current().LoadAd(format_, adInfo.adUnitId);
}

template <class Interface>
bool MaxFullscreenAd<Interface>::IsReady() {
    return MaxSdk::Current().IsAdReady(format_, adInfo.adUnitId);
}

template <class Interface>
void MaxFullscreenAd<Interface>::Show(const std::string& sceneType, ADDelegate::DidFail didFail,
                                      ADDelegate::DidHide didHide) {
    // Borrows the parameters of Show by reference, so it is valid only while Show runs, and must
    // be used before didHide is moved away below.
    auto inEditor = [&] {
        if (didHide) didHide(sceneType);
        QueltLog::Log(std::string(Name()) + ": the editor reports the ad closed at once");
    };
    auto loadUnlessLoading = [this] {
        if (!isLoading) LoadAd();
    };
    if (!PrepareShow(sceneType, inEditor, didFail, IsReady(), Name(), loadUnlessLoading)) return;
    // The callbacks are handed over before ShowAd, so they are in place when the first notice of
    // this show arrives. The nullptr stands where a reward video passes its reward callback.
    StartShow(sceneType, nullptr, std::move(didFail), std::move(didHide));
    MaxSdk::Current().ShowAd(format_, adInfo.adUnitId);
    ADEventTracker::OnTriggeredSuccess(adFormat, requestCode, adScene);
    if (AdPlatform::IsAndroid()) leftApp = true;
}

template <class Interface>
void MaxFullscreenAd<Interface>::HandleAdLoaded(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    QueltLog::Log(std::string(Name()) + " loaded: " + info.NetworkName);
    if (IsOpen()) QueltLog::Log("MAX app-open revenue " + std::to_string(info.Revenue));
    // The next failure counts as the first again and gets the delay of attempt 1.
    retryAttempt = 0;
    adInfo.revenue = info.Revenue;
    // Must be stored before OnLoaded below, because for app-open Network reads this field and not
    // the notice.
    adInfo.networkName = info.NetworkName;
    isLoading = false;
    ADEventTracker::OnLoaded(adFormat, requestCode, adScene, Network(info));
}

template <class Interface>
void MaxFullscreenAd<Interface>::HandleAdLoadFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error) {
    if (!Mine(adUnitId)) return;
    QueltLog::Log(std::string(Name()) + " failed to load: " + error.ToString());
    ADEventTracker::OnLoadFailure(adFormat, requestCode, adScene,
                                  std::string("load failed: ") + platform::MaxErrorCodeName(error.Code) +
                                      ", message: " + error.Message,
                                  std::string(ADEventTracker::kMax));
    isLoading = false;
    // Raised before the delay is computed: two failures in a row ask for RetryDelaySeconds(1) and
    // then RetryDelaySeconds(2).
    ++retryAttempt;
    Delay([this] { LoadAd(); }, RetryDelaySeconds(retryAttempt));
}

template <class Interface>
void MaxFullscreenAd<Interface>::HandleAdDisplayFailed(const std::string& adUnitId,
                                                       const platform::MaxErrorInfo& error,
                                                       const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    if (IsOpen()) {
        QueltLog::Log("MAX app-open failed to show: " + error.Message);
        ADEventTracker::OnShowFailure(adFormat, requestCode, adScene, error.Message, GetNetworkName());
    } else {
        QueltLog::Log("MAX interstitial failed to show: " + error.ToString());
        ADEventTracker::OnShowFailure(adFormat, requestCode, adScene, error.ToString(), info.NetworkName);
    }
    CallFail(SceneText());
    sdk::Events::OnAdShow(false);
    // Comes last because LoadAd changes the request code, and the failure above belongs to the
    // show that failed.
    LoadAd();
}

template <class Interface>
void MaxFullscreenAd<Interface>::HandleAdDisplayed(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    const std::string network = Network(info);
    ADEventTracker::OnImpression(adFormat, requestCode, adScene, network);
    // The throttle counts only shows of networks it tracks, while the two Ad counters below rise
    // with every display.
    if (throttle->IsTrackedNetwork(network)) throttle->AddDailyShow();
    Ad::SetDailyShowCount(Ad::DailyShowCount() + 1);
    Ad::SetShowCount(Ad::ShowCount() + 1);
    if (IsOpen()) isShowing = true;
    else sdk::Events::OnAdShow(true);
    sdk::Analytics::AFTrack(kImpressionAFEvent);
}

template <class Interface>
void MaxFullscreenAd<Interface>::HandleAdClicked(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    const std::string network = Network(info);
    CountClick(network);
    QueltLog::Log(std::string(Name()) + " clicked: " + adUnitId);
    ADEventTracker::OnClicked(adFormat, requestCode, adScene, network);
}

template <class Interface>
void MaxFullscreenAd<Interface>::HandleAdHidden(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    QueltLog::Log(std::string(Name()) + " closed");
    std::string network;
    if (IsOpen()) {
        QueueHide(SceneText());
        network = GetNetworkName();
    } else {
        CallHide(SceneText());
        network = info.NetworkName;
    }
    // Price and network belong to the ad just closed; until the next load fills them in,
    // GetBidValue has no old revenue to pass to Score. The local network keeps the name for the
    // throttle call below.
    adInfo.revenue = 0;
    adInfo.networkName.clear();
    // The clicks go to the throttle before the count is reset, and before IsBlocked is asked
    // whether to reload.
    throttle->RecordShowClicks(network, showClickCount);
    showClickCount = 0;
    if (throttle->IsBlocked("")) QueltLog::Log(std::string(Name()) + " " + adInfo.adUnitId + " is blocked; not reloading");
    else LoadAd();
    sdk::Events::OnAdShow(false);
    // Cleared last, so showing() still answers true while the OnAdShow(false) call above runs.
    if (IsOpen()) isShowing = false;
}

// The method bodies exist only in this source file, and the header declares these two
// instantiations extern. Another Interface needs its own line here, or its users fail to link.
template class MaxFullscreenAd<iInterstitialAd>;
template class MaxFullscreenAd<iOpenAd>;

}  // namespace ads
