/*
 * Brings up the messaging SDK in steps and passes its answers on to the rest of the SDK. Start
 * asks for the dependency check, and an Available answer leads to InitializeFirebase, which
 * installs the vendor handlers and sets isFirebaseInitialized. The notices of finished start-up
 * and of conversion data may come earlier than that; their handlers then leave a pending flag, and
 * InitializeFirebase runs them again at its end. Awake subscribes to the notices, and OnDestroy
 * takes back both these subscriptions and the vendor handlers.
 */
#include "sdk/messaging/QueltFirebaseAdapter.h"

#include "platform/services/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/events/Events.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/log/QueltLog.h"

namespace sdk {
namespace {

QueltFirebaseAdapter* gInstance = nullptr;

// The function-local static is constructed on first use and starts out empty, a state
// OnInitCompleted allows for.
std::function<const QueltUserInfo*()>& UserInfoSource() {
    static std::function<const QueltUserInfo*()> source;
    return source;
}

platform::MessagingSdk& Vendor() { return platform::MessagingSdk::Current(); }

// Rounds to a whole number and never uses an exponent: 1700000000000.0 gives "1700000000000".
std::string DecimalText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

bool QueltFirebaseAdapter::isFirebaseInitialized = false;

QueltFirebaseAdapter* QueltFirebaseAdapter::Instance() { return gInstance; }

void QueltFirebaseAdapter::ResetForTests() { isFirebaseInitialized = false; }

void QueltFirebaseAdapter::SetUserInfoSource(std::function<const QueltUserInfo*()> source) {
    UserInfoSource() = std::move(source);
}

// Both tests are needed: lock fails once the Liveness object is gone, while the flag can be false
// although something still holds the object.
bool QueltFirebaseAdapter::Alive(const std::weak_ptr<platform::Liveness>& life) {
    auto alive = life.lock();
    return alive && alive->alive;
}

// Keeps the first and last four characters, so "abcdefghijkl" is logged as "abcd******ijkl". With
// eight characters or fewer those two ends would show the whole token, so nothing of it is kept.
std::string QueltFirebaseAdapter::Masked(const std::string& token) {
    if (token.size() <= 8) return "******";
    return token.substr(0, 4) + "******" + token.substr(token.size() - 4);
}

void QueltFirebaseAdapter::Awake() {
    gInstance = this;
    Events::onInitCompleted().Add(HandlerList<>::Handler::Bind(this, &QueltFirebaseAdapter::OnInitCompleted));
    Events::onConversionDataFinish().Add(
        HandlerList<const AFConversionInfo&>::Handler::Bind(this, &QueltFirebaseAdapter::OnConversionFinished));
    Events::onAdShowEvent().Add(HandlerList<bool>::Handler::Bind(this, &QueltFirebaseAdapter::OnAdShown));
}

void QueltFirebaseAdapter::Start() {
    // The callback tests the weak life before it touches `this`, because the answer may come after
    // the adapter is destroyed.
    Vendor().CheckAndFixDependencies([this, life = std::weak_ptr(life())](platform::DependencyStatus status) {
        if (Alive(life)) OnDependencyChecked(status);
    });
}

void QueltFirebaseAdapter::OnDestroy() {
    // Notices must not reach a destroyed adapter.
    Events::onInitCompleted().Remove(HandlerList<>::Handler::Bind(this, &QueltFirebaseAdapter::OnInitCompleted));
    Events::onConversionDataFinish().Remove(
        HandlerList<const AFConversionInfo&>::Handler::Bind(this, &QueltFirebaseAdapter::OnConversionFinished));
    Events::onAdShowEvent().Remove(HandlerList<bool>::Handler::Bind(this, &QueltFirebaseAdapter::OnAdShown));
    // The vendor handlers are installed only by InitializeFirebase, so there is nothing to clear
    // before it has run.
    if (isFirebaseInitialized) {
        Vendor().SetMessageReceivedHandler({});
        Vendor().SetTokenReceivedHandler({});
    }
    // Another adapter may have taken the slot in its own Awake; it must not lose it here.
    if (gInstance == this) gInstance = nullptr;
}

void QueltFirebaseAdapter::OnDependencyChecked(platform::DependencyStatus result) {
    dependencyStatus = result;
    if (result == platform::DependencyStatus::Available) {
        InitializeFirebase();
    } else {
        QueltLog::LogError(std::string("Firebase dependencies not available: ") + platform::DependencyStatusName(result));
    }
}

void QueltFirebaseAdapter::InitializeFirebase() {
    auto& vendor = Vendor();
    vendor.DefaultInstance();
    auto life = std::weak_ptr(this->life());
    // Needs no `this`: the id goes to whichever HttpFYR exists when the answer comes. A canceled
    // or faulted task leaves the id as it was.
    vendor.GetAnalyticsInstanceId([life](const platform::TaskOutcome& task) {
        if (!Alive(life) || task.state != platform::TaskOutcome::State::Completed) return;
        if (HttpFYR* fyr = HttpFYR::Instance()) fyr->SetFirebaseAppInstanceId(task.result);
    });
    // The token of an earlier run serves until a new one arrives. It is set before the token
    // handler is installed, so it cannot overwrite a fresher token delivered through that handler.
    if (std::string cached = GetCachedToken(); !cached.empty()) {
        if (HttpFYR* fyr = HttpFYR::Instance()) fyr->firebaseToken = cached;
    }
    vendor.SetMessageReceivedHandler([this, life](const platform::MessagingMessage& message) {
        if (Alive(life)) OnMessageReceived(message);
    });
    vendor.SetTokenReceivedHandler([this, life](const std::string& token) {
        if (Alive(life)) OnTokenReceived(token);
    });
    vendor.SubscribeToTopic(topic, [](const platform::TaskOutcome& task) { LogTaskResult(task, "subscribe to topic"); });
    QueltLog::Log("Firebase initialised");
    auto& store = platform::KeyValueStore::Default();
    // Only the key's presence counts. It is stored before the request goes out, so the question is
    // not repeated on a later run even when this request fails or is cancelled.
    if (!store.HasKey(kPermissionAskedKey)) {
        store.SetInt(kPermissionAskedKey, 1);
        vendor.RequestPermission([](const platform::TaskOutcome& task) { LogTaskResult(task, "request notification permission"); });
    }
    // Must be set before the two replays below, as both handlers return or do less while it is
    // false. The conversion is fetched again because OnConversionFinished keeps only a flag, not
    // the data.
    isFirebaseInitialized = true;
    if (conversionPending) OnConversionFinished(QueltAppsflyerAdapter::conversionInfo());
    if (initCompletedPending) OnInitCompleted();
}

bool QueltFirebaseAdapter::LogTaskResult(const platform::TaskOutcome& task, const std::string& operation) {
    using State = platform::TaskOutcome::State;
    if (task.state == State::Canceled) {
        QueltLog::Log(operation + " cancelled");
        return false;
    }
    if (task.state == State::Faulted) {
        QueltLog::Log(operation + " failed");
        // One line per error; the code prefix, such as "error code 5: ", is left out when the
        // error carries no code.
        for (auto& error : task.errors) {
            std::string line = error.messagingErrorCode ? "error code " + std::to_string(*error.messagingErrorCode) + ": " : "";
            QueltLog::Log(line + error.message);
        }
        return false;
    }
    QueltLog::Log(operation + " done");
    return true;
}

std::string QueltFirebaseAdapter::GetCachedToken() {
    return platform::KeyValueStore::Default().GetString(TokenCacheKey, "");
}

void QueltFirebaseAdapter::SaveCachedToken(const std::string& token) {
    platform::KeyValueStore::Default().SetString(TokenCacheKey, token);
}

void QueltFirebaseAdapter::ToggleTokenOnInit() {
    auto& vendor = Vendor();
    bool enabled = !vendor.TokenRegistrationOnInitEnabled();
    vendor.SetTokenRegistrationOnInitEnabled(enabled);
    QueltLog::Log(std::string("auto-register the messaging token at start: ") + (enabled ? "on" : "off"));
}

// Cache and HttpFYR hold the new token before the notice goes out, so a listener that reads either
// of them finds it. Without an HttpFYR the token still reaches the cache, where InitializeFirebase
// looks for it.
void QueltFirebaseAdapter::OnTokenReceived(const std::string& token) {
    QueltLog::Log("messaging token received: " + Masked(token));
    SaveCachedToken(token);
    HttpFYR* fyr = HttpFYR::Instance();
    if (fyr) fyr->firebaseToken = token;
    Events::OnFirebaseTokenReceived(token);
    // Before login the login itself uploads it.
    if (fyr && !HttpFYR::Token.empty()) fyr->UpdateFirebaseToken(token);
}

void QueltFirebaseAdapter::OnMessageReceived(const platform::MessagingMessage& message) {
    QueltLog::Log("message received");
    // A message that carries only data has no notification; it raises no title-and-body notice,
    // but its pairs are still forwarded one by one below.
    if (message.notification) {
        QueltLog::Log("title: " + message.notification->title);
        QueltLog::Log("body: " + message.notification->body);
        Events::OnFirebaseMessageReceived(message.notification->title, message.notification->body);
    }
    if (!message.from.empty()) QueltLog::Log("from: " + message.from);
    if (!message.link.empty()) QueltLog::Log("link: " + message.link);
    if (!message.data.empty()) {
        QueltLog::Log("message data:");
        for (auto& pair : message.data) Events::OnFirebaseReceivedKV(pair);
    }
    if (message.notificationOpened) {
        Analytics::Track(kNotificationOpenEvent);
        openedFromNotification = true;
    }
}

// Reports only the first ad after a notification opened the app: the mark set by OnMessageReceived
// is cleared once the event is logged. An ad shown before set-up leaves the mark standing, so a
// later ad can still be reported.
void QueltFirebaseAdapter::OnAdShown(bool) {
    if (!openedFromNotification || !isFirebaseInitialized) return;
    Vendor().LogEvent(kAdAfterNotificationEvent, {});
    openedFromNotification = false;
}

void QueltFirebaseAdapter::OnConversionFinished(const AFConversionInfo& info) {
    // Set before the test, so a notice that comes too early is made good by InitializeFirebase.
    conversionPending = true;
    if (isFirebaseInitialized) Vendor().SetUserProperty(kChannelProperty, info.channel);
}

void QueltFirebaseAdapter::OnInitCompleted() {
    // Same scheme as in OnConversionFinished. The user record is read when the properties are set,
    // not when the notice came, and with no source or no record none of them is set.
    initCompletedPending = true;
    if (!isFirebaseInitialized) return;
    auto& source = UserInfoSource();
    const QueltUserInfo* user = source ? source() : nullptr;
    if (!user) return;
    auto& vendor = Vendor();
    vendor.SetUserProperty(kCreateTimeProperty, DecimalText(user->CreateTimeStamp));
    vendor.SetUserProperty(kCountryProperty, user->Country);
    vendor.SetUserProperty(kActiveDaysProperty, std::to_string(user->ActiveDays));
}

}  // namespace sdk
