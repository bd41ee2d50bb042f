/*
 * Lets a tester fire SDK calls from buttons and read the answers in the log. Start initialises the
 * SDK; after that, Bind looks an operation up by name in a fixed table and attaches the matching
 * method to a button. The methods keep no state of their own: each passes constants to the
 * QueltSDK instance, and those that report an answer write it with a common prefix.
 */
#include "standalone/sdktest/Demo.h"

#include <map>
#include <nlohmann/json.hpp>

#include "game/economy/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "sdk/core/QueltSDK.h"

namespace standalone {
namespace {

using sdk::QueltSDK;

// The fixed values the calls are tried with.
constexpr const char* kEventName = "test";
constexpr const char* kEventKey = "testKey";
constexpr int kEventValue = 222;
constexpr const char* kNotifyId = "TEST_ID";
constexpr float kNotifyDelaySeconds = 10;
constexpr const char* kNotifyTitle = "TITLE";
constexpr const char* kNotifyBody = "TEST CONTENT";
constexpr const char* kVideoScene = "TEST";
constexpr const char* kInterstitialScene = "TEST_INS";
constexpr const char* kH5Scene = "Test";
constexpr const char* kBizCodes = "LocalValueConfig";

// The way the tester reads a flag in the log.
const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// A ready video, for example, logs "SDK :True".
void LogAnswer(bool flag) {
    platform::Log::Info(std::string(Demo::kAnswerPrefix) + FlagText(flag));
}

using Operation = void (Demo::*)();

// Bind finds operations only through this table, so a method without an entry here cannot be put
// on a button. It is built on the first call and shared by all Demo components.
const std::map<std::string, Operation, std::less<>>& Operations() {
    static const std::map<std::string, Operation, std::less<>> operations = {
        {"TrackImmediately", &Demo::TrackImmediately},
        {"Track", &Demo::Track},
        {"AddNotify", &Demo::AddNotify},
        {"RemoveNotify", &Demo::RemoveNotify},
        {"CheckVideo", &Demo::CheckVideo},
        {"CheckIns", &Demo::CheckIns},
        {"CheckOpen", &Demo::CheckOpen},
        {"ShowVideo", &Demo::ShowVideo},
        {"ShowIns", &Demo::ShowIns},
        {"ShowOpen", &Demo::ShowOpen},
        {"ShowH5", &Demo::ShowH5},
        {"GetGameConfig", &Demo::GetGameConfig},
        {"GetStrategy", &Demo::GetStrategy},
        {"GetInviteLink", &Demo::GetInviteLink},
    };
    return operations;
}

}  // namespace

// The currency manager is initialised before success is tested, so it is set up after a failed SDK
// start too. The callback captures nothing and so does not depend on this component still
// existing.
void Demo::Start() {
    QueltSDK::Instance().Init([](bool success, const std::shared_ptr<sdk::QueltUserInfo>&) {
        game::CurrencyManager::Init();
        if (success)
            platform::Log::Info(QueltSDK::kInitDoneLog);
        else
            platform::Log::Info(kInitFailedLog);
    });
}

void Demo::TrackImmediately() {
    QueltSDK::Instance().TrackImmediately(kEventName, {kEventKey, kEventValue});
}

void Demo::Track() { QueltSDK::Instance().Track(kEventName, {kEventKey, kEventValue}); }

void Demo::AddNotify() {
    QueltSDK::Instance().AddNotify(kNotifyId, kNotifyDelaySeconds, kNotifyTitle, kNotifyBody, "");
}

void Demo::RemoveNotify() { QueltSDK::Instance().RemoteNotify(kNotifyId); }

void Demo::CheckVideo() { LogAnswer(QueltSDK::Instance().IsRewardVideoReady()); }

void Demo::CheckIns() { LogAnswer(QueltSDK::Instance().IsInterstitialReady()); }

void Demo::CheckOpen() { LogAnswer(QueltSDK::Instance().IsOpenAdReady()); }

// Both trailing arguments are null, so nothing here logs how the showing went.
void Demo::ShowVideo() { QueltSDK::Instance().ShowRewardVideo(kVideoScene, nullptr, nullptr); }

void Demo::ShowIns() {
    QueltSDK::Instance().ShowInterstitial(kInterstitialScene, nullptr, nullptr);
}

void Demo::ShowOpen() { QueltSDK::Instance().ShowOpenAd(kInterstitialScene, nullptr, nullptr); }

// Each callback only writes its own log line and captures nothing, so a late answer does not touch
// this component.
void Demo::ShowH5() {
    QueltSDK::Instance().ShowH5(
        kH5Scene, [] { platform::Log::Info(kH5FailLog); }, [] { platform::Log::Info(kH5CloseLog); },
        [] { platform::Log::Info(kH5RewardLog); }, "", nullptr);
}

void Demo::GetGameConfig() {
    QueltSDK::Instance().FetchGameConfig(
        kBizCodes, [](bool success, const std::vector<sdk::GameConfig>* list) {
            // Starts as JSON null and becomes an array only when a list arrives, so the log tells
            // a missing list (null) from an empty one ([]). Success with an empty list logs "SDK
            // :True []".
            nlohmann::json documents = nullptr;
            if (list) {
                documents = nlohmann::json::array();
                for (const auto& config : *list)
                    documents.push_back(
                        {{"bCode", config.bCode}, {"configContent", config.configContent}});
            }
            platform::Log::Warning(std::string(kAnswerPrefix) + FlagText(success) + " " +
                                   documents.dump());
        });
}

void Demo::GetStrategy() { QueltSDK::Instance().FetchTolmConfig(kBizCodes, nullptr); }

void Demo::GetInviteLink() {
    QueltSDK::Instance().GenerateInviteLink({}, [](const std::string& link) {
        platform::Log::Info(std::string(kAnswerPrefix) + link);
    });
}

// The name is looked up before the button is touched, so an unknown one changes nothing. The
// listener holds the method pointer itself and needs no lookup per click.
bool Demo::Bind(const std::string& operation, platform::ui::Button& button) {
    auto it = Operations().find(operation);
    if (it == Operations().end()) return false;
    // The button may outlive the component: a click then does nothing.
    button.onClick.AddListener([demo = platform::Handle<Demo>(this), call = it->second] {
        if (Demo* d = demo.get()) (d->*call)();
    });
    return true;
}

}  // namespace standalone
