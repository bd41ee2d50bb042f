#pragma once
// The NetMarvel bridge's entry: starts the SDK on the Java side with its key and debug
// switches, and loads, checks and opens interactive web ads by placement. Every Java call
// happens only on Android; elsewhere the operations log and return. Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace ads {

class SdkMgr : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* kObjectName = "SdkMgr";

    static void Init(const std::string& appId);
    static void InitSDK(const std::string& appId);
    static void SetAdDebug(bool adDebug);
    static void SetLogDebug(bool logDebug);

    static void LoadInteractive(const std::string& placementId, int rewardDelay);
    static bool IsInteractiveReady(const std::string& placementId, int rewardDelay);
    static void ReloadInteractive(const std::string& placementId, int rewardDelay);
    // One set of callbacks per open, until its close or its open failure; without a Java
    // side the open fails at once (openFailCb), so a caller never waits in vain.
    static void OpenInteractive(const std::string& placementId, double rewardAmount, int rewardDelay,
                                const std::string& rewardUnit, const std::string& rewardTitle,
                                const std::string& dialogTitle, const std::string& dialogContent,
                                const std::string& dialogButton, Action openSuccessCb, Action openFailCb, Action close,
                                Action reward);

    // rewardDelay in seconds as the Java side takes it: milliseconds in a Java long,
    // formed in 64 bits so that no delay wraps; a negative delay is taken as 0.
    static std::int64_t DelayMillis(int rewardDelay);

    static bool isInitialized() { return _isInitialized; }
    static void ResetForTests() { _isInitialized = false; }

    void Start() override;

private:
    static bool JavaReady();
    static inline bool _isInitialized = false;
};

}  // namespace ads
