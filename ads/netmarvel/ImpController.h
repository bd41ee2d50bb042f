#pragma once
// The receiver of the Java side's messages, by name, on the main thread: the task-ad
// notices (nothing in the system listens to them) and the interactive web ads' notices,
// which reach the callbacks of the open of their placement. Each open holds one set of
// callbacks until it closes or fails to open; a reward is paid at most once per open, and
// one that comes after the close finds no open and is logged and dropped.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ads/netmarvel/BaseController.h"

namespace ads {

class ImpController : public BaseController<ImpController> {
public:
    static constexpr const char* AD_CONTROLLER_PATH = "k.p.max.adapter.QueltPlayer";

    // The bridge's own callback types.
    struct ADDelegate {
        using DidLoaded = std::function<void(const std::string& offerJson)>;
        using DidLoadFail = std::function<void(const std::string& msg)>;
        using DidShow = std::function<void()>;
        using DidFail = std::function<void(const std::string& msg)>;
        using DidClick = std::function<void()>;
        using DidReward = std::function<void()>;
        using DidHide = std::function<void()>;
    };
    using Action = std::function<void()>;

    // Whether a handle of the Java class is held (on Android only).
    bool AndroidAdUtils = false;

    ADDelegate::DidLoaded taskDidLoadedDelegate;
    ADDelegate::DidLoadFail taskDidLoadFailDelegate;
    ADDelegate::DidShow taskDidShowDelegate;
    ADDelegate::DidFail taskDidShowFailDelegate;
    ADDelegate::DidClick taskDidClickDelegate;
    ADDelegate::DidReward taskDidRewardDelegate;
    ADDelegate::DidHide taskDidHideDelegate;

    // The callbacks of one open of an interactive web ad.
    struct InteractiveOpen {
        Action openSuccess;
        Action openFailure;
        Action rewarded;
        Action close;
    };
    // The open of each placement that has not closed or failed yet.
    std::map<std::string, InteractiveOpen> interactiveOpens;

    // An open's callbacks. An earlier open of the placement that never ended is closed
    // (without a reward) first, so its caller is not left waiting.
    void AddInteractiveOpen(const std::string& placementId, InteractiveOpen callbacks);

    void StartInit();

    // A message of the Java side; an unknown name is logged.
    void ReceiveMessage(const std::string& method, const std::string& argument);

    void TaskAdLoadSuccess(const std::string& offerJson);
    void TaskAdLoadFailure(const std::string& msg);
    void TaskAdShowSuccess();
    void TaskAdShowFailure(const std::string& msg);
    void TaskAdShowClick();
    void TaskAdShowComplete();
    void TaskAdLoadClose();
    void InteractiveLoadSuccess(const std::string& placementId);
    void InteractiveLoadFailure(const std::string& placementId);
    void InteractiveOpenSuccess(const std::string& placementId);
    void InteractiveOpenFailure(const std::string& placementId);
    void InteractiveRewarded(const std::string& placementId);
    void InteractiveClose(const std::string& placementId);

private:
    // The open of the placement; none (logged) when there is none.
    InteractiveOpen* OpenOf(const std::string& placementId, const char* what);
    // Takes the open out before its callback runs, so one that opens the next web ad
    // keeps the callbacks it registers.
    std::optional<InteractiveOpen> TakeOpen(const std::string& placementId, const char* what);
};

}  // namespace ads
