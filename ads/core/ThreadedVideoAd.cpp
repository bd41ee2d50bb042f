/*
 * Runs a reward video on top of ThreadedAdUnit and pays out once two separate notices have met.
 * The flags rewarded and dismissed carry the state between HandleUserEarnedReward and
 * HandleAdHidden: whichever runs second finds the other's flag set, clears both and queues the
 * reward. Show clears both flags before it calls the SDK, so they describe one show at a time. The
 * count of earned rewards is kept apart from this, in the key-value store.
 */
#include "ads/core/ThreadedVideoAd.h"

#include "ads/Ad.h"
#include "ads/core/AdPlatform.h"
#include "ads/tracking/ADEventTracker.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/events/Events.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using sdk::QueltLog;

// rewardCountKey names the stored counter; two units given the same key would share one count.
ThreadedVideoAd::ThreadedVideoAd(std::string format, std::string networkName, std::string revenueFormatLabel,
                                 std::string rewardCountKey)
    : ThreadedAdUnit(std::move(format), std::move(networkName), std::move(revenueFormatLabel)),
      rewardCountKey_(std::move(rewardCountKey)) {}

void ThreadedVideoAd::Init(std::shared_ptr<ThrottleConfig> config) {
    // A null config is replaced by a default one, so the calls below can rely on having a config.
    if (!config) config = std::make_shared<ThrottleConfig>();
    BindUnit(config, config->videoID);
    SdkCreate();
    if (!throttle->IsBlocked("")) LoadRewardedAd();
    else QueltLog::Log(networkName_ + " reward video " + adInfo.adUnitId + " is blocked; not loading");
}

int ThreadedVideoAd::RewardCount() const { return platform::KeyValueStore::Default().GetInt(rewardCountKey_, 0); }

double ThreadedVideoAd::GetBidValue(const std::string& scene) {
    // Reaching the floor exactly is enough: with floor 2, a revenue of 2 gives kFloorReachedScore
    // and 1.5 stays 1.5. There is no switch for this, unlike in the full-screen ad.
    return Score(scene, IsReady(), adInfo.revenue >= adInfo.floor ? kFloorReachedScore : adInfo.revenue);
}

void ThreadedVideoAd::OnPause(bool paused) {
    if (!paused && isShowing) HandleAdHidden();
}

void ThreadedVideoAd::Show(const std::string& sceneType, ADDelegate::DidReward didReward, ADDelegate::DidFail didFail,
                           ADDelegate::DidHide didHide) {
    auto inEditor = [&] {
        // This path tells the caller of the reward alone; didHide is not called.
        if (didReward) didReward(sceneType);
    };
    if (!PrepareShow(sceneType, inEditor, didFail, IsReady(), networkName_ + " reward video")) return;
    StartShow(sceneType, std::move(didReward), std::move(didFail), std::move(didHide));
    ADEventTracker::OnTriggeredSuccess(adFormat, requestCode, adScene);
    // A show starts owing nothing: a reward or a close left over from an earlier show
    // would otherwise pay this one at once and then fail it at its close.
    rewarded = dismissed = false;
    SdkShow();
    OweClose();
    if (AdPlatform::IsAndroid()) leftApp = true;
}

void ThreadedVideoAd::HandleAdLoaded(double revenue) { Loaded(revenue); }

void ThreadedVideoAd::HandleAdLoadFailed(int code, const std::string& message) {
    LoadFailed(code, message, [this] { LoadRewardedAd(); }, false);
}

void ThreadedVideoAd::HandleAdDisplayed() { Impression(); }

void ThreadedVideoAd::HandleAdDisplayFailed(int code, const std::string& message) {
    // No close will follow a failed display, so none is owed any more.
    closeOwed = false;
    LoadRewardedAd();
    QueltLog::Log(networkName_ + " reward video failed to show: " + std::to_string(code) + " " + message);
    ADEventTracker::OnShowFailure(adFormat, requestCode, adScene, message, networkName_);
    ADEventTracker::OnTriggeredFail(adFormat, requestCode, adScene, message);
    sdk::Events::OnAdShow(false);
    CallFail(SceneText());
}

void ThreadedVideoAd::HandleAdClicked() { Clicked(); }

void ThreadedVideoAd::HandleUserEarnedReward() {
    QueltLog::Log(networkName_ + " reward video earned its reward");
    rewarded = true;
    // The close came first and found no reward, so this late notice pays. Otherwise rewarded stays
    // set and HandleAdHidden pays.
    if (dismissed) {
        rewarded = dismissed = false;
        QueueReward(SceneText());
        ADEventTracker::OnRewarded(adFormat, requestCode, adScene, networkName_);
    }
    // Counts notices, not payouts: the number goes up here even while the close is still to come.
    platform::KeyValueStore::Default().SetInt(rewardCountKey_, RewardCount() + 1);
    sdk::Analytics::AFTrack(kRewardAFEvent);
}

void ThreadedVideoAd::HandleAdHidden() {
    if (!TakeClose()) return;
    // From here on a return to the app no longer counts as a close in OnPause.
    isShowing = false;
    QueltLog::Log(networkName_ + " reward video closed");
    CallHide(SceneText());
    dismissed = true;
    if (rewarded) {
        rewarded = dismissed = false;
        QueueReward(SceneText());
        ADEventTracker::OnRewarded(adFormat, requestCode, adScene, networkName_);
    } else {
        // dismissed stays true on this branch. Clearing it would leave a late reward notice
        // waiting for a close that has already passed.
        QueueFail(Ad::noFallbackMarker);
        ADEventTracker::OnShowFailure(adFormat, requestCode, adScene, std::string(kClosedWithoutRewardReason),
                                      networkName_);
    }
    CloseBooks([this] { LoadRewardedAd(); });
}

}  // namespace ads
