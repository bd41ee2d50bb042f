/*
 * Keeps the one messaging SDK in use, making the desktop one on first request, and gives the
 * desktop's answers to its calls. Completions and the token are posted to the main thread rather
 * than delivered inside the call. The token waits for two events that may come in either order,
 * the start in DefaultInstance and a handler in SetTokenReceivedHandler; both end in IssueToken,
 * which checks whether everything is in place.
 */
#include "platform/vendors/MessagingSdk.h"

#include <cstdio>

#include "platform/core/Random.h"
#include "platform/vendors/VendorReply.h"

namespace platform {
namespace {
std::unique_ptr<MessagingSdk>& Installed() {
    static std::unique_ptr<MessagingSdk> sdk;
    return sdk;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

MessagingSdk& MessagingSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<DesktopMessagingSdk>();
    return *sdk;
}

// Destroys the SDK installed before, so a reference taken from Current must not be kept across
// this call.
void MessagingSdk::Install(std::unique_ptr<MessagingSdk> sdk) { Installed() = std::move(sdk); }

void DesktopMessagingSdk::Complete(TaskDone done, TaskOutcome outcome) {
    if (!done) return;
    PostToMainThread([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
}

void DesktopMessagingSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    PostToMainThread([done = std::move(done)] { done(DependencyStatus::Available); });
}

void DesktopMessagingSdk::GetAnalyticsInstanceId(TaskDone done) {
    // Drawn once per process, so repeated calls report the same id. The prefix takes 8 characters
    // and the number 16 hex digits, which with the closing zero makes 25 of the 40 bytes.
    static const std::string id = [] {
        char text[40];
        std::snprintf(text, sizeof text, "desktop-%016llx",
                      static_cast<unsigned long long>(Random::Shared().Engine()()));
        return std::string(text);
    }();
    Complete(std::move(done), TaskOutcome::Completed(id));
}

void DesktopMessagingSdk::DefaultInstance() {
    initialised_ = true;
    IssueToken();
}

void DesktopMessagingSdk::SetTokenReceivedHandler(TokenHandler handler) {
    // A new holder: a delivery already posted belongs to the handler it was posted for.
    tokenHandler_ = std::make_shared<TokenHandler>(std::move(handler));
    // The new handler has not had the token, even if an earlier one has.
    issued_ = false;
    IssueToken();
}

void DesktopMessagingSdk::IssueToken() {
    // The pointer is never null, only the function in it may be empty. The issued_ flag keeps a
    // repeated DefaultInstance from delivering twice to one handler.
    if (issued_ || !initialised_ || !tokenOnInit_ || !*tokenHandler_) return;
    issued_ = true;
    PostToMainThread([handler = std::weak_ptr<TokenHandler>(tokenHandler_)] {
        // The locked pointer keeps the function alive while it runs, so a handler may install
        // another from within its own call.
        if (auto live = handler.lock(); live && *live) (*live)(kTestToken);
    });
}

void DesktopMessagingSdk::SubscribeToTopic(const std::string&, TaskDone done) {
    Complete(std::move(done), TaskOutcome::Completed());
}

void DesktopMessagingSdk::RequestPermission(TaskDone done) { Complete(std::move(done), TaskOutcome::Completed()); }

}  // namespace platform
