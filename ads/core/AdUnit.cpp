/*
 * Carries out the steps the full-screen adapters share: scoring a unit, refusing or starting a
 * show, counting clicks and running delayed or queued work. PrepareShow answers through the
 * callback passed to it, while StartShow stores the callbacks that the Call and Queue helpers use
 * later.
 */
#include "ads/core/AdUnit.h"

#include <algorithm>
#include <cmath>

#include "ads/core/AdPlatform.h"
#include "ads/tracking/ADEventTracker.h"
#include "platform/services/Reachability.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/Singletion.h"
#include "sdk/crypto/Utils.h"
#include "sdk/log/QueltLog.h"

namespace ads {

AdUnit::AdUnit(std::string format) : requestCode(sdk::Utils::getuuId()), adFormat(std::move(format)) {}

// The exponent stops at 6: 3 failures give 8 seconds, 9 still give 64.
double AdUnit::RetryDelaySeconds(int failures) { return std::pow(2.0, std::min(6, failures)); }

void AdUnit::Delay(std::function<void()> action, double seconds) {
    sdk::detail::WaitThenCall(static_cast<float>(seconds), [weak = weak_from_this(), action = std::move(action)] {
        // The lock keeps the adapter alive while the action runs, so an action may capture a bare
        // this.
        if (auto self = weak.lock()) action();
    });
}

void AdUnit::OnMainThread(std::function<void()> work) {
    sdk::MainThreadDispatcher::Enqueue([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work();
    });
}

void AdUnit::CountClick(const std::string& networkName) {
    if (!throttle->IsTrackedNetwork(networkName)) return;
    throttle->AddDailyClick();
    // Clicks add up under one request code: two clicks under one code count 1, then 2, and the
    // next under a new code starts again at 1.
    if (clickedRequestCode == requestCode) {
        ++showClickCount;
    } else {
        clickedRequestCode = requestCode;
        showClickCount = 1;
    }
}

double AdUnit::Score(const std::string& scene, bool ready, double readyScore) {
    // A block stops a ready ad only if its network is tracked; a ready ad of another network keeps
    // its ready score.
    if (throttle->IsTrackedNetwork(adInfo.networkName) && throttle->IsBlocked(scene)) return -1;
    if (ready) return readyScore;
    sdk::QueltLog::Log("ad unit " + adInfo.adUnitId + " has no ad to score");
    return throttle->IsBlocked(scene) ? -1 : 0;
}

bool AdUnit::TakeLeftApp() {
    bool left = leftApp;
    leftApp = false;
    return left;
}

void AdUnit::NewRequestCode() { requestCode = sdk::Utils::getuuId(); }

void AdUnit::StartShow(const std::string& scene, ADDelegate::DidReward didReward, ADDelegate::DidFail didFail,
                       ADDelegate::DidHide didHide) {
    onReward = std::move(didReward);
    onFail = std::move(didFail);
    onHide = std::move(didHide);
    adScene = scene;
}

bool AdUnit::PrepareShow(const std::string& scene, const std::function<void()>& inEditor,
                         const ADDelegate::DidFail& didFail, bool ready, const std::string& logName,
                         const std::function<void()>& whenNotReady) {
    if (AdPlatform::IsEditor()) {
        if (inEditor) inEditor();
        return false;
    }
    if (!platform::Reachability::IsReachable()) {
        ADEventTracker::OnTriggeredFail(adFormat, requestCode, scene, std::string(kNoNetworkReason));
        if (didFail) didFail(scene);
        return false;
    }
    if (!ready) {
        if (whenNotReady) whenNotReady();
        sdk::QueltLog::Log(logName + " " + adInfo.adUnitId + " is not ready");
        if (didFail) didFail(scene);
        ADEventTracker::OnTriggeredFail(adFormat, requestCode, scene, std::string(kNotReadyReason));
        return false;
    }
    return true;
}

void AdUnit::CallFail(const std::string& text) const {
    // Calls a copy, since the callback may start another show, and StartShow would then replace
    // the stored function while it runs.
    if (auto cb = onFail) cb(text);
}
void AdUnit::CallHide(const std::string& text) const {
    if (auto cb = onHide) cb(text);
}
void AdUnit::CallReward(const std::string& text) const {
    if (auto cb = onReward) cb(text);
}

void AdUnit::QueueFail(const std::string& text) const {
    // The task holds the callback itself and no link to the adapter, so it runs even after the
    // adapter is gone or a later show has replaced onFail.
    if (auto cb = onFail) sdk::MainThreadDispatcher::Enqueue([cb, text] { cb(text); });
}
void AdUnit::QueueHide(const std::string& text) const {
    if (auto cb = onHide) sdk::MainThreadDispatcher::Enqueue([cb, text] { cb(text); });
}
void AdUnit::QueueReward(const std::string& text) const {
    if (auto cb = onReward) sdk::MainThreadDispatcher::Enqueue([cb, text] { cb(text); });
}

}  // namespace ads
