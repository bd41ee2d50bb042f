#pragma once
// The host the start-up installs for the whole run: what the default answers (mode,
// analytics, views by name), plus toasts on the toast root and haptics through the
// shared haptics, which follow the player's vibration setting.

#include "game/core/GameHost.h"

namespace game {

class ScreenHost : public GameHost {
public:
    void ShowToast(const std::string& text, float seconds) override;
    void PlayHaptic(platform::media::HapticType type) override;
};

}  // namespace game
