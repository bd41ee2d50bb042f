#pragma once
// What the puzzle asks of the app around it that the layers below do not answer: the
// player's mode, analytics, toasts and haptics, and (answered here through the view
// roots) views and the camera of the screens. The start-up installs the app's own host;
// until then, and in tests that install nothing, the default answers: plain mode,
// events and toasts only logged, no haptics.

#include <optional>
#include <string>

#include "framework/ui/ViewState.h"
#include "platform/media/Haptics.h"

namespace platform {
class Camera;
}

namespace game {

// The three view roots.
enum class ViewRoot { Game, Reward, Toast };

class GameHost {
public:
    virtual ~GameHost() = default;

    // The user record's reward flag at this moment.
    virtual bool IsRewardMode();
    // An analytics event, with the level number when it carries one.
    virtual void Track(const std::string& event, std::optional<int> level = std::nullopt);
    // Opens the view of that class name on a root, at once or behind the root's queue.
    virtual void OpenView(ViewRoot root, const std::string& viewName, bool queued,
                          framework::ViewStateHandler onViewStatusChanged = nullptr);
    virtual void ShowToast(const std::string& text, float seconds);
    virtual void PlayHaptic(platform::media::HapticType type);
    // The camera the screens draw with (the game root's canvas camera); none for an
    // overlay canvas or without screens.
    virtual platform::Camera* UiCamera();

    static GameHost& Current();
    // Not owned; it must outlive its use. None restores the default.
    static void Install(GameHost* host);
};

}  // namespace game
