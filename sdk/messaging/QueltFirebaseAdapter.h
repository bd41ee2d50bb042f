#pragma once
// Connects the SDK to the analytics-and-messaging SDK: hands the app instance id and the
// messaging token to the account back-end so push notifications can reach the device,
// subscribes to the topic, asks once for notification permission, forwards messages to
// the SDK's notice hub, counts notification opens, and sets user properties from the
// attribution channel and the user record. Main thread.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/vendors/MessagingSdk.h"
#include "sdk/attribution/AFConversionInfo.h"
#include "sdk/core/QueltUserInfo.h"

namespace sdk {

class QueltFirebaseAdapter : public platform::Component {
public:
    static constexpr const char* TokenCacheKey = "FIREBASE_TOKEN_CACHE";
    static constexpr const char* kPermissionAskedKey = "quelt_fb_permission_asked";
    static constexpr const char* kTopic = "quelt_all_users";
    // User properties.
    static constexpr const char* kChannelProperty = "af_channel";
    static constexpr const char* kCreateTimeProperty = "create_time";
    static constexpr const char* kCountryProperty = "user_country";
    static constexpr const char* kActiveDaysProperty = "active_days";
    // Events: a notification opened the app (statistics queue), and the first ad after it
    // (analytics SDK).
    static constexpr const char* kNotificationOpenEvent = "notification_open";
    static constexpr const char* kAdAfterNotificationEvent = "notification_ad_show";

    static QueltFirebaseAdapter* Instance();
    static bool isFirebaseInitialized;
    // Forgets the run's set-up (tests start each run afresh).
    static void ResetForTests();

    // The SDK's user record, none before it exists; the start-up chain hands over how to
    // read it.
    static void SetUserInfoSource(std::function<const QueltUserInfo*()> source);

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    std::string topic = kTopic;
    bool openedFromNotification = false;
    bool initCompletedPending = false;
    bool conversionPending = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::MessagingMessage& message);
    static std::string GetCachedToken();
    static void SaveCachedToken(const std::string& token);
    void ToggleTokenOnInit();
    // Logs how the task ended; true only when it completed.
    static bool LogTaskResult(const platform::TaskOutcome& task, const std::string& operation);

    void OnDependencyChecked(platform::DependencyStatus result);
    void InitializeFirebase();
    void OnAdShown(bool flag);
    void OnConversionFinished(const AFConversionInfo& info);
    void OnInitCompleted();

    // A token as it may appear in a log line.
    static std::string Masked(const std::string& token);

private:
    // Vendor answers may come after this adapter is gone; they check this first.
    static bool Alive(const std::weak_ptr<platform::Liveness>& life);
};

}  // namespace sdk
