/*
 * Loads, shows and reloads the rewarded video of one MAX unit, and turns MAX's notices into
 * tracker events, counters and calls to the caller. Init subscribes the handlers and makes the
 * first request unless the throttle blocks it; Show stores the callbacks, clears the payment flags
 * and hands over to MAX. HandleAdReceivedReward and HandleAdHidden settle the payment through the
 * shared flags rewarded and dismissed: the one that comes second calls CallReward and clears both.
 * A failed load is retried after a delay, and a close loads the next video if the throttle allows.
 */
#include "ads/max/MaxRewardVideoAd.h"

#include "ads/Ad.h"
#include "ads/max/MaxCallbacks.h"
#include "ads/core/AdPlatform.h"
#include "ads/tracking/ADEventTracker.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/events/Events.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using platform::MaxAdFormat;
using platform::MaxSdk;
using sdk::QueltLog;

MaxRewardVideoAd::MaxRewardVideoAd() : AdUnit(kAdFormat) {}

// Read from the key-value store on each call and shared by all instances; 0 when nothing has been
// stored yet.
int MaxRewardVideoAd::RewardCount() { return platform::KeyValueStore::Default().GetInt(kRewardCountKey, 0); }

// Needs an object already held by a shared_ptr, as weak_from_this() yields an empty reference
// otherwise. A null config is replaced by a default one, so the throttle and the unit id have
// something to read.
void MaxRewardVideoAd::Init(std::shared_ptr<ThrottleConfig> config) {
    if (!config) config = std::make_shared<ThrottleConfig>();
    throttle = std::make_unique<AdThrottle>(config);
    adInfo = QvAdInfo{};
    adInfo.adUnitId = config->videoID;

    // MAX sends every rewarded notice to every subscriber: each handler checks the unit.
    MaxSdk::Current().Subscribe(MaxAdFormat::Rewarded, MaxCallbacksFor<MaxRewardVideoAd>(weak_from_this()));

    if (!throttle->IsBlocked("")) LoadRewardedAd();
    else QueltLog::Log("MAX reward video " + adInfo.adUnitId + " is blocked; not loading");
}

// Called from Init, the retry after a failed load, a failed display and a close. Unlike
// MaxFullscreenAd it keeps no loading flag.
void MaxRewardVideoAd::LoadRewardedAd() {
    QueltLog::Log("MAX reward video loading " + throttle->config().videoID);
    NewRequestCode();
    ADEventTracker::OnRequest(adFormat, requestCode, adScene, ADEventTracker::kMax);
    MaxSdk::Current().LoadAd(MaxAdFormat::Rewarded, adInfo.adUnitId);
}

bool MaxRewardVideoAd::IsReady() { return MaxSdk::Current().IsAdReady(MaxAdFormat::Rewarded, adInfo.adUnitId); }

double MaxRewardVideoAd::GetBidValue(const std::string& scene) {
    return Score(scene, IsReady(), adInfo.revenue);
}

void MaxRewardVideoAd::Show(const std::string& sceneType, ADDelegate::DidReward didReward, ADDelegate::DidFail didFail,
                            ADDelegate::DidHide didHide) {
    // Stands in for a whole show in the editor: it calls didReward only, never didHide. It holds
    // the parameters by reference, so it must run before they are moved into StartShow.
    auto inEditor = [&] {
        QueltLog::Log("MAX reward video: the editor grants the reward at once");
        if (didReward) didReward(sceneType);
    };
    // Unlike MaxFullscreenAd::Show, this passes no loader, so a refused show does not request a
    // video through this call.
    if (!PrepareShow(sceneType, inEditor, didFail, IsReady(), "MAX reward video")) return;
    StartShow(sceneType, std::move(didReward), std::move(didFail), std::move(didHide));
    ADEventTracker::OnTriggeredSuccess(adFormat, requestCode, adScene);
    // A show starts with nothing owed: an ad closed early before this one leaves its
    // "dismissed" behind, which would otherwise pay this one at its reward and then fail it at its close.
    rewarded = dismissed = false;
    MaxSdk::Current().ShowAd(MaxAdFormat::Rewarded, adInfo.adUnitId);
    if (AdPlatform::IsAndroid()) leftApp = true;
}

void MaxRewardVideoAd::HandleAdLoaded(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    QueltLog::Log("MAX reward video loaded: " + info.NetworkName + " " + std::to_string(info.Revenue));
    retryAttempt = 0;
    adInfo.revenue = info.Revenue;
    adInfo.networkName = info.NetworkName;
    ADEventTracker::OnLoaded(adFormat, requestCode, adScene, info.NetworkName);
}

