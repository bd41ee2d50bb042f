#pragma once
// What every full-screen ad adapter keeps of its unit and of its current show, and the
// rules the adapters of all networks share: the score for the facade's choice, the click
// count of one show, the retry wait of failed loads, and how callbacks reach the caller.
// Adapters are always owned by a shared pointer (the facade's lists), so late work can
// tell when its adapter is gone.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/core/ADDelegate.h"
#include "ads/core/QvAdInfo.h"
#include "ads/core/ThrottleConfig.h"
#include "ads/throttle/AdThrottle.h"

namespace ads {

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    // Why a show did not start, as the tracker hears it.
    static constexpr const char* kNoNetworkReason = "no network";
    static constexpr const char* kNotReadyReason = "not ready";

    // Seconds before the reload after n failed loads in a row: 2, 4, 8, 16, 32, then 64.
    static double RetryDelaySeconds(int failures);

    // For tests and logs.
    const std::optional<std::string>& scene() const { return adScene; }
    int failedLoads() const { return retryAttempt; }
    int currentShowClicks() const { return showClickCount; }
    const AdThrottle* unitThrottle() const { return throttle.get(); }

protected:
    explicit AdUnit(std::string format);

    // Runs the action on the main thread after the wait, unless this adapter is gone.
    void Delay(std::function<void()> action, double seconds);
    // Queues the work on the main-thread dispatcher, unless this adapter is gone by then.
    void OnMainThread(std::function<void()> work);
    // A click on the current show, counted when the network is tracked.
    void CountClick(const std::string& networkName);
    // The facade's score: -1 when a loaded ad of a tracked network is blocked for the
    // scene, the ready score when ready, else -1 when blocked and 0 when not.
    double Score(const std::string& scene, bool ready, double readyScore);
    bool TakeLeftApp();
    void NewRequestCode();
    // A show that starts: its callbacks and scene take the place of the show before's.
    // Only a started show replaces them, so a late notice of an earlier show never
    // reaches a caller whose own show did not start.
    void StartShow(const std::string& scene, ADDelegate::DidReward didReward, ADDelegate::DidFail didFail,
                   ADDelegate::DidHide didHide);
    // The show steps every adapter takes before its network's: the editor's answer at
    // once (`inEditor`: a video rewards, any other ad reports closed), then the refusals
    // without network and without a ready ad, each told to this show's own caller and
    // tracked. False when the show went no further; `whenNotReady` runs before a refusal
    // for want of an ad (an interstitial's load).
    bool PrepareShow(const std::string& scene, const std::function<void()>& inEditor,
                     const ADDelegate::DidFail& didFail, bool ready, const std::string& logName,
                     const std::function<void()>& whenNotReady = nullptr);
    // The caller's callbacks, skipped when not given.
    void CallFail(const std::string& text) const;
    void CallHide(const std::string& text) const;
    void CallReward(const std::string& text) const;
    // The same, on the main-thread dispatcher, with the callback of this moment.
    void QueueFail(const std::string& text) const;
    void QueueHide(const std::string& text) const;
    void QueueReward(const std::string& text) const;
    std::string SceneText() const { return adScene.value_or(std::string()); }


    ADDelegate::DidFail onFail;
    ADDelegate::DidHide onHide;
    ADDelegate::DidReward onReward;
    std::optional<std::string> adScene;
    std::string requestCode;
    std::string adFormat;
    bool leftApp = false;
    int retryAttempt = 0;
    std::unique_ptr<AdThrottle> throttle;
    QvAdInfo adInfo;
    std::string clickedRequestCode;
    int showClickCount = 0;
};

}  // namespace ads
