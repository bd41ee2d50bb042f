#include "ads/netmarvel/ImpController.h"

#include <map>

#include "ads/core/AdPlatform.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/vendors/NetMarvelJava.h"

namespace ads {
namespace {

void CallAll(const std::vector<ImpController::Action>& actions) {
    for (auto& a : actions)
        if (a) a();
}

}  // namespace

void ImpController::StartInit() {
    if (!AdPlatform::IsAndroid()) return;
    auto& java = platform::NetMarvelJava::Current();
    AndroidAdUtils = java.HasClass(AD_CONTROLLER_PATH);
    // The engine's messaging: a message reaches the receiver object of that name.
    java.SetMessageHandler([](const std::string& objectName, const std::string& method, const std::string& argument) {
        auto* engine = platform::Engine::TryCurrent();
        platform::GameObject* object = engine ? engine->Find(objectName) : nullptr;
        ImpController* receiver = object ? object->GetComponent<ImpController>() : nullptr;
        if (!receiver) {
            platform::Log::Warning("NetMarvel message " + method + " has no receiver named " + objectName);
            return;
        }
        receiver->ReceiveMessage(method, argument);
    });
}

void ImpController::ReceiveMessage(const std::string& method, const std::string& argument) {
    using Handler = void (ImpController::*)(const std::string&);
    static const std::map<std::string, Handler> handlers = {
        {"TaskAdLoadSuccess", &ImpController::TaskAdLoadSuccess},
        {"TaskAdLoadFailure", &ImpController::TaskAdLoadFailure},
        {"TaskAdShowFailure", &ImpController::TaskAdShowFailure},
        {"InteractiveLoadSuccess", &ImpController::InteractiveLoadSuccess},
        {"InteractiveLoadFailure", &ImpController::InteractiveLoadFailure},
        {"InteractiveOpenSuccess", &ImpController::InteractiveOpenSuccess},
        {"InteractiveOpenFailure", &ImpController::InteractiveOpenFailure},
        {"InteractiveRewarded", &ImpController::InteractiveRewarded},
        {"InteractiveClose", &ImpController::InteractiveClose},
    };
    if (auto it = handlers.find(method); it != handlers.end()) return (this->*(it->second))(argument);
    if (method == "TaskAdShowSuccess") return TaskAdShowSuccess();
    if (method == "TaskAdShowClick") return TaskAdShowClick();
    if (method == "TaskAdShowComplete") return TaskAdShowComplete();
    if (method == "TaskAdLoadClose") return TaskAdLoadClose();
    platform::Log::Warning("NetMarvel message " + method + " is unknown");
}

void ImpController::TaskAdLoadSuccess(const std::string& offerJson) {
    if (taskDidLoadedDelegate) taskDidLoadedDelegate(offerJson);
}
void ImpController::TaskAdLoadFailure(const std::string& msg) {
    if (taskDidLoadFailDelegate) taskDidLoadFailDelegate(msg);
}
void ImpController::TaskAdShowSuccess() {
    if (taskDidShowDelegate) taskDidShowDelegate();
}
void ImpController::TaskAdShowFailure(const std::string& msg) {
    if (taskDidShowFailDelegate) taskDidShowFailDelegate(msg);
}
void ImpController::TaskAdShowClick() {
    if (taskDidClickDelegate) taskDidClickDelegate();
}
void ImpController::TaskAdShowComplete() {
    if (taskDidRewardDelegate) taskDidRewardDelegate();
}
void ImpController::TaskAdLoadClose() {
    if (taskDidHideDelegate) taskDidHideDelegate();
}

void ImpController::InteractiveLoadSuccess(const std::string& placementId) {
    platform::Log::Info("NM广告加载成功:" + placementId);
}

void ImpController::InteractiveLoadFailure(const std::string& placementId) {
    platform::Log::Info("NM广告加载失败:" + placementId);
}

void ImpController::InteractiveOpenSuccess(const std::string& placementId) {
    platform::Log::Info("NM广告打开成功:" + placementId);
    CallAll(std::vector<Action>(InteractiveOpenSuccessAc));
}

void ImpController::InteractiveOpenFailure(const std::string& placementId) {
    platform::Log::Info("NM广告打开失败：" + placementId);
    // The ended open's callbacks are taken out first, so one that opens the next web ad
    // keeps the callbacks it registers.
    std::vector<Action> failed = std::move(InteractiveOpenFailureAc);
    ClearInteractiveCallbacks();
    CallAll(failed);
}

void ImpController::InteractiveRewarded(const std::string& placementId) {
    platform::Log::Info("NM广告奖励回调:" + placementId);
    CallAll(std::vector<Action>(InteractiveRewardedAc));
}

void ImpController::InteractiveClose(const std::string& placementId) {
    platform::Log::Info("NM广告关闭:" + placementId);
    std::vector<Action> closed = std::move(InteractiveCloseAc);
    ClearInteractiveCallbacks();
    CallAll(closed);
}

void ImpController::ClearInteractiveCallbacks() {
    InteractiveOpenSuccessAc.clear();
    InteractiveOpenFailureAc.clear();
    InteractiveRewardedAc.clear();
    InteractiveCloseAc.clear();
}

}  // namespace ads