void MaxRewardVideoAd::HandleAdLoadFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error) {
    if (!Mine(adUnitId)) return;
    // Counts failures since the last successful load, which sets it back to 0, and is raised first
    // so that the first retry uses attempt 1.
    ++retryAttempt;
    Delay([this] { LoadRewardedAd(); }, RetryDelaySeconds(retryAttempt));
    ADEventTracker::OnLoadFailure(adFormat, requestCode, adScene,
                                  std::string("load failed: ") + platform::MaxErrorCodeName(error.Code) +
                                      ", message: " + error.Message,
                                  std::string(ADEventTracker::kMax));
}

void MaxRewardVideoAd::HandleAdDisplayFailed(const std::string& adUnitId, const platform::MaxErrorInfo& error,
                                             const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    LoadRewardedAd();
    QueltLog::Log(std::string("MAX reward video failed to show: ") + platform::MaxErrorCodeName(error.Code) + " " +
                  error.Message);
    ADEventTracker::OnShowFailure(adFormat, requestCode, adScene, error.ToString(), info.NetworkName);
    ADEventTracker::OnTriggeredFail(adFormat, requestCode, adScene, error.ToString());
    sdk::Events::OnAdShow(false);
    CallFail(SceneText());
}

void MaxRewardVideoAd::HandleAdDisplayed(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    QueltLog::Log("MAX reward video displayed");
    QueltLog::Log("MAX reward video info: " + info.NetworkName + " " + std::to_string(info.Revenue));
    ADEventTracker::OnImpression(adFormat, requestCode, adScene, info.NetworkName);
    Ad::SetDailyShowCount(Ad::DailyShowCount() + 1);
    Ad::SetShowCount(Ad::ShowCount() + 1);
    // Only shows of a tracked network count towards the throttle, whereas the Ad counters above
    // take every display.
    if (throttle->IsTrackedNetwork(info.NetworkName)) throttle->AddDailyShow();
    sdk::Events::OnAdShow(true);
    sdk::Analytics::AFTrack(kImpressionAFEvent);
}

void MaxRewardVideoAd::HandleAdClicked(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    CountClick(info.NetworkName);
    QueltLog::Log("MAX reward video clicked: " + adUnitId);
    ADEventTracker::OnClicked(adFormat, requestCode, adScene, info.NetworkName);
}

void MaxRewardVideoAd::HandleAdReceivedReward(const std::string& adUnitId, const platform::MaxReward& reward,
                                              const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    QueltLog::Log("MAX reward video reward: " + std::to_string(reward.Amount) + " " + reward.Label);
    // With the reward first, dismissed is still false: this flag is all that is noted, and
    // HandleAdHidden pays at the close.
    rewarded = true;
    // With the close first, HandleAdHidden has left dismissed true after reporting the failure, so
    // the payment is made here.
    if (dismissed) {
        rewarded = dismissed = false;
        ADEventTracker::OnRewarded(adFormat, requestCode, adScene, info.NetworkName);
        CallReward(SceneText());
    }
    // Goes up with each reward notice for this unit, whether the payment was made just above or
    // still waits for the close.
    platform::KeyValueStore::Default().SetInt(kRewardCountKey, RewardCount() + 1);
    sdk::Analytics::AFTrack(kRewardAFEvent);
}

void MaxRewardVideoAd::HandleAdHidden(const std::string& adUnitId, const platform::MaxAdInfo& info) {
    if (!Mine(adUnitId)) return;
    QueltLog::Log("MAX reward video closed");
    // Runs before the payment is settled, so the caller hears of the close first and of the reward
    // or the failure after it.
    CallHide(SceneText());

    // Stays true when no reward has come yet; that is how a later reward notice knows it has to
    // pay by itself. The next Show clears it.
    dismissed = true;
    if (rewarded) {
        rewarded = dismissed = false;
        ADEventTracker::OnRewarded(adFormat, requestCode, adScene, info.NetworkName);
        CallReward(SceneText());
    } else {
        // Passes the marker where a failed display passes the scene text, so the receiver can tell
        // a video closed without reward from one that never appeared.
        CallFail(Ad::noFallbackMarker);
        ADEventTracker::OnShowFailure(adFormat, requestCode, adScene, std::string(kClosedWithoutRewardReason),
                                      info.NetworkName);
    }

    // Takes the network from the notice, so it does not depend on adInfo, which is cleared below.
    // The count is reset only after it has been handed over, so the next show starts from 0.
    throttle->RecordShowClicks(info.NetworkName, showClickCount);
    showClickCount = 0;
    adInfo.revenue = 0;
    adInfo.networkName.clear();

    // Asked after the clicks of this show have been recorded. When blocked, the close starts no
    // new request.
    if (throttle->IsBlocked("")) QueltLog::Log("MAX reward video " + adInfo.adUnitId + " is blocked; not reloading");
    else LoadRewardedAd();
    sdk::Events::OnAdShow(false);
}

}  // namespace ads
