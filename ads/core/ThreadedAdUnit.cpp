/*
 * Takes an ad through its cycle: a queued request, its load answer, the impression with its
 * revenue, and the close that asks for the next load. Two counters keep late events apart: the
 * request number decides which notices still count, and the load turn decides whether a waiting
 * retry may still go out. BindUnit has to come first, because the later steps use the throttle
 * without a null check.
 */
#include "ads/core/ThreadedAdUnit.h"

#include "ads/Ad.h"
#include "ads/tracking/ADEventTracker.h"
#include "ads/tracking/AdInfoExtra.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/events/Events.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using sdk::QueltLog;

ThreadedAdUnit::ThreadedAdUnit(std::string format, std::string networkName, std::string revenueFormatLabel)
    : AdUnit(std::move(format)), networkName_(std::move(networkName)), revenueFormatLabel_(std::move(revenueFormatLabel)) {}

void ThreadedAdUnit::BindUnit(const std::shared_ptr<ThrottleConfig>& config, const std::string& unitId) {
    throttle = std::make_unique<AdThrottle>(config);
    // Starting from an empty record drops the revenue and network name of any ad loaded under the
    // earlier binding.
    adInfo = QvAdInfo{};
    adInfo.adUnitId = unitId;
    adInfo.floor = config->floor;
}

void ThreadedAdUnit::QueueRequest(bool interstitialLoading) {
    QueltLog::Log(networkName_ + " " + adFormat + " loading " + adInfo.adUnitId);
    SdkBeforeRequest();
    // Moves on when the request is queued, not when it is sent, so a retry whose wait ends in
    // between is already out of date.
    ++loadTurn_;
    if (interstitialLoading) isLoading = true;
    OnMainThread([this, interstitialLoading] { Request(interstitialLoading); });
}

bool ThreadedAdUnit::TakeClose() {
    if (!closeOwed) {
        QueltLog::Log(networkName_ + " " + adFormat + ": a close with no show open is ignored");
        return false;
    }
    closeOwed = false;
    return true;
}

void ThreadedAdUnit::OweClose() {
    closeOwed = true;
    // Remembered because the reload moves request_ on: after a show of request 3 and a reload as
    // request 4, a close numbered 3 still passes, while a load notice numbered 3 is dropped.
    showRequest_ = request_;
}

bool ThreadedAdUnit::TakesNoticeOf(std::uint64_t request, bool showOutcome) const {
    // Real requests are numbered from 1, as NewRequest increments before it returns, so 0 is free
    // to stand for the newest.
    if (request == kNewestRequest || request == request_ || (showOutcome && request == showRequest_)) return true;
    QueltLog::Log(networkName_ + " " + adFormat + " " + adInfo.adUnitId + ": a notice of a replaced request is ignored");
    return false;
}

void ThreadedAdUnit::Request(bool interstitialLoading) {
    // Renewed before the tracker call, so the request and the load, click and impression events
    // that follow it carry the same code.
    NewRequestCode();
    ADEventTracker::OnRequest(adFormat, requestCode, adScene, networkName_);
    if (interstitialLoading) isLoading = true;
    SdkLoad();
}

void ThreadedAdUnit::Loaded(double revenue) {
    QueltLog::Log(networkName_ + " " + adFormat + " loaded, revenue " + std::to_string(revenue));
    adInfo.revenue = revenue;
    adInfo.networkName = networkName_;
    isLoading = false;
    retryAttempt = 0;
    ++loadTurn_;
    ADEventTracker::OnLoaded(adFormat, requestCode, adScene, networkName_);
}

std::string ThreadedAdUnit::LoadFailureText(int code, const std::string& message) const {
    return kLoadFailurePrefix + std::to_string(code) + kLoadFailureSeparator + message;
}

void ThreadedAdUnit::LoadFailed(int code, const std::string& message, std::function<void()> retry, bool reportFirst) {
    QueltLog::Log(networkName_ + " " + adFormat + " failed to load: " + LoadFailureText(code, message));
    auto report = [&] {
        ADEventTracker::OnLoadFailure(adFormat, requestCode, adScene, LoadFailureText(code, message), networkName_);
    };
    if (reportFirst) report();
    isLoading = false;
    ++retryAttempt;
    // If this failure makes the turn 5 and an ad then loads, the turn is 6 when the wait ends and
    // the retry is dropped. The count was raised just before, so a first failure waits 2 seconds.
    const std::uint64_t turn = ++loadTurn_;
    Delay(
        [this, turn, retry = std::move(retry)] {
            if (turn == loadTurn_) retry();
            else QueltLog::Log(networkName_ + " " + adFormat + " " + adInfo.adUnitId +
                               ": a retry overtaken by a later load is dropped");
        },
        RetryDelaySeconds(retryAttempt));
    // The flag changes only whether the tracker hears of the failure before or after the retry is
    // scheduled; it is reported once either way.
    if (!reportFirst) report();
}

void ThreadedAdUnit::Clicked() {
    CountClick(networkName_);
    QueltLog::Log(networkName_ + " " + adFormat + " clicked");
    ADEventTracker::OnClicked(adFormat, requestCode, adScene, networkName_);
}

void ThreadedAdUnit::Impression() {
    QueltLog::Log(networkName_ + " " + adFormat + " displayed");
    ADEventTracker::OnImpression(adFormat, requestCode, adScene, networkName_);
    // The unit's own daily count takes tracked networks only, while the two counts in Ad below
    // rise with every impression.
    if (throttle->IsTrackedNetwork(networkName_)) throttle->AddDailyShow();
    Ad::SetDailyShowCount(Ad::DailyShowCount() + 1);
    Ad::SetShowCount(Ad::ShowCount() + 1);
    isShowing = true;
    sdk::Analytics::AFTrack(kImpressionAFEvent);
    TrackImpressionRevenue();
}

void ThreadedAdUnit::TrackImpressionRevenue() {
    sdk::Events::OnAdShow(true);
    AdInfoExtra extra;
    extra.requestCode = requestCode;
    // Read at the impression, while the loaded ad's revenue is still there; CloseBooks sets it to
    // 0.
    extra.Revenue = adInfo.revenue;
    extra.NetworkName = networkName_;
    extra.AdFormat = revenueFormatLabel_;
    sdk::Analytics::TrackImmediately(kRevenueEvent, extra.ToJson());
    Ad::SendMaxRevenueToFirebase(extra);
    const double revenue = adInfo.revenue;
    Ad::CheckTaiChiTcpaAdRevenueEvent(revenue);
    Ad::CheckTaichiTroasFirebaseAdRevenueEvent(revenue);
    sdk::Events::OnRevenuePaid(revenue);
    Ad::TrackKwaiValueToAF(revenue);
    Ad::TrackRevenueToAF(revenue);
}

void ThreadedAdUnit::CloseBooks(std::function<void()> reload) {
    // The clicks go to the throttle before they are cleared and before the block check, so the
    // check comes after this show's clicks are recorded.
    throttle->RecordShowClicks(networkName_, showClickCount);
    showClickCount = 0;
    adInfo.revenue = 0;
    adInfo.networkName.clear();
    if (throttle->IsBlocked("")) QueltLog::Log(networkName_ + " " + adFormat + " " + adInfo.adUnitId + " is blocked; not reloading");
    else reload();
    // Ends what OnAdShow(true) began at the impression, and is sent whether or not the unit
    // reloads.
    sdk::Events::OnAdShow(false);
}

}  // namespace ads
