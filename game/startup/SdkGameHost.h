#pragma once
// The host the start-up installs for the whole run: the player's mode from the SDK's
// user record (plain mode while there is none), analytics through the SDK, toasts on
// the toast root and haptics through the shared haptics.

#include "game/core/GameHost.h"

namespace game {

class SdkGameHost : public GameHost {
public:
    bool IsRewardMode() override;
    void Track(const std::string& event, std::optional<int> level = std::nullopt) override;
    void ShowToast(const std::string& text, float seconds) override;
    void PlayHaptic(platform::media::HapticType type) override;
};

}  // namespace game
