#include "ads/netmarvel/SdkMgr.h"

#include <cstdint>

#include "ads/core/AdPlatform.h"
#include "ads/netmarvel/ImpController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/vendors/NetMarvelJava.h"

namespace ads {

using platform::Log;
using platform::NetMarvelJava;

std::int64_t SdkMgr::DelayMillis(int rewardDelay) {
    const auto product = static_cast<std::uint32_t>(rewardDelay) * 1000u;
    return static_cast<std::int64_t>(static_cast<std::int32_t>(product));
}

bool SdkMgr::JavaReady() {
    if (!AdPlatform::IsAndroid()) return false;
    ImpController* controller = ImpController::Instance();
    return controller && controller->AndroidAdUtils;
}

void SdkMgr::Start() { Log::Info("SDK begin init"); }

void SdkMgr::Init(const std::string& appId) {
    if (_isInitialized) return;
    auto* engine = platform::Engine::TryCurrent();
    if (!engine) {
        Log::Error("NetMarvel bridge: no engine to start in");
        return;
    }
    if (!engine->Find(kObjectName)) {
        platform::GameObject* object = engine->CreateObject(kObjectName);
        object->AddComponent<SdkMgr>();
        if (ImpController* controller = ImpController::CreateInstance(object)) controller->StartInit();
        object->DontDestroyOnLoad();
    }
    InitSDK(appId);
    _isInitialized = true;
}

void SdkMgr::InitSDK(const std::string& appId) {
    Log::Info("InitSDK:" + appId);
    if (JavaReady()) NetMarvelJava::Current().init(appId);
}

void SdkMgr::SetAdDebug(bool adDebug) {
    Log::Info(std::string("SetAdDebug:") + (adDebug ? "True" : "False"));
    if (JavaReady()) NetMarvelJava::Current().setAdDebug(adDebug);
}

void SdkMgr::SetLogDebug(bool logDebug) {
    Log::Info(std::string("SetLogDebug:") + (logDebug ? "True" : "False"));
    if (JavaReady()) NetMarvelJava::Current().setLogDebug(logDebug);
}

void SdkMgr::LoadInteractive(const std::string& placementId, int rewardDelay) {
    Log::Info("LoadInteractive:" + placementId + "-" + std::to_string(rewardDelay));
    if (JavaReady()) NetMarvelJava::Current().loadInteractive(placementId, DelayMillis(rewardDelay));
}

bool SdkMgr::IsInteractiveReady(const std::string& placementId, int rewardDelay) {
    Log::Info("IsInteractiveReady:" + placementId + "-" + std::to_string(rewardDelay));
    if (!JavaReady()) return false;
    return NetMarvelJava::Current().isInteractiveReady(placementId, DelayMillis(rewardDelay));
}

void SdkMgr::ReloadInteractive(const std::string& placementId, int rewardDelay) {
    Log::Info("ReloadInteractive:" + placementId + "-" + std::to_string(rewardDelay));
    if (!IsInteractiveReady(placementId, rewardDelay)) LoadInteractive(placementId, rewardDelay);
}

void SdkMgr::OpenInteractive(const std::string& placementId, double rewardAmount, int rewardDelay,
                             const std::string& rewardUnit, const std::string& rewardTitle,
                             const std::string& dialogTitle, const std::string& dialogContent,
                             const std::string& dialogButton, Action openSuccessCb, Action openFailCb, Action close,
                             Action reward) {
    Log::Info("OpenInteractive:" + placementId + "-" + std::to_string(rewardDelay));
    if (!JavaReady()) return;  // no callback will ever come
    NetMarvelJava::Current().openInteractive(placementId, static_cast<float>(rewardAmount), DelayMillis(rewardDelay),
                                             rewardUnit, rewardTitle, dialogTitle, dialogContent, dialogButton);
    ImpController* controller = ImpController::Instance();
    if (openSuccessCb) controller->InteractiveOpenSuccessAc.push_back(std::move(openSuccessCb));
    if (openFailCb) controller->InteractiveOpenFailureAc.push_back(std::move(openFailCb));
    if (close) controller->InteractiveCloseAc.push_back(std::move(close));
    if (reward) controller->InteractiveRewardedAc.push_back(std::move(reward));
}

}  // namespace ads
