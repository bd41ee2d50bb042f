#pragma once
// A scriptable analytics-and-messaging SDK for tests. It records every call as
// "Vendor.method(args)" text, answers each kind of task as scripted (result, failure,
// delay, never; or a full outcome such as a cancel), and lets a test push tokens and
// messages itself, from any thread.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/vendors/MessagingSdk.h"
#include "platform/vendors/VendorReply.h"

namespace platform {

class FakeMessagingSdk : public MessagingSdk {
public:
    // Task names for scripting.
    static constexpr const char* kInstanceId = "GetAnalyticsInstanceId";
    static constexpr const char* kSubscribe = "SubscribeToTopic";
    static constexpr const char* kPermission = "RequestPermission";

    FakeMessagingSdk();
    ~FakeMessagingSdk() override;

    void ScriptDependencies(DependencyStatus status, double delaySeconds = 0);
    // A result completes the task with that value, a failure faults it with that text.
    void ScriptTask(const std::string& task, VendorReply reply);
    void ScriptTaskOutcome(const std::string& task, TaskOutcome outcome, double delaySeconds = 0);

    // Notices pushed by the test; safe from any thread, delivered on the main thread.
    void DeliverToken(const std::string& token);
    void DeliverMessage(const MessagingMessage& message);
    bool HasTokenHandler() const;
    bool HasMessageHandler() const;

    std::vector<std::string> Calls() const;
    int CountCalls(const std::string& prefix) const;
    void ClearCalls();

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void DefaultInstance() override;
    void GetAnalyticsInstanceId(TaskDone done) override;
    void SetTokenReceivedHandler(TokenHandler handler) override;
    void SetMessageReceivedHandler(MessageHandler handler) override;
    void SubscribeToTopic(const std::string& topic, TaskDone done) override;
    void RequestPermission(TaskDone done) override;
    bool TokenRegistrationOnInitEnabled() override;
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    struct TaskScript {
        bool never = false;
        TaskOutcome outcome;
        double delaySeconds = 0;
    };
    void Record(std::string call);
    void RunTask(const std::string& task, TaskDone done);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::map<std::string, TaskScript> scripts_;
    DependencyStatus dependencies_ = DependencyStatus::Available;
    double dependencyDelay_ = 0;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    bool tokenOnInit_ = true;
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
