#pragma once
// What the puzzle asks of the app around it: the player's mode, analytics, views, toasts,
// haptics and the camera of the screens. The default answers from the layers below: the
// SDK's user record and analytics, the view roots by name; toasts are only logged and
// there are no haptics until the app installs a host that has them (the screens' toast
// view and the player's vibration setting). Tests install a host that records.

#include <optional>
#include <string>

#include "framework/ui/ViewState.h"
#include "platform/media/Haptics.h"

namespace platform {
namespace ui {
class Canvas;
}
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
    // The canvas the screens draw on (the game root's); none without screens.
    virtual platform::ui::Canvas* UiCanvas();

    static GameHost& Current();
    // Not owned; it must outlive its use. None restores the default.
    static void Install(GameHost* host);
};

}  // namespace game
