/*
 * Answers and forwards through the SDK and shared objects, storing nothing itself.
 */
#include "game/startup/SdkGameHost.h"

#include "game/views/ToastView.h"
#include "platform/media/Haptics.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QueltSDK.h"

namespace game {

bool SdkGameHost::IsRewardMode() {
    // Asked afresh on each call, so the answer follows the record once it exists.
    std::shared_ptr<sdk::QueltUserInfo> user = sdk::QueltSDK::Instance().GetUserInfo();
    return user && user->Reward;
}

void SdkGameHost::Track(const std::string& event, std::optional<int> level) {
    // Tests for presence, not value: level 0 would still be sent.
    if (level)
        sdk::Analytics::Track(event, sdk::TrackArgs{"level", *level});
    else
        sdk::Analytics::Track(event);
}

void SdkGameHost::ShowToast(const std::string& text, float seconds) { ToastView::Show(text, seconds); }

void SdkGameHost::PlayHaptic(platform::media::HapticType type) { platform::media::Haptics::Shared().Play(type); }

}  // namespace game
