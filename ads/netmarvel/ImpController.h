#pragma once
// The receiver of the Java side's messages, by name, on the main thread: the task-ad
// notices (nothing in the system listens to them) and the interactive web ads' notices,
// which reach the callbacks of the open calls made so far.

#include <functional>
#include <string>
#include <vector>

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

    std::vector<Action> InteractiveOpenSuccessAc;
    std::vector<Action> InteractiveOpenFailureAc;
    std::vector<Action> InteractiveRewardedAc;
    std::vector<Action> InteractiveCloseAc;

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
    void ClearInteractiveCallbacks();
};

}  // namespace ads
