/*
 * Carries messages from the NetMarvel Java side to C++ callbacks. StartInit installs a handler
 * that looks up the receiving object by name for each message, and ReceiveMessage picks the method
 * by the message's name. Task-ad messages go to optional delegates; interactive web ads go through
 * interactiveOpens, which holds one set of callbacks per placement. Open success and reward leave
 * that entry in place, while open failure and close remove it, so AddInteractiveOpen must run
 * before the notices of its open arrive.
 */
#include "ads/netmarvel/ImpController.h"

#include <map>

#include "ads/core/AdPlatform.h"
#include "platform/core/Engine.h"
#include "sdk/log/QueltLog.h"
#include "platform/vendors/NetMarvelJava.h"

namespace ads {

// Does nothing off Android, so no handler is installed there. On Android the handler is installed
// whether or not the Java class was found.
void ImpController::StartInit() {
    if (!AdPlatform::IsAndroid()) return;
    auto& java = platform::NetMarvelJava::Current();
    AndroidAdUtils = java.HasClass(AD_CONTROLLER_PATH);
    // The engine's messaging: a message reaches the receiver object of that name.
    java.SetMessageHandler([](const std::string& objectName, const std::string& method, const std::string& argument) {
        // The receiver is looked up anew for each message instead of being captured, so a message
        // that arrives after the object or the engine is gone ends in a warning and not in a call
        // on a dead object. BaseController names the object after its type, and the sender has to
        // use that name.
        auto* engine = platform::Engine::TryCurrent();
        platform::GameObject* object = engine ? engine->Find(objectName) : nullptr;
        ImpController* receiver = object ? object->GetComponent<ImpController>() : nullptr;
        if (!receiver) {
            sdk::QueltLog::LogWarning("NetMarvel message " + method + " has no receiver named " + objectName);
            return;
        }
        receiver->ReceiveMessage(method, argument);
    });
}

void ImpController::ReceiveMessage(const std::string& method, const std::string& argument) {
    using Handler = void (ImpController::*)(const std::string&);
    // Built once, on the first message. It holds only methods that take the argument; the four
    // without parameters do not fit the Handler type and are matched by name below, where the
    // argument is dropped.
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
    sdk::QueltLog::LogWarning("NetMarvel message " + method + " is unknown");
}

// An unset delegate means the notice is ignored. The check is needed here and in the methods
// below, because calling an empty std::function throws.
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

// Load notices are only logged; they neither need nor change an entry in interactiveOpens.
void ImpController::InteractiveLoadSuccess(const std::string& placementId) {
    sdk::QueltLog::Log("NM广告加载成功:" + placementId);
}

void ImpController::InteractiveLoadFailure(const std::string& placementId) {
    sdk::QueltLog::Log("NM广告加载失败:" + placementId);
}

void ImpController::AddInteractiveOpen(const std::string& placementId, InteractiveOpen callbacks) {
    // Passing nullptr keeps TakeOpen quiet when nothing is found, which is the normal case here.
    // If a placement is opened twice with no end between, the first set gets its close call and
    // the second then takes the entry.
    if (auto earlier = TakeOpen(placementId, nullptr)) {
        sdk::QueltLog::LogWarning("web ad " + placementId + " opens again before its last open ended; that one closes");
        if (earlier->close) earlier->close();
    }
    interactiveOpens[placementId] = std::move(callbacks);
}

// The pointer leads into the map: adding other placements leaves it valid, but removing this entry
// does not, so callers must not use it after running a callback that may end the open.
ImpController::InteractiveOpen* ImpController::OpenOf(const std::string& placementId, const char* what) {
    auto it = interactiveOpens.find(placementId);
    if (it != interactiveOpens.end()) return &it->second;
    sdk::QueltLog::LogWarning(std::string("web ad ") + placementId + ": " + what + " with no open; dropped");
    return nullptr;
}

std::optional<ImpController::InteractiveOpen> ImpController::TakeOpen(const std::string& placementId,
                                                                      const char* what) {
    auto it = interactiveOpens.find(placementId);
    if (it == interactiveOpens.end()) {
        if (what) sdk::QueltLog::LogWarning(std::string("web ad ") + placementId + ": " + what + " with no open; dropped");
        return std::nullopt;
    }
    // Moved out before the erase, which destroys the entry; the caller then owns the callbacks and
    // can run them with the map already updated.
    InteractiveOpen open = std::move(it->second);
    interactiveOpens.erase(it);
    return open;
}

void ImpController::InteractiveOpenSuccess(const std::string& placementId) {
    sdk::QueltLog::Log("NM广告打开成功:" + placementId);
    if (InteractiveOpen* open = OpenOf(placementId, "open success"); open && open->openSuccess) {
        // Runs a copy, because the callback may end this open, and erasing the entry would destroy
        // the stored function while it is still running.
        Action success = open->openSuccess;
        success();
    }
}

void ImpController::InteractiveOpenFailure(const std::string& placementId) {
    sdk::QueltLog::Log("NM广告打开失败：" + placementId);
    // A failure ends the open without calling close, and a close notice that follows finds no
    // entry and is logged.
    if (auto open = TakeOpen(placementId, "open failure"); open && open->openFailure) open->openFailure();
}

void ImpController::InteractiveRewarded(const std::string& placementId) {
    sdk::QueltLog::Log("NM广告奖励回调:" + placementId);
    InteractiveOpen* open = OpenOf(placementId, "reward");
    if (!open) return;
    // Paid once per open: a repeated notice finds nothing to pay.
    Action reward = std::move(open->rewarded);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This
    // happens before the reward runs, as the callback may remove the entry that open points to.
    open->rewarded = nullptr;
    if (reward) reward();
}

void ImpController::InteractiveClose(const std::string& placementId) {
    sdk::QueltLog::Log("NM广告关闭:" + placementId);
    // Removes the whole set, including a reward not yet paid, so a reward notice after this finds
    // nothing to call.
    if (auto open = TakeOpen(placementId, "close"); open && open->close) open->close();
}

}  // namespace ads
