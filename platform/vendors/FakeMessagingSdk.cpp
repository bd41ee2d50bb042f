/*
 * Replaces the Firebase calls with a text log, scripted task results and notices sent by the test.
 * Tasks look up a script by task name and report through DeliverReply, while tokens and messages
 * are posted to the main thread and go to whichever handler is set when they arrive. The mutex
 * guards the log and the two handlers. Scripts, the dependency status and the token flag are used
 * without it, so keep those on one thread.
 */
#include "platform/vendors/FakeMessagingSdk.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
// Text passes through unchanged and other values go through std::to_string, which writes an
// integer 3 as 3 but a double 1.5 as 1.500000. Expected log text has to match that.
std::string ParameterText(const AnalyticsParameter& p) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) return v;
            else return std::to_string(v);
        },
        p.value);
}
}  // namespace

FakeMessagingSdk::FakeMessagingSdk() : alive_(std::make_shared<bool>(true)) {}
FakeMessagingSdk::~FakeMessagingSdk() = default;

void FakeMessagingSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back("Firebase." + std::move(call));
}

std::vector<std::string> FakeMessagingSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

int FakeMessagingSdk::CountCalls(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& c : calls_)
        if (c.rfind("Firebase." + prefix, 0) == 0) ++n;
    return n;
}

void FakeMessagingSdk::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void FakeMessagingSdk::ScriptDependencies(DependencyStatus status, double delaySeconds) {
    dependencies_ = status;
    dependencyDelay_ = delaySeconds;
}

// Translates a plain reply into a task outcome: a failure becomes a faulted task with one error
// holding the reply's text, anything else a completed task with that text as its result. For a
// reply of kind Never the outcome is filled in but not used.
void FakeMessagingSdk::ScriptTask(const std::string& task, VendorReply reply) {
    TaskScript script;
    script.never = reply.kind == VendorReply::Kind::Never;
    script.delaySeconds = reply.delaySeconds;
    script.outcome = reply.kind == VendorReply::Kind::Failure
                         ? TaskOutcome::Faulted({TaskError{reply.value, std::nullopt}})
                         : TaskOutcome::Completed(reply.value);
    scripts_[task] = std::move(script);
}

// Takes a ready-made outcome, for cases ScriptTask cannot express, such as several errors in one
// task.
void FakeMessagingSdk::ScriptTaskOutcome(const std::string& task, TaskOutcome outcome, double delaySeconds) {
    scripts_[task] = TaskScript{false, std::move(outcome), delaySeconds};
}

// The script is copied, not used up, so it answers each run of the task until it is replaced.
// Without a script the task completes at once.
void FakeMessagingSdk::RunTask(const std::string& task, TaskDone done) {
    TaskScript script;
    if (auto it = scripts_.find(task); it != scripts_.end()) {
        script = it->second;
    } else {
        script.outcome = TaskOutcome::Completed(task == kInstanceId ? "fake-app-instance-id" : "");
    }
    if (script.never || !done) return;
    // This reply carries only the delay. The real outcome travels in the closure, so a faulted
    // task also arrives through the success handler and the failure handler can be null.
    VendorReply timing = VendorReply::Result().After(script.delaySeconds);
    DeliverReply(
        timing, [done = std::move(done), outcome = std::move(script.outcome)](const std::string&) { done(outcome); },
        nullptr);
}

// The handler is copied under the lock and called after it, so it may replace or remove itself
// while running. With no handler set at that moment the token is dropped, not kept for a later
// one.
void FakeMessagingSdk::DeliverToken(const std::string& token) {
    PostToMainThread([this, alive = std::weak_ptr<bool>(alive_), token] {
        if (alive.expired()) return;
        TokenHandler handler;
        {
            std::lock_guard lock(mutex_);
            handler = tokenHandler_;
        }
        if (handler) handler(token);
    });
}

void FakeMessagingSdk::DeliverMessage(const MessagingMessage& message) {
    PostToMainThread([this, alive = std::weak_ptr<bool>(alive_), message] {
        // Checked first because the lines below use the fake's own members.
        if (alive.expired()) return;
        MessageHandler handler;
        {
            std::lock_guard lock(mutex_);
            handler = messageHandler_;
        }
        if (handler) handler(message);
    });
}

bool FakeMessagingSdk::HasTokenHandler() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(tokenHandler_);
}

bool FakeMessagingSdk::HasMessageHandler() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(messageHandler_);
}

// The status is captured at the call, so scripting a new one affects later checks, not one already
// waiting. The closure does not refer to the fake and can still answer after it is gone.
void FakeMessagingSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Record("CheckAndFixDependencies()");
    if (!done) return;
    DeliverReply(
        VendorReply::Result().After(dependencyDelay_),
        [done = std::move(done), status = dependencies_](const std::string&) { done(status); }, nullptr);
}

void FakeMessagingSdk::DefaultInstance() { Record("DefaultInstance()"); }

void FakeMessagingSdk::GetAnalyticsInstanceId(TaskDone done) {
    Record("GetAnalyticsInstanceId()");
    RunTask(kInstanceId, std::move(done));
}

void FakeMessagingSdk::SetTokenReceivedHandler(TokenHandler handler) {
    // An empty handler means removal and is logged with "-=". Record takes the mutex itself, so it
    // runs before the lock below.
    Record(handler ? "TokenReceived+=" : "TokenReceived-=");
    std::lock_guard lock(mutex_);
    tokenHandler_ = std::move(handler);
}

void FakeMessagingSdk::SetMessageReceivedHandler(MessageHandler handler) {
    Record(handler ? "MessageReceived+=" : "MessageReceived-=");
    std::lock_guard lock(mutex_);
    messageHandler_ = std::move(handler);
}

// One script serves all topics, because the lookup uses the task name and the topic appears only
// in the log.
void FakeMessagingSdk::SubscribeToTopic(const std::string& topic, TaskDone done) {
    Record("SubscribeToTopic(" + topic + ")");
    RunTask(kSubscribe, std::move(done));
}

void FakeMessagingSdk::RequestPermission(TaskDone done) {
    Record("RequestPermission()");
    RunTask(kPermission, std::move(done));
}

// Reading the flag is not logged; setting it is.
bool FakeMessagingSdk::TokenRegistrationOnInitEnabled() { return tokenOnInit_; }

void FakeMessagingSdk::SetTokenRegistrationOnInitEnabled(bool enabled) {
    Record(std::string("SetTokenRegistrationOnInitEnabled(") + (enabled ? "true" : "false") + ")");
    tokenOnInit_ = enabled;
}

// Parameters keep the caller's order: an event level with score 3 is logged as
// LogEvent(level,score=3).
void FakeMessagingSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::string text = "LogEvent(" + name;
    for (auto& p : parameters) text += "," + p.name + "=" + ParameterText(p);
    Record(text + ")");
}

void FakeMessagingSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty(" + name + "," + value + ")");
}

}  // namespace platform
