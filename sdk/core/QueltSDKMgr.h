#pragma once
// The start-up chain behind QueltSDK::Init, on one scene object kept for the run that
// also carries the four back-end services and the messaging adapter: the device's unique
// id, the user record, attribution and messaging, the launch and session events, the
// conversion data, login, server time, the strategy (reward mode, analytics throttle) and
// ad throttling. It also times sessions across pause and resume. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "sdk/core/QueltUserInfo.h"
#include "sdk/http/FYRBeans.h"
#include "sdk/http/TolmBeans.h"

namespace sdk {

class HttpFYR;
class HttpGame;
class HttpStrategy;
class HttpStat;
struct AFConversionInfo;

class QueltSDKMgr : public platform::Component {
public:
    // The completion of Init and Login; the record is none only when Init refused to start.
    using OnInitCompleted = std::function<void(bool success, const std::shared_ptr<QueltUserInfo>& userInfo)>;

    // Names of the scene objects the chain makes.
    static constexpr const char* kObjectName = "QueltSDKMgr";
    static constexpr const char* kAppsflyerObjectName = "QueltAppsflyerAdapter";
    // Log texts.
    static constexpr const char* kConfigLog = "QueltSDK configuration: ";
    static constexpr const char* kLoginLog = "QueltSDK logging in";
    static constexpr const char* kUserInfoLog = "QueltSDK user record: ";
    static constexpr const char* kNoAfKeyLog = "AppsFlyer has no afDevKey configured; not started";
    static constexpr const char* kNoIosAppIdLog = "AppsFlyer has no iosAppId configured for the iPhone; not started";
    // The attribution event after login: this prefix and the register days.
    static constexpr const char* kRegisterDaysEventPrefix = "af_register_day_";
    // The server clock at login is kept to whole seconds.
    static constexpr const char* kServerTimeStampFormat = "%.0f";
    // Sent once the strategy says whether reward mode is on.
    static constexpr const char* kRewardOnEvent = "reward_mode_on";
    static constexpr const char* kRewardOffEvent = "reward_mode_off";

    // Starts the chain; see the class comment. Each call subscribes one more conversion
    // handler for the rest of the run and asks for the unique id again.
    static void Login(OnInitCompleted onInitCompleted);
    static bool IsTrackThrottle() { return trackThrottle; }
    // The first session's start; the engine's start-up runs it (the first Login does,
    // when nothing ran it before).
    static void AutoInit();

    // The user record; none before the unique id is known.
    static std::shared_ptr<QueltUserInfo> UserInfo() { return userInfo; }
    static bool Initialised() { return initialised; }
    static const std::string& SessionStartMs() { return sessionStartMs; }
    // The live manager, none before the chain made it.
    static QueltSDKMgr* Instance() { return instance; }
    // Forgets the run (tests start each run afresh).
    static void ResetForTests();

    QueltSDKMgr();
    ~QueltSDKMgr() override;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Steps of the chain on the manager itself.
    void StartAppsFlyer();
    void AddFirebaseAdapter();

    HttpFYR* fyr() const { return fyr_.get(); }
    HttpGame* game() const { return game_.get(); }
    HttpStrategy* strategy() const { return strategy_.get(); }
    HttpStat* stat() const { return stat_.get(); }

    // The login answer's effects on the record; a value that is missing or no number
    // reads as 0 and is logged, a server time that does not read keeps the old anchor.
    static void ApplyLogin(QueltUserInfo& user, const FYRLoginResponse& response);
    // The strategy's effects: reward mode (and its event) and the analytics throttle.
    static void ApplyStrategy(QueltUserInfo& user, const std::vector<TolmData>& list);

private:
    static void OnUniqueId();
    static void OnConversionData(const OnInitCompleted& onInitCompleted);
    static void OnLoginAnswered(const OnInitCompleted& onInitCompleted, bool success, const FYRLoginResponse* data);
    static void OnStrategyAnswered(const OnInitCompleted& onInitCompleted, bool success,
                                   const std::vector<TolmData>* list);
    // Creates the manager object with its services (once per run).
    static QueltSDKMgr* CreateManager();

    static inline std::shared_ptr<QueltUserInfo> userInfo;
    static inline bool initialised = false;
    static inline bool trackThrottle = false;
    static inline std::string sessionStartMs;
    static inline QueltSDKMgr* instance = nullptr;

    std::unique_ptr<HttpFYR> fyr_;
    std::unique_ptr<HttpGame> game_;
    std::unique_ptr<HttpStrategy> strategy_;
    std::unique_ptr<HttpStat> stat_;
};

}  // namespace sdk
