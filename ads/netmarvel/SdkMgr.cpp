/*
 * Bridges static calls to the Java SDK, with ImpController keeping the callbacks of web-ad opens.
 * Init comes first: it creates the persistent object that carries this component and the
 * controller, then passes the app id on. The Java-facing operations ask JavaReady before they
 * touch Java, so until the controller is there they act as on a platform without Java. The
 * one-time flag is static, shared by all callers.
 */
#include "ads/netmarvel/SdkMgr.h"

#include <cstdint>
#include <exception>

#include "ads/core/AdPlatform.h"
#include "ads/netmarvel/ImpController.h"
#include "platform/core/Engine.h"
#include "sdk/log/QueltLog.h"
#include "platform/vendors/NetMarvelJava.h"

namespace ads {

using sdk::QueltLog;
using platform::NetMarvelJava;

// Widening comes before the multiplication: 30 gives 30000, and the largest int, 2147483647, gives
// 2147483647000, which would not fit in 32 bits.
std::int64_t SdkMgr::DelayMillis(int rewardDelay) {
    if (rewardDelay < 0) {
        QueltLog::LogError("web-ad reward delay " + std::to_string(rewardDelay) + " is negative; taken as 0");
        return 0;
    }
    return static_cast<std::int64_t>(rewardDelay) * 1000;
}

// Being on Android is not enough: the controller must exist and hold its AndroidAdUtils. The
// platform test comes first, so elsewhere the controller is not even looked up.
bool SdkMgr::JavaReady() {
    if (!AdPlatform::IsAndroid()) return false;
    ImpController* controller = ImpController::Instance();
    return controller && controller->AndroidAdUtils;
}

void SdkMgr::Start() { QueltLog::Log("SDK begin init"); }

void SdkMgr::Init(const std::string& appId) {
    if (_isInitialized) return;
    auto* engine = platform::Engine::TryCurrent();
    // Returning before the flag is set lets a later Init try again once an engine exists.
    if (!engine) {
        QueltLog::LogError("NetMarvel bridge: no engine to start in");
        return;
    }
    // An object already registered under this name is reused, so running Init again after the flag
    // was reset does not add a second component or controller.
    if (!engine->Find(kObjectName)) {
        platform::GameObject* object = engine->CreateObject(kObjectName);
        object->AddComponent<SdkMgr>();
        if (ImpController* controller = ImpController::CreateInstance(object)) controller->StartInit();
        object->DontDestroyOnLoad();
    }
    // Must follow the controller's creation, because InitSDK goes through JavaReady, which asks
    // for that controller.
    InitSDK(appId);
    _isInitialized = true;
}

void SdkMgr::InitSDK(const std::string& appId) {
    QueltLog::Log("InitSDK:" + appId);
    if (JavaReady()) NetMarvelJava::Current().init(appId);
}

void SdkMgr::SetAdDebug(bool adDebug) {
    QueltLog::Log(std::string("SetAdDebug:") + (adDebug ? "True" : "False"));
    if (JavaReady()) NetMarvelJava::Current().setAdDebug(adDebug);
}

void SdkMgr::SetLogDebug(bool logDebug) {
    QueltLog::Log(std::string("SetLogDebug:") + (logDebug ? "True" : "False"));
    if (JavaReady()) NetMarvelJava::Current().setLogDebug(logDebug);
}

void SdkMgr::LoadInteractive(const std::string& placementId, int rewardDelay) {
    QueltLog::Log("LoadInteractive:" + placementId + "-" + std::to_string(rewardDelay));
    if (JavaReady()) NetMarvelJava::Current().loadInteractive(placementId, DelayMillis(rewardDelay));
}

bool SdkMgr::IsInteractiveReady(const std::string& placementId, int rewardDelay) {
    QueltLog::Log("IsInteractiveReady:" + placementId + "-" + std::to_string(rewardDelay));
    if (!JavaReady()) return false;
    return NetMarvelJava::Current().isInteractiveReady(placementId, DelayMillis(rewardDelay));
}

void SdkMgr::ReloadInteractive(const std::string& placementId, int rewardDelay) {
    QueltLog::Log("ReloadInteractive:" + placementId + "-" + std::to_string(rewardDelay));
    // Both calls get the same raw delay and convert it themselves, so the check and the load
    // concern the same placement and milliseconds.
    if (!IsInteractiveReady(placementId, rewardDelay)) LoadInteractive(placementId, rewardDelay);
}

void SdkMgr::OpenInteractive(const std::string& placementId, double rewardAmount, int rewardDelay,
                             const std::string& rewardUnit, const std::string& rewardTitle,
                             const std::string& dialogTitle, const std::string& dialogContent,
                             const std::string& dialogButton, Action openSuccessCb, Action openFailCb, Action close,
                             Action reward) {
    QueltLog::Log("OpenInteractive:" + placementId + "-" + std::to_string(rewardDelay));
    if (!JavaReady()) {
        // No Java side will ever answer: the open fails now.
        QueltLog::LogWarning("web ad " + placementId + " cannot open: no Java side");
        // Runs inside this call, before OpenInteractive returns; the other three callbacks are
        // dropped unused.
        if (openFailCb) openFailCb();
        return;
    }
    // Registered before the call, so an answer the Java side gives at once finds them.
    ImpController* controller = ImpController::Instance();
    // The order inside the braces is success, failure, reward, close, while the parameters end
    // with close, then reward. Both are plain Action values, so a swap would compile unnoticed.
    controller->AddInteractiveOpen(
        placementId, {std::move(openSuccessCb), std::move(openFailCb), std::move(reward), std::move(close)});
    try {
        NetMarvelJava::Current().openInteractive(placementId, static_cast<float>(rewardAmount),
                                                 DelayMillis(rewardDelay), rewardUnit, rewardTitle, dialogTitle,
                                                 dialogContent, dialogButton);
    } catch (const std::exception& e) {
        QueltLog::LogError("web ad " + placementId + " failed to open on the Java side: " + e.what());
        // The callbacks were moved into the controller above, so openFailCb can no longer be
        // called from here; the failure has to go through the controller, by placement.
        controller->InteractiveOpenFailure(placementId);
    }
}

}  // namespace ads
