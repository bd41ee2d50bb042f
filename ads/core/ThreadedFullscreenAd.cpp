/*
 * Runs the life of a full-screen ad on top of ThreadedAdUnit, with one template serving both the
 * interstitial and the app-open interface. Init binds the unit and asks for the first ad, Show
 * hands the caller's callbacks to the base and then calls the SDK, and the Handle methods take the
 * notices that follow. A failed display asks for the next ad directly, while a failed load and a
 * close pass LoadAd to the base as a callback.
 */
#include "ads/core/ThreadedFullscreenAd.h"

#include "ads/core/AdPlatform.h"
#include "ads/tracking/ADEventTracker.h"
#include "sdk/events/Events.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using sdk::QueltLog;

template <class Interface>
ThreadedFullscreenAd<Interface>::ThreadedFullscreenAd(std::string format, std::string networkName,
                                                      std::string revenueFormatLabel, bool useFloor, bool appOpenUnit)
    : ThreadedAdUnit(std::move(format), std::move(networkName), std::move(revenueFormatLabel)),
      useFloor_(useFloor),
      appOpenUnit_(appOpenUnit) {}

template <class Interface>
void ThreadedFullscreenAd<Interface>::Init(std::shared_ptr<ThrottleConfig> config) {
    // A null config becomes a default one, so the unit is still bound, with a blank id.
    if (!config) config = std::make_shared<ThrottleConfig>();
    BindUnit(config, appOpenUnit_ ? config->openID : config->insID);
    SdkCreate();
    if (!throttle->IsBlocked("")) LoadAd();
    else QueltLog::Log(networkName_ + " " + adFormat + " " + adInfo.adUnitId + " is blocked; not loading");
}

template <class Interface>
double ThreadedFullscreenAd<Interface>::GetBidValue(const std::string& scene) {
    // The floor test covers the whole condition: with floor 5, a revenue of 6 gives
    // kFloorReachedScore and 4 stays 4, while without useFloor_ the 6 stays 6.
    double ready = useFloor_ && adInfo.revenue >= adInfo.floor ? kFloorReachedScore : adInfo.revenue;
    return Score(scene, IsReady(), ready);
}

template <class Interface>
void ThreadedFullscreenAd<Interface>::OnPause(bool paused) {
    if (!paused && isShowing) HandleAdHidden();
}

template <class Interface>
void ThreadedFullscreenAd<Interface>::Show(const std::string& sceneType, ADDelegate::DidFail didFail,
                                           ADDelegate::DidHide didHide) {
    // Captures by reference, so it may run only while Show is still on the stack.
    auto inEditor = [&] {
        if (didHide) didHide(sceneType);
        QueltLog::Log(networkName_ + " " + adFormat + ": the editor reports the ad closed at once");
    };
    auto loadUnlessLoading = [this] {
        if (!isLoading) LoadAd();
    };
    // didFail is not moved here, because StartShow still needs it when the show goes ahead.
    if (!PrepareShow(sceneType, inEditor, didFail, IsReady(), networkName_ + " " + adFormat, loadUnlessLoading))
        return;
    // The callbacks are in place before SdkShow, so the notices it leads to find them. The null is
    // the reward callback, which this kind of ad lacks.
    StartShow(sceneType, nullptr, std::move(didFail), std::move(didHide));
    SdkShow();
    OweClose();
    ADEventTracker::OnTriggeredSuccess(adFormat, requestCode, adScene);
    if (AdPlatform::IsAndroid()) leftApp = true;
}

template <class Interface>
void ThreadedFullscreenAd<Interface>::HandleAdLoadFailed(int code, const std::string& message) {
    LoadFailed(code, message, [this] { LoadAd(); }, true);
}

template <class Interface>
void ThreadedFullscreenAd<Interface>::HandleAdDisplayFailed(int, const std::string& message) {
    QueltLog::Log(networkName_ + " " + adFormat + " failed to show: " + message);
    // An ad that never appeared has no close to wait for.
    closeOwed = false;
    ADEventTracker::OnShowFailure(adFormat, requestCode, adScene, message, networkName_);
    CallFail(SceneText());
    sdk::Events::OnAdShow(false);
    LoadAd();
}

template <class Interface>
void ThreadedFullscreenAd<Interface>::HandleAdHidden() {
    // The network's close notice and OnPause both end here; when TakeClose says no, nothing is
    // reported or loaded.
    if (!TakeClose()) return;
    QueltLog::Log(networkName_ + " " + adFormat + " closed");
    QueueHide(SceneText());
    CloseBooks([this] { LoadAd(); });
    isShowing = false;
}

// The member bodies live in this .cpp, so another interface needs its own line here and a matching
// extern line in the header, or its users will not link.
template class ThreadedFullscreenAd<iInterstitialAd>;
template class ThreadedFullscreenAd<iOpenAd>;

}  // namespace ads
