#pragma once
// Stand-in for the analytics-and-messaging SDK: exactly the calls the SDK's messaging
// adapter and the ad facade make, and the notices they expect (dependency check, app
// instance id, messaging token and messages, topic subscription, permission request,
// event logging, user properties). Every completion and notice arrives on the main thread.
//
// The implementation is chosen at run time (Install), so the desktop one and a test fake
// live in one binary.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// One error inside a faulted task; messaging errors carry their code.
struct TaskError {
    std::string message;
    std::optional<int> messagingErrorCode;
};

// How an asynchronous call ended. A faulted task lists its inner errors, flattened.
struct TaskOutcome {
    enum class State { Completed, Canceled, Faulted };
    State state = State::Completed;
    std::string result;  // a completed task's value (the app instance id)
    std::vector<TaskError> errors;

    static TaskOutcome Completed(std::string result = {}) { return {State::Completed, std::move(result), {}}; }
    static TaskOutcome Canceled() { return {State::Canceled, {}, {}}; }
    static TaskOutcome Faulted(std::vector<TaskError> errors) { return {State::Faulted, {}, std::move(errors)}; }
};

struct MessagingNotification {
    std::string title;
    std::string body;
};

struct MessagingMessage {
    std::string from;  // the sender
    std::string link;
    std::optional<MessagingNotification> notification;
    std::vector<std::pair<std::string, std::string>> data;  // in the message's order
    bool notificationOpened = false;  // the message is the one whose tap opened the app
};

// A typed analytics parameter.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class MessagingSdk {
public:
    using TaskDone = std::function<void(const TaskOutcome&)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const MessagingMessage& message)>;

    virtual ~MessagingSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Touches the default application, which sets the SDK up.
    virtual void DefaultInstance() = 0;
    virtual void GetAnalyticsInstanceId(TaskDone done) = 0;
    // Messaging notices; an empty handler unsubscribes.
    virtual void SetTokenReceivedHandler(TokenHandler handler) = 0;
    virtual void SetMessageReceivedHandler(MessageHandler handler) = 0;
    virtual void SubscribeToTopic(const std::string& topic, TaskDone done) = 0;
    virtual void RequestPermission(TaskDone done) = 0;
    virtual bool TokenRegistrationOnInitEnabled() = 0;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // The SDK in use: the desktop one unless another was installed.
    static MessagingSdk& Current();
    static void Install(std::unique_ptr<MessagingSdk> sdk);
};

// A development machine: dependencies are available and analytics works locally. No
// push service reaches a desktop, so, as the ad stand-ins show test ads, once started it
// issues a test token to the token handler (in a later main-thread phase), with which
// the token's upload and the notifications the back-end schedules can be tried; no
// message ever arrives.
class DesktopMessagingSdk : public MessagingSdk {
public:
    static constexpr const char* kTestToken = "desktop-test-messaging-token";

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void DefaultInstance() override;
    void GetAnalyticsInstanceId(TaskDone done) override;
    void SetTokenReceivedHandler(TokenHandler handler) override;
    void SetMessageReceivedHandler(MessageHandler) override {}
    void SubscribeToTopic(const std::string& topic, TaskDone done) override;
    void RequestPermission(TaskDone done) override;
    bool TokenRegistrationOnInitEnabled() override { return tokenOnInit_; }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { tokenOnInit_ = enabled; }
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

private:
    static void Complete(TaskDone done, TaskOutcome outcome);
    // The token goes to the handler set now, once it is started and registers tokens.
    void IssueToken();
    bool initialised_ = false;
    bool tokenOnInit_ = true;
    // Shared with the posted delivery, which finds the handler gone (or replaced) when the
    // stand-in was replaced or unsubscribed meanwhile.
    std::shared_ptr<TokenHandler> tokenHandler_ = std::make_shared<TokenHandler>();
    bool issued_ = false;  // to the handler set now
};

}  // namespace platform
