#pragma once
// What the adapters of the networks that notify on threads of their own (Bigo Ads,
// NetMarvel) share. Every notice is handed to the main-thread dispatcher as it arrives
// and handled there, so the adapter's fields, the tracker, the statistics queue and the
// caller's callbacks are only ever touched on the main thread; the retry waits then begin
// on the main thread too. A subclass supplies the network's SDK calls.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ads/core/AdUnit.h"
#include "sdk/core/MainThreadDispatcher.h"

namespace ads {

class ThreadedAdUnit : public AdUnit {
public:
    static constexpr const char* kClosedWithoutRewardReason = "closed without reward";
    static constexpr const char* kLoadFailurePrefix = "load failed, code ";
    static constexpr const char* kLoadFailureSeparator = ": ";
    // Score of a ready ad whose revenue reaches the unit's floor: it beats every MAX ad.
    static constexpr double kFloorReachedScore = 99999;
    // The statistics event of each impression's revenue.
    static constexpr const char* kRevenueEvent = "ad_impression_revenue";
    static constexpr const char* kImpressionAFEvent = "af_ad_view";
    static constexpr const char* kRewardAFEvent = "af_ad_rewarded";

    bool showing() const { return isShowing; }

protected:
    ThreadedAdUnit(std::string format, std::string networkName, std::string revenueFormatLabel);

    // The network's SDK: makes the unit's SDK object (in Init), readies a new request
    // (before it is queued), sends it (on the main thread), shows, and tells readiness.
    virtual void SdkCreate() {}
    virtual void SdkBeforeRequest() {}
    virtual void SdkLoad() = 0;
    virtual void SdkShow() = 0;
    virtual bool SdkReady() = 0;

    // Binds the unit: throttle and record over the config; the unit id is the format's.
    void BindUnit(const std::shared_ptr<ThrottleConfig>& config, const std::string& unitId);
    // Logs, readies and queues a request on the main thread.
    // An interstitial counts as loading from this moment, so a second show before the
    // request leaves does not ask again.
    void QueueRequest(bool interstitialLoading);
    void Request(bool interstitialLoading);
    // The shared steps of the notices.
    void Loaded(double revenue);
    void LoadFailed(int code, const std::string& message, std::function<void()> retry, bool reportFirst);
    void Clicked();
    void Impression();
    // Closes the show's books: clicks, the record, the reload unless blocked, the notice.
    void CloseBooks(std::function<void()> reload);
    void TrackImpressionRevenue();
    std::string LoadFailureText(int code, const std::string& message) const;

    // One close per show: whichever comes first of the SDK's close and a return to the
    // app while the ad shows closes it; the other is logged and changes nothing. False
    // when no show is open.
    bool TakeClose();
    // A show of the newest request's ad has started: it owes its close.
    void OweClose();

    // Requests are numbered on the main thread, and each request's notices carry its
    // number: a notice is handled while its request is the newest, and a show's outcome
    // (its reward, its close) also while no later show has started. Anything else of a
    // replaced request (say, the close of show N arriving after show N+1 began) is
    // logged and dropped.
    static constexpr std::uint64_t kNewestRequest = 0;  // a notice that stands for the newest
    std::uint64_t NewRequest() { return ++request_; }
    std::uint64_t newestRequest() const { return request_; }
    // Hands a notice from any thread to the main thread, where it runs on the unit when
    // its request still counts (above).
    template <class Unit, class Handling>
    static void PostNotice(std::weak_ptr<AdUnit> weak, std::uint64_t request, bool showOutcome, Handling handling) {
        sdk::MainThreadDispatcher::Enqueue([weak = std::move(weak), request, showOutcome,
                                            handling = std::move(handling)]() mutable {
            auto self = weak.lock();
            if (!self) return;
            auto& unit = static_cast<Unit&>(*self);
            if (unit.TakesNoticeOf(request, showOutcome)) handling(unit);
        });
    }

    const std::string networkName_;
    const std::string revenueFormatLabel_;
    bool isLoading = false;
    bool isShowing = false;
    bool closeOwed = false;  // a show started and has not closed or failed

private:
    bool TakesNoticeOf(std::uint64_t request, bool showOutcome) const;

    // Moved on by every request asked for and every load answer. A failure's retry goes
    // out only if the turn is still the failure's when its wait ends; otherwise a later
    // request or answer (an unready show's own request, an ad that loaded after all, the
    // next of a burst of failures) has overtaken it, and retrying would destroy its ad.
    std::uint64_t loadTurn_ = 0;
    std::uint64_t request_ = 0;      // the newest request
    std::uint64_t showRequest_ = 0;  // the request whose ad the last started show showed
};

}  // namespace ads
