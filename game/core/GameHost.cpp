/*
 * Lets the game reach the app around it through one replaceable object. Current() returns the host
 * given to Install(), or a default one built on first use. The default keeps no state and passes
 * requests on to the SDK, the analytics layer and the view roots.
 */
#include "game/core/GameHost.h"

#include "framework/ui/GameUIRoot.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "platform/core/Log.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QueltSDK.h"
#include "platform/ui/Canvas.h"

namespace game {
namespace {

framework::QvRootBase* RootOf(ViewRoot root) {
    switch (root) {
        case ViewRoot::Game: return framework::GameUIRoot::Instance();
        case ViewRoot::Reward: return framework::RewardUIRoot::Instance();
        case ViewRoot::Toast: return framework::ToastUIRoot::Instance();
    }
    // Reached only by a value outside the enum; OpenView() logs the null result and opens nothing.
    return nullptr;
}

GameHost& DefaultHost() {
    static GameHost host;
    return host;
}

// Null means the default host. Current() reads it on each call, so a newly installed host serves
// from the next call on.
GameHost* installed = nullptr;

}  // namespace

bool GameHost::IsRewardMode() {
    // Without a user record (the SDK refused to start, or has not logged in) the game is plain.
    auto user = sdk::QueltSDK::Instance().GetUserInfo();
    return user && user->Reward;
}

void GameHost::Track(const std::string& event, std::optional<int> level) {
    // This tests whether a level was given, so level 0 is still sent.
    if (level)
        sdk::Analytics::Track(event, sdk::TrackArgs{"level", *level});
    else
        sdk::Analytics::Track(event);
}

void GameHost::OpenView(ViewRoot root, const std::string& viewName, bool queued,
                        framework::ViewStateHandler onViewStatusChanged) {
    framework::QvRootBase* r = RootOf(root);
    if (!r) {
        platform::Log::Error("No view root to open " + viewName);
        return;
    }
    if (queued)
        r->AddQueueViewNamed(viewName, nullptr, std::move(onViewStatusChanged));
    else
        r->AddViewNamed(viewName, nullptr, std::move(onViewStatusChanged));
}

void GameHost::ShowToast(const std::string& text, float) { platform::Log::Info("toast: " + text); }

void GameHost::PlayHaptic(platform::media::HapticType) {}

platform::ui::Canvas* GameHost::UiCanvas() {
    auto* root = framework::GameUIRoot::Instance();
    // Null when there is no game root, so callers must check the result.
    return root ? root->gameObject().GetComponentInChildren<platform::ui::Canvas>(true) : nullptr;
}

GameHost& GameHost::Current() { return installed ? *installed : DefaultHost(); }

void GameHost::Install(GameHost* host) { installed = host; }

}  // namespace game
