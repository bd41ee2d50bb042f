#include "sdk/core/QueltSDKMgr.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/vendors/AttributionSdk.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/config/NetConfigMgr.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/Utils.h"
#include "sdk/device/DevicePlatform.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/events/Events.h"
#include "sdk/http/BackendValues.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/http/HttpGame.h"
#include "sdk/http/HttpStat.h"
#include "sdk/http/HttpStrategy.h"
#include "sdk/log/QueltLog.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/stats/BigDataManager.h"
#include "sdk/time/ServerTimeMgr.h"

namespace sdk {
namespace {

// The text of a number the back-end sent as a JSON number or as a text; none when it is
// neither or the text is not wholly a number.
template <class T>
std::optional<T> NumberOf(const nlohmann::json& value) {
    if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float()) {
        const double number = value.get<double>();
        if constexpr (std::is_integral_v<T>) {
            if (std::trunc(number) != number || number < std::numeric_limits<T>::min() ||
                number > std::numeric_limits<T>::max())
                return std::nullopt;
            return static_cast<T>(number);
        } else {
            return static_cast<T>(number);
        }
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

// A value of the login answer's `extra`: a missing or unreadable one counts as 0, so a
// bad answer never stops the start-up.
template <class T>
T ExtraValue(const FYRLoginResponse& response, const char* key) {
    auto it = response.extra.find(key);
    if (it == response.extra.end()) {
        QueltLog::LogError(std::string("login answer: extra has no ") + key + "; reading 0");
        return T{};
    }
    if (auto number = NumberOf<T>(it->second)) return *number;
    QueltLog::LogError(std::string("login answer: extra ") + key + " is no number (" + it->second.dump() +
                       "); reading 0");
    return T{};
}

}  // namespace

QueltSDKMgr::QueltSDKMgr() = default;
QueltSDKMgr::~QueltSDKMgr() = default;

void QueltSDKMgr::ResetForTests() {
    userInfo.reset();
    initialised = false;
    trackThrottle = false;
    sessionStartMs.clear();
}

void QueltSDKMgr::AutoInit() { sessionStartMs = std::to_string(Utils::ToMilliseconds(DateTime::Now())); }

void QueltSDKMgr::Awake() { instance = this; }

void QueltSDKMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

QueltSDKMgr* QueltSDKMgr::CreateManager() {
    platform::GameObject* object = platform::Engine::Current().CreateObject(kObjectName);
    auto* manager = object->AddComponent<QueltSDKMgr>();
    object->DontDestroyOnLoad();
    manager->fyr_ = std::make_unique<HttpFYR>();
    manager->fyr_->Init();
    manager->game_ = std::make_unique<HttpGame>();
    manager->game_->Init();
    manager->strategy_ = std::make_unique<HttpStrategy>();
    manager->strategy_->Init();
    manager->stat_ = std::make_unique<HttpStat>();
    manager->stat_->Init();
    platform::Log::SetFilter(QueltConfig::IsPrintLog() ? platform::LogLevel::Info : platform::LogLevel::Error);

    // What other parts read of the chain's state.
    Analytics::SetTrackThrottleSource(&QueltSDKMgr::IsTrackThrottle);
    HttpStrategy::SetUserInfoSource([]() -> std::shared_ptr<const QueltUserInfo> { return userInfo; });
    QueltFirebaseAdapter::SetUserInfoSource([]() -> const QueltUserInfo* { return userInfo.get(); });
    NetConfigMgr::SetStrategyIdListener([](const std::string& vid) { Analytics::UpdateStrategyID(vid); });
    return manager;
}

void QueltSDKMgr::Login(OnInitCompleted onInitCompleted) {
    if (sessionStartMs.empty()) AutoInit();
    platform::GameObject* object = platform::Engine::Current().Find(kObjectName);
    if (!object) CreateManager();

    auto config = QueltConfig::Instance();
    QueltLog::Log(std::string(kConfigLog) + (config ? config->ToString() : std::string()));
    QueltLog::Log(kLoginLog);
    Events::onConversionDataFinish().Add(
        [onInitCompleted](const AFConversionInfo&) { OnConversionData(onInitCompleted); });
    QueltDeviceMgr::GetUniqueID([](const std::string&) { OnUniqueId(); });
}

void QueltSDKMgr::OnUniqueId() {
    if (userInfo) return;
    userInfo = std::make_shared<QueltUserInfo>();
    if (QueltSDKMgr* manager = instance) {
        manager->StartAppsFlyer();
        manager->AddFirebaseAdapter();
    } else {
        QueltLog::LogError("QueltSDKMgr is gone; attribution and messaging are not started");
    }
    Analytics::TrackLaunch();
    Analytics::TrackSessionStart();
    initialised = true;
}

void QueltSDKMgr::StartAppsFlyer() {
    // A copy: the handlers may store a new record.
    const AFConversionInfo cached = QueltAppsflyerAdapter::conversionInfo();
    // The editor gets no conversion data: the chain goes on with the record it has.
    if (!AFConversionInfo(cached).NeedsConversionData() || DevicePlatform::IsEditor()) {
        Events::OnConversionDataFinish(cached);
        BigDataManager::getInstance()->SendUserInfo("");
    }
    const std::string devKey = QueltConfig::AfDevKey();
    if (devKey.empty()) {
        QueltLog::LogError(kNoAfKeyLog);
        return;
    }
    // The App Store id, or on Android the package's.
    const std::string appId = DevicePlatform::IsAndroid() ? QueltDeviceMgr::pkgName() : QueltConfig::IOSAppId();
    if (DevicePlatform::IsIPhone() && appId.empty()) {
        QueltLog::LogError(kNoIosAppIdLog);
        return;
    }
    platform::GameObject* object = engine().CreateObject(kAppsflyerObjectName);
    object->AddComponent<QueltAppsflyerAdapter>();
    object->DontDestroyOnLoad();
    auto& attribution = platform::AttributionSdk::Current();
    attribution.setIsDebug(QueltConfig::IsDebug());
    attribution.initSDK(devKey, appId);
    attribution.startSDK();
    // Conversion notices go to the adapter on the object of that name.
    platform::GameObject* receiver = engine().Find(kAppsflyerObjectName);
    attribution.getConversionData(receiver ? receiver->GetComponent<QueltAppsflyerAdapter>() : nullptr);
}

void QueltSDKMgr::AddFirebaseAdapter() { gameObject().AddComponent<QueltFirebaseAdapter>(); }

void QueltSDKMgr::OnConversionData(const OnInitCompleted& onInitCompleted) {
    auto user = userInfo;
    if (!user) {
        // The unique-id step makes the record and raises the event again when it can.
        QueltLog::LogWarning("conversion data before the user record; waiting for the device id");
        return;
    }
    if (!user->Uk.empty()) {
        if (onInitCompleted) onInitCompleted(true, user);
        return;
    }
    HttpFYR* fyr = instance ? instance->fyr() : nullptr;
    if (!fyr) {
        QueltLog::LogError("no account service: the login fails");
        OnLoginAnswered(onInitCompleted, false, nullptr);
        return;
    }
    fyr->Login([onInitCompleted](bool success, const std::string&, const FYRLoginResponse* data) {
        OnLoginAnswered(onInitCompleted, success, data);
    });
}

void QueltSDKMgr::ApplyLogin(QueltUserInfo& user, const FYRLoginResponse& response) {
    user.Uk = response.userID;
    user.ActiveDays = ExtraValue<int>(response, backend::kExtraActiveDays);
    user.RegisterDays = ExtraValue<int>(response, backend::kExtraRegisterDays);
    user.CreateTimeStamp = ExtraValue<double>(response, backend::kExtraCreateTime);
    // A time that does not read keeps the previous anchor (logged there).
    ServerTimeMgr::SetServerNow(response.curTime);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, kServerTimeStampFormat, ServerTimeMgr::GetRealTimeStamp());
    user.ServerTimeStamp = std::strtod(stamp, nullptr);
    user.Now = response.curTime;
    user.Country = response.userCountry;
    user.InviteCode = response.userInviteCode;
}

void QueltSDKMgr::OnLoginAnswered(const OnInitCompleted& onInitCompleted, bool success, const FYRLoginResponse* data) {
    auto user = userInfo;
    if (success && data && user) {
        ApplyLogin(*user, *data);
        Analytics::AFTrack(kRegisterDaysEventPrefix + std::to_string(user->RegisterDays));
        if (QueltSDKMgr* manager = instance)
            manager->fyr()->UploadAppsflyerID(platform::AttributionSdk::Current().getAppsFlyerId());
    }
    HttpStrategy* strategy = instance ? instance->strategy() : nullptr;
    if (strategy) {
        strategy->Fetch(backend::kStartupBizCode, [onInitCompleted](bool ok, const std::vector<TolmData>* list) {
            OnStrategyAnswered(onInitCompleted, ok, list);
        });
    } else {
        QueltLog::LogError("no strategy service: the strategy fails");
        OnStrategyAnswered(onInitCompleted, false, nullptr);
    }
    AdMediation::Current().StartThrottle();
}

void QueltSDKMgr::ApplyStrategy(QueltUserInfo& user, const std::vector<TolmData>& list) {
    for (const auto& data : list) {
        for (const auto& pair : data.fields) {
            if (pair.fkey == backend::kRewardKey) {
                user.Reward = pair.fvalue == backend::kRewardOn;
                Analytics::TrackImmediately(user.Reward ? kRewardOnEvent : kRewardOffEvent);
            } else if (pair.fkey == backend::kThrottleKey && pair.fvalue == backend::kThrottleOn) {
                trackThrottle = true;
            }
        }
    }
}

void QueltSDKMgr::OnStrategyAnswered(const OnInitCompleted& onInitCompleted, bool success,
                                     const std::vector<TolmData>* list) {
    auto user = userInfo;
    if (!user) {
        QueltLog::LogError("strategy answered without a user record");
        if (onInitCompleted) onInitCompleted(false, nullptr);
        return;
    }
    if (success && list && !list->empty()) ApplyStrategy(*user, *list);
    QueltLog::LogSerialize(kUserInfoLog, *user);
    if (onInitCompleted) onInitCompleted(success, user);
}

void QueltSDKMgr::OnApplicationPause(bool paused) {
    if (paused) {
        if (!initialised) return;
        Analytics::TrackSessionEnd(sessionStartMs);
        // The app may be ended while out of sight: its lines, the session's end among
        // them, are in the offline file before that.
        BigDataManager::getInstance()->SavePending();
        return;
    }
    AutoInit();
    if (initialised) Analytics::TrackSessionStart();
}

}  // namespace sdk
